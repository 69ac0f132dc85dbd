// The options window (window 3, "options_wnd"), opened over the main menu or the pause
// window: music and sound volume sliders, and check boxes for the game's own cursor and full
// screen. Changes apply at once (volumes to the resource manager and the settings, the
// cursor flag to the settings and the engine, the screen mode to the engine); the settings
// file is written at exit. Close, Esc or Enter send MSG_CLOSE; the router hides the window,
// which flies out like the pause window and sends MSG_CLOSED.
#pragma once

#include "engine/k_check_box.h"
#include "engine/k_menu_btn.h"
#include "engine/k_object.h"
#include "engine/k_slider.h"
#include "engine/k_window.h"
#include "screens/k_fly_in.h"
#include "screens/k_screen_parts.h"

class K_Options : public K_IWindow {
 public:
  K_Options();
  ~K_Options() override;

  void OnMouseDown(float x, float y) override;
  void OnMouseMove(float x, float y) override;
  void OnMouseUp(float x, float y) override;
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t key, uint8_t chr) override;
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent* event) override;

  float GetFlyProgress() const { return fly_.GetProgress(); }
  K_SliderOpt& GetMusicSlider() { return *musicSlider; }
  K_SliderOpt& GetSoundSlider() { return *soundSlider; }
  K_CheckBox& GetCursorBox() { return *cursorBox; }
  K_CheckBox& GetScreenBox() { return *screenBox; }
  K_Button& GetCloseButton() { return *closeButton; }

 private:
  void Layout(float px, float py);

  K_LangHold lang_;
  K_FlyIn fly_;
  K_Object* panel;
  K_MenuPlayBtn* closeButton;
  K_SliderOpt* musicSlider;
  K_SliderOpt* soundSlider;
  K_CheckBox* cursorBox;
  K_CheckBox* screenBox;
};
