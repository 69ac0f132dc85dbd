/*
 * Looks up a window's registered name in a table indexed by K_WindowId.
 */
#include "engine/k_window_id.h"

namespace {
// The order must match the enum; the null at 19 keeps WND_LOGO at 20.
const char* const kWindowNames[WND_COUNT] = {
    "menu_wnd",      "game_face_wnd",  "pause_wnd",       "options_wnd", "statistics_wnd",
    "town_interface_wnd", "enter_name_wnd", "start_game_wnd", "restart_wnd", "winner_wnd",
    "change_wnd",    "dialog_wnd",     "history_wnd",     "sel_lvl_wnd", "three_wnd",
    "foto_wnd",      "tutorial",       "thanks_wnd",      "hint_game_wnd", nullptr,
    "logo_wnd",      "loos_wnd",       "credits_wnd",
};
}  // namespace

const char* WindowName(int id) { return id >= 0 && id < WND_COUNT ? kWindowNames[id] : nullptr; }
