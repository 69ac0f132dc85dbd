// The level-lost screen (window 21, "loos_wnd"), shown by the game events when the chain
// reaches the cage: a full-screen picture fades in over the level with a retry and a leave
// button, live at once. A click on either fades the screen to black, and then the window
// sends MSG_PLAY (retry) or MSG_LEAVE (to the town); the router restarts or leaves the level
// and takes the window off the stack. Clicks during the fade still count: the last one
// decides. Keys do nothing.
#pragma once

#include "engine/k_menu_btn.h"
#include "engine/k_object.h"
#include "engine/k_window.h"
#include "screens/k_screen_parts.h"

class K_LooseWnd : public K_IWindow {
 public:
  static constexpr float kPictureRise = 700.0f;  // alpha per second
  static constexpr float kBlackRise = 400.0f;

  K_LooseWnd();

  void OnMouseDown(float x, float y) override;
  void OnMouseMove(float x, float y) override;
  void OnMouseUp(float x, float y) override;
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t, uint8_t) override {}
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent* event) override;

  // The buttons' places for the window's origin.
  void Layout(float x, float y);

  int GetChoice() const { return choice; }
  float GetPictureAlpha() const { return picture.GetAlpha(); }
  float GetOverlayAlpha() const { return overlay.GetAlpha(); }
  const K_Button& GetRetryButton() const { return retryButton; }
  const K_Button& GetLeaveButton() const { return leaveButton; }

 private:
  K_LangHold lang_;
  K_Object picture{800.0f, 600.0f};
  K_Object overlay{800.0f, 600.0f};
  K_MenuPlayBtn retryButton;
  K_MenuBtn leaveButton;
  int choice = 0;  // 1 retry, 0 leave
  bool reported = false;
};
