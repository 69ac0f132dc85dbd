#include "app/window_table.h"

#include "screens/k_foto_wnd.h"
#include "screens/k_history_wnd.h"
#include "screens/k_thanks_wnd.h"
#include "screens/k_town_interface_wnd.h"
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
  table[WND_FOTO] = &Make<K_FotoWnd>;
  table[WND_HISTORY] = &Make<K_HistoryWnd>;
  table[WND_TOWN_INTERFACE] = &Make<K_TownIntrefaceWnd>;
  table[WND_TUTORIAL] = &Make<K_TutorialWnd>;
  table[WND_THANKS] = &Make<K_ThanksWnd>;
  return table;
}
}  // namespace

const K_WindowFactories& GameWindowFactories() {
  static const K_WindowFactories table = BuildTable();
  return table;
}
