// The credits: the game's makers and the free software it is made with, as an endless list
// scrolling up over the living town. The screen fades in from black, the list stands for
// 1.5 s and then accelerates to 50 px/s; after about 55 s it starts again from below the
// screen. From 2.9 s after Show a click fades to black and sends one message (code 0) as
// "credits_wnd"; the router then hides the window and shows the main menu. Keys do nothing.
#pragma once

#include <cstdint>

#include "engine/k_object.h"
#include "engine/k_text_object.h"
#include "engine/k_window.h"
#include "screens/k_credit_entry.h"

class K_Town;

class K_CreditsWnd : public K_IWindow {
 public:
  static constexpr int kEntryCount = 8;
  static constexpr float kShowTimer = 3.0f;
  static constexpr float kClickGate = 0.1f;    // a click closes once the timer is this low
  static constexpr float kStandTimer = 1.5f;   // the list stands while the timer is above
  static constexpr float kMaxSpeed = 50.0f;    // px/s, reached at 50 px/s^2
  static constexpr float kWrapTop = -2745.0f;  // scrolled this far, the list restarts ...
  static constexpr float kWrapStart = 550.0f;  // ... from here, below the screen
  static constexpr float kFadePerSecond = 400.0f;

  K_CreditsWnd();
  ~K_CreditsWnd() override;

  void OnMouseDown(float x, float y) override;
  void OnMouseMove(float, float) override {}
  void OnMouseUp(float, float) override {}
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t, uint8_t) override {}
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent*) override {}

  // Moves the list by dt seconds of scrolling and lays out the logo and the entries.
  void Scroll(float dt);

  float GetScrollY() const { return y; }
  float GetSpeed() const { return speed; }
  float GetTimer() const { return timer; }
  bool IsClosing() const { return closing != 0; }
  float GetFadeAlpha() const { return fadeOverlay.GetAlpha(); }
  const K_CreditEntry& Entry(int i) const { return entries[i]; }
  const K_Object& Logo() const { return logo; }

 private:
  void DrawHeading(const char* text, int entry);

  K_Town* town;
  K_Object fadeOverlay;
  K_Object dimLayer;
  K_Object logo;
  K_CreditEntry entries[kEntryCount];
  K_TextObject heading;
  uint8_t closing = 0;
  float timer = 0.0f;
  float speed = 0.0f;
};
