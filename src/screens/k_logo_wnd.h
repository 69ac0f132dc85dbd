// The logo window (window 20, "logo_wnd"): the five splash pictures at start-up, each fading
// in, held for 1.5 s and fading out, about 20 s in all; it cannot be skipped. The pictures are
// no resources of the list: the window loads each from source/gui when it comes and frees it
// when the next one does. Sends MSG_CLOSED as "logo_wnd" after the fifth picture, or at once
// when a picture does not load (the router hands it on as the end of the logo).
#pragma once

#include <cstdint>

#include "engine/k_object.h"
#include "engine/k_window.h"

class K_LogoWnd : public K_IWindow {
 public:
  static constexpr int kPictureCount = 5;

  K_LogoWnd();
  ~K_LogoWnd() override;

  void OnMouseDown(float, float) override {}
  void OnMouseMove(float, float) override {}
  void OnMouseUp(float, float) override {}
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t, uint8_t) override {}
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent*) override {}

  int GetPictureIndex() const { return pictureIndex; }
  int GetState() const { return state; }
  float GetPictureAlpha() const { return picture.GetAlpha(); }

 private:
  enum State { kFadingIn = 0, kHolding = 1, kFinished = 2 };

  // Frees the shown picture and loads picture `index`; false when it does not load.
  bool LoadPicture(int index);
  void FreePicture();
  void Finish();

  HTEXTURE texture = 0;
  K_Object picture{800.0f, 600.0f};
  int state = kFinished;
  int pictureIndex = 0;
  float holdTimer = 0.0f;
};
