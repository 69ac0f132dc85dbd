// The pause menu of a level (window 2, "pause_wnd"), opened by the head-up display's menu
// button, Esc, or the game window losing the focus. Over the darkened level a panel with
// four buttons drops in; they take the mouse once it is nearly in. Resume (or Esc, Enter)
// sends MSG_RESUME, restart MSG_ASK_RESTART, menu MSG_TO_MENU, each remembered as the pending
// action; options sends MSG_OPEN_OPTIONS and leaves the pause open under the options window.
// Hidden by the router, the panel flies out and the window sends MSG_CLOSED; the router then
// asks the question the pending action stands for.
#pragma once

#include "engine/k_menu_btn.h"
#include "engine/k_object.h"
#include "engine/k_window.h"
#include "engine/k_window_ops.h"
#include "screens/k_fly_in.h"
#include "screens/k_screen_parts.h"

class K_PauseWnd : public K_IWindow, public K_PauseWndOps {
 public:
  static constexpr float kInputFrom = 0.98f;  // fly progress from which input counts

  K_PauseWnd();
  ~K_PauseWnd() override;

  void OnMouseDown(float x, float y) override;
  void OnMouseMove(float x, float y) override;
  void OnMouseUp(float x, float y) override;
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t key, uint8_t chr) override;
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent* event) override;

  int GetAction() const override { return action; }

  float GetFlyProgress() const { return fly_.GetProgress(); }
  float GetDimAlpha() const { return fly_.GetDimAlpha(); }
  float GetPanelY() const { return panel->GetY(); }

 private:
  void Layout(float px, float py);
  bool TakesInput() const { return fly_.GetProgress() >= kInputFrom; }

  K_LangHold lang_;
  K_FlyIn fly_;
  K_Object* panel;
  // In their order for input and drawing.
  K_Button* buttons[4];
  int action = PAUSE_ACTION_NONE;
};
