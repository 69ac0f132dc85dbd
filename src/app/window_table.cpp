#include "app/window_table.h"

#include "screens/k_credits_wnd.h"
#include "screens/k_hint_game_wnd.h"
#include "screens/k_history_wnd.h"
#include "screens/k_tutorial_wnd.h"

namespace {
template <class Window>
K_IWindow* Make() {
  return new Window();
}

K_WindowFactories BuildTable() {
  K_WindowFactories table{};
  // Each window class joins the table here as it is written, e.g.
  // table[WND_MENU] = &Make<K_MenuWnd>;
  table[WND_HISTORY] = &Make<K_HistoryWnd>;
  table[WND_HINT_GAME] = &Make<K_HintGameWnd>;
  table[WND_CREDITS] = &Make<K_CreditsWnd>;
  table[WND_TUTORIAL] = &Make<K_TutorialWnd>;
  return table;
}
}  // namespace

const K_WindowFactories& GameWindowFactories() {
  static const K_WindowFactories table = BuildTable();
  return table;
}
