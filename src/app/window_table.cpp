/*
 * Maps each window id to a function that creates that window. The entries are instances of one
 * template that returns the window base class, so unrelated window classes fit one table type. The
 * table is filled on the first request, and later requests get a reference to the same one.
 */
#include "app/window_table.h"

#include "screens/k_change_user_wnd.h"
#include "screens/k_credits_wnd.h"
#include "screens/k_dialog_wnd.h"
#include "screens/k_enter_name_wnd.h"
#include "screens/k_foto_wnd.h"
#include "screens/k_game_interface.h"
#include "screens/k_hint_game_wnd.h"
#include "screens/k_history_wnd.h"
#include "screens/k_logo_wnd.h"
#include "screens/k_loose_wnd.h"
#include "screens/k_menu_wnd.h"
#include "screens/k_options_wnd.h"
#include "screens/k_pause_wnd.h"
#include "screens/k_restart_wnd.h"
#include "screens/k_select_level_wnd.h"
#include "screens/k_start_game_wnd.h"
#include "screens/k_statistics_wnd.h"
#include "screens/k_thanks_wnd.h"
#include "screens/k_town_interface_wnd.h"
#include "screens/k_tutorial_wnd.h"
#include "screens/k_window_three.h"
#include "screens/k_winner_wnd.h"

namespace {
template <class Window>
K_IWindow* Make() {
  // Nothing here keeps the new window, so it is the caller's to delete. Listing a class in the
  // table requires it to have a default constructor and to convert to K_IWindow*.
  return new Window();
}

K_WindowFactories BuildTable() {
  // The braces value-initialise the table, so an id with no assignment below does not hold an
  // indeterminate value.
  K_WindowFactories table{};
  // Each window class joins the table here as it is written, e.g.
  // table[WND_MENU] = &Make<K_MenuWnd>;
  table[WND_PAUSE] = &Make<K_PauseWnd>;
  table[WND_OPTIONS] = &Make<K_Options>;
  table[WND_MENU] = &Make<K_MenuWnd>;
  table[WND_GAME_FACE] = &Make<K_GameInterface>;
  table[WND_START_GAME] = &Make<K_StartGameWnd>;
  table[WND_THREE] = &Make<K_WindowThree>;
  table[WND_STATISTICS] = &Make<K_StatisticsWnd>;
  table[WND_RESTART] = &Make<K_RestartWnd>;
  table[WND_WINNER] = &Make<K_WinnerWnd>;
  table[WND_ENTER_NAME] = &Make<K_EnterNameWnd>;
  table[WND_CHANGE] = &Make<K_ChangeUserWnd>;
  table[WND_DIALOG] = &Make<K_DialogWnd>;
  table[WND_SEL_LVL] = &Make<K_SelectLevel>;
  table[WND_LOGO] = &Make<K_LogoWnd>;
  table[WND_FOTO] = &Make<K_FotoWnd>;
  table[WND_LOOS] = &Make<K_LooseWnd>;
  table[WND_HISTORY] = &Make<K_HistoryWnd>;
  table[WND_TOWN_INTERFACE] = &Make<K_TownIntrefaceWnd>;
  table[WND_HINT_GAME] = &Make<K_HintGameWnd>;
  table[WND_CREDITS] = &Make<K_CreditsWnd>;
  table[WND_TUTORIAL] = &Make<K_TutorialWnd>;
  table[WND_THANKS] = &Make<K_ThanksWnd>;
  return table;
}
}  // namespace

const K_WindowFactories& GameWindowFactories() {
  // A function-local static is built once, even if two threads ask first together, and the
  // reference stays valid until the program exits.
  static const K_WindowFactories table = BuildTable();
  return table;
}
