// The corner decoration: one large ornament drawn mirrored in all four corners of the screen,
// each gently swaying. Shown with the level intro of a main-mode level; it stays until
// StartClose (the router's answer to the intro's end), then the corners slide off and after
// 2 s it sends MSG_CLOSED as "three_wnd", on which the router hides it. It takes no input.
#pragma once

#include "engine/k_object_ex.h"
#include "engine/k_window.h"
#include "engine/k_window_ops.h"

struct K_CornerState {
  float x = 0;
  float y = 0;
  float angle = 0;      // radians
  float direction = 1;  // +1 or -1, the way it sways
};

class K_WindowThree : public K_IWindow, public K_WindowThreeOps {
 public:
  static constexpr int kCorners = 4;
  static constexpr float kOpenTime = 50000.0f;  // s: open until StartClose
  static constexpr float kSlideTime = 2.0f;     // s of sliding out before MSG_CLOSED
  static constexpr float kSwaySpeed = 0.01f;    // radians per second
  static constexpr float kSwayLimit = 5.0f * 3.14159265f / 180.0f;

  K_WindowThree();

  void OnMouseDown(float, float) override {}
  void OnMouseMove(float, float) override {}
  void OnMouseUp(float, float) override {}
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t, uint8_t) override {}
  void Show() override;
  void Hide() override { visible = 0; }
  void Render() override;
  void OnMessage(K_GuiEvent*) override {}

  void StartClose() override { closeTimer = 0.0f; }

  float GetCloseTimer() const { return closeTimer; }
  const K_CornerState& Corner(int i) const { return corners[i]; }

 private:
  void DrawOrnament();

  float closeTimer = kOpenTime;
  K_ObjectEx sprite;
  K_CornerState corners[kCorners];
  bool closedSent = false;
};
