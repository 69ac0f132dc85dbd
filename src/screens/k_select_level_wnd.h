// The level entry (window 13, "sel_lvl_wnd"): the name entry's sliding panel taking a level
// number of one to three digits (digit row only), starting empty. Nothing in the game's flow
// opens it. OK (on the press) or Enter with a number 1..999 sends MSG_CLOSE as "sel_lvl_wnd"
// with the number in the int value (the router sets the level) and closes the window
// itself; it then slides out and sends MSG_CLOSED.
#pragma once

#include "screens/k_enter_name_wnd.h"

class K_SelectLevel : public K_EnterNameWnd {
 public:
  static constexpr size_t kMaxDigits = 3;

  K_SelectLevel();

  void OnKeyDown(uint8_t key, uint8_t chr) override;
  void Show() override;

 protected:
  void OnOk(K_GuiEvent* event) override;
};
