/*
 * Steps a slide show forward from Render, a little on each drawn frame. Show puts the first
 * picture up at alpha 0; Render then raises the alpha, holds, lowers it and loads the next
 * picture, and closes the show when none is left or a load fails. Until Show is called the state
 * is kFinished, so Render returns at once.
 */
#include "screens/k_logo_wnd.h"

#include <string>

#include "engine/k_engine.h"
#include "engine/k_message_codes.h"
#include "engine/k_utils.h"
#include "screens/k_fly_in.h"

namespace {
// A full fade takes 255 / 200 = 1.275 s, so one picture lasts about 1.275 + 1.5 + 1.275 = 4.05 s.
constexpr float kFadePerSecond = 200.0f;
constexpr float kHoldSeconds = 1.5f;
}  // namespace

K_LogoWnd::K_LogoWnd() { picture.SetPosition(0, 0); }

K_LogoWnd::~K_LogoWnd() { FreePicture(); }

void K_LogoWnd::FreePicture() {
  if (texture && g_hge) g_hge->Texture_Free(texture);
  // Zeroed so that Hide followed by the destructor does not free the same texture twice.
  texture = 0;
  picture.SetTextureHandle(0);
}

bool K_LogoWnd::LoadPicture(int index) {
  FreePicture();
  if (!g_hge) return false;
  const std::string path =
      GetWorkingDirectory() + "/source/gui/Splash" + std::to_string(index + 1) + ".jpg";
  texture = g_hge->Texture_Load(path.c_str(), 0, false);
  if (!texture) return false;
  picture.SetTextureHandle(texture);
  picture.SetTextureRect(0, 0, float(g_hge->Texture_GetWidth(texture)),
                         float(g_hge->Texture_GetHeight(texture)));
  return true;
}

void K_LogoWnd::Show() {
  visible = 1;
  LoadPicture(0);
  picture.SetAlpha(0);
  state = kFadingIn;
  pictureIndex = 0;
}

void K_LogoWnd::Hide() {
  visible = 0;
  FreePicture();
}

void K_LogoWnd::Finish() {
  state = kFinished;
  K_FlyIn::SendClosed(*this);
}

void K_LogoWnd::Render() {
  if (!visible || state == kFinished) return;
  const float dt = K_FlyIn::EngineDelta();
  if (state == kFadingIn) {
    // A picture that did not load ends the sequence: the game goes on to the menu.
    if (!texture) {
      Finish();
      return;
    }
    float alpha = picture.GetAlpha() + kFadePerSecond * dt;
    if (alpha >= 255.0f) {
      alpha = 255.0f;
      state = kHolding;
      holdTimer = kHoldSeconds;
    }
    picture.SetAlpha(alpha);
    picture.Render();
    return;
  }
  // kHolding covers the fade-out as well: once the timer has run down, the code below lowers the
  // alpha.
  if (holdTimer > 0.0f) {
    holdTimer -= dt;
    picture.Render();
    return;
  }
  const float alpha = picture.GetAlpha() - kFadePerSecond * dt;
  if (alpha > 0.0f) {
    picture.SetAlpha(alpha);
    picture.Render();
    return;
  }
  ++pictureIndex;
  // The count is tested first, so index 5 never reaches the loader.
  if (pictureIndex >= kPictureCount || !LoadPicture(pictureIndex)) {
    Finish();
    return;
  }
  state = kFadingIn;
  picture.SetAlpha(0);
  picture.Render();
}
