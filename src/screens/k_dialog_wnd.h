// The message box (window 11, "dialog_wnd"): the name entry's sliding panel showing one
// message of its mode, closed by OK (on the press) or Enter; typing does nothing in it.
// Modes: 1 the current player cannot be deleted, 2 the name is taken, 3 the player could not
// be saved. Sends, as "dialog_wnd": MSG_CLOSE on OK (the router hides it), MSG_CLOSED once it
// has slid out.
#pragma once

#include "screens/k_enter_name_wnd.h"

class K_DialogWnd : public K_EnterNameWnd, public K_DialogWndOps {
 public:
  K_DialogWnd();

  void OnKeyDown(uint8_t key, uint8_t chr) override;
  void Show() override;
  void SetPosition(float px, float py) override;
  void SetMode(int newMode) override { mode = newMode; }
  int GetMode() const { return mode; }

 protected:
  void OnOk(K_GuiEvent* event) override;
  // The message of the mode on the text line; another mode leaves the line as it is.
  void ApplyModeText();

  int mode = 0;
};
