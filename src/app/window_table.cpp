#include "app/window_table.h"

#include "screens/k_game_interface.h"
#include "screens/k_start_game_wnd.h"
#include "screens/k_tutorial_wnd.h"
#include "screens/k_window_three.h"

namespace {
template <class Window>
K_IWindow* Make() {
  return new Window();
}

K_WindowFactories BuildTable() {
  K_WindowFactories table{};
  // Each window class joins the table here as it is written, e.g.
  // table[WND_MENU] = &Make<K_MenuWnd>;
  table[WND_GAME_FACE] = &Make<K_GameInterface>;
  table[WND_START_GAME] = &Make<K_StartGameWnd>;
  table[WND_THREE] = &Make<K_WindowThree>;
  table[WND_TUTORIAL] = &Make<K_TutorialWnd>;
  return table;
}
}  // namespace

const K_WindowFactories& GameWindowFactories() {
  static const K_WindowFactories table = BuildTable();
  return table;
}
