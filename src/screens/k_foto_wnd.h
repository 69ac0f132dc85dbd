// The camera flash when the game takes a photo of the play field (window 15, "foto_wnd"): it
// plays the shutter sound and covers the screen with a white additive flash that fades out
// ever faster (about 180 - 300 t^2, gone after 0.77 s), then reports MSG_FINISHED once, on
// which the router takes it off the stack. A click or key only clears its active flag.
#pragma once

#include "engine/k_object.h"
#include "engine/k_window.h"

class K_FotoWnd : public K_IWindow {
 public:
  static constexpr float kStartAlpha = 180.0f;
  static constexpr float kFadeGrowth = 600.0f;  // alpha per second, per second

  K_FotoWnd();

  void OnMouseDown(float x, float y) override;
  void OnMouseMove(float, float) override {}
  void OnMouseUp(float, float) override {}
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t key, uint8_t chr) override;
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent*) override {}

  float GetFlashAlpha() const { return flash.GetAlpha(); }

 private:
  K_Object flash;
  float fadeSpeed = 0.0f;
};
