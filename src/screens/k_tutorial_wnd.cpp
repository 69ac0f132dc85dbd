/*
 * Slides a bird in from one side, fades a speech bubble in beside it, loops random idle animations
 * and, after a click or key, plays a leaving animation and slides the bird out. Show puts the bird
 * off-screen; from then on Render drives everything by the engine's frame time, so the owner must
 * keep calling it. Input only sets a flag, which StepFrame acts on at its next cell change. Hide
 * only clears visible: later Render calls still slide the bird out and fade the bubble.
 */
#include "screens/k_tutorial_wnd.h"

#include <algorithm>

#include "engine/k_engine.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"

namespace {
constexpr float kSlideSpeed = 700.0f;  // px per second
constexpr float kFadeSpeed = 500.0f;   // bubble alpha per second
constexpr float kBirdY = 345.0f;
// From the right the bird rests at 660 and waits off-screen at 850; from the left (mirrored)
// it rests at 140 and waits at -50.
constexpr float kRightRest = 660.0f, kRightOut = 850.0f;
constexpr float kLeftRest = 140.0f, kLeftOut = -50.0f;
constexpr uint32_t kTextColour = 0x333333;

float Delta() { return g_hge ? g_hge->Timer_GetDelta() : 0.0f; }
}  // namespace

K_TutorialWnd::K_TutorialWnd() : text(g_resources ? g_resources->GetFont(FONT_TEXT) : nullptr) {
  bubble.SetTexture(TEX_MENU4);
  bubble.SetTextureRect(652, 477, 350, 288);
  bubble.SetScale(-1.0f, 1.0f);
  bird.SetTexture(TEX_BIRD6);
  text.SetAlign(2);
  text.SetScale(0.65f);
  text.SetColor(kTextColour);
}

int K_TutorialWnd::FrameCount(int k) {
  static constexpr int kCounts[] = {9, 9, 9, 6, 8, 12};  // kinds 2..7
  return k >= 2 && k <= 7 ? kCounts[k - 2] : 0;
}

void K_TutorialWnd::OnMouseDown(float, float) { dismissed = true; }
void K_TutorialWnd::OnKeyDown(uint8_t, uint8_t) { dismissed = true; }

void K_TutorialWnd::Show() {
  visible = 1;
  dismissed = false;
  leaving = false;
  SetAnimation(kGreet);
  if (side == 0) {
    bird.SetPosition(kRightOut, kBirdY);
    bird.SetScale(1.0f, 1.0f);
    bubble.SetScale(-1.0f, 1.0f);
  } else {
    bird.SetPosition(kLeftOut, kBirdY);
    bird.SetScale(-1.0f, 1.0f);
    bubble.SetScale(1.0f, 1.0f);
  }
  bubble.SetAlpha(0);
  text.SetAlpha(0);
}

void K_TutorialWnd::Hide() { visible = 0; }

void K_TutorialWnd::SetAnimation(int newKind) {
  kind = newKind;
  bird.SetTexture(townBird ? TEX_BIRD2 : TEX_BIRD6);
  frames = FrameCount(newKind);
  frame = 0;
  frameTimer = 0.0f;
  StepFrame(1000.0f);  // the first cell shows at once
}

// Advances at most one cell per call, however large dt is. Cells lie six to a row: frame 7 is
// column 1, row 1, so its rectangle starts at (151, 850).
void K_TutorialWnd::StepFrame(float dt) {
  frameTimer -= dt;
  if (frameTimer > 0) return;
  bird.SetTextureRect(150.0f * (frame % 6) + 1, 700.0f + 150.0f * (frame / 6), 150, 150);
  frameTimer = kFrameTime;
  frame += 1;
  if (dismissed && !leaving) {
    // Set before SetAnimation, which calls StepFrame again: with leaving still false, that inner
    // call would enter this branch too and recurse without end. The 12 leaving cells at 0.05 s
    // each, played 3 times, take about 1.8 s.
    leaving = true;
    SetAnimation(kLeave);
    repeats = 3;
  }
  if (frame < frames) return;
  frame = 0;
  repeats -= 1;
  if (repeats > 0) return;
  if (leaving) {
    Hide();
    SetAnimation(2);
  } else {
    repeats = g_hge ? g_hge->Random_Int(5, 10) : 5;
    SetAnimation(g_hge ? g_hge->Random_Int(2, 6) : 2);
  }
}

void K_TutorialWnd::FadeBubble(float delta) {
  const float a = std::clamp(bubble.GetAlpha() + delta, 0.0f, 255.0f);
  bubble.SetAlpha(a);
  text.SetAlpha(a);
}

void K_TutorialWnd::RenderFromRight(float dt) {
  float bx = bird.GetX();
  if (IsVisible()) {
    if (bx > kRightRest) bx = std::max(kRightRest, bx - kSlideSpeed * dt);
    bird.SetPosition(bx, bird.GetY());
    if (bx <= kRightRest + 1) {
      // Cells change only once the bird has arrived, so a click during the slide takes effect
      // here, not earlier.
      StepFrame(dt);
      FadeBubble(kFadeSpeed * dt);
    }
  } else {
    // The bubble and text stay at their last place and fade out in about 0.5 s, while the bird
    // covers its 190 px in about 0.27 s.
    FadeBubble(-kFadeSpeed * dt);
    bird.SetPosition(std::min(kRightOut, bx + kSlideSpeed * dt), bird.GetY());
  }
  if (IsVisible()) {
    bubble.SetPosition(bird.GetX() + 110, bird.GetY() - 250);
    text.X() = bird.GetX() - 60;
    text.Y() = bird.GetY() - 200;
  }
}

void K_TutorialWnd::RenderFromLeft(float dt) {
  float bx = bird.GetX();
  if (IsVisible()) {
    if (bx < kLeftRest) bx = std::min(kLeftRest, bx + kSlideSpeed * dt);
    bird.SetPosition(bx, bird.GetY());
    // The mirrored bird starts animating 41 px before it stops.
    if (bx >= kLeftRest - 41) {
      StepFrame(dt);
      FadeBubble(kFadeSpeed * dt);
    }
  } else {
    FadeBubble(-kFadeSpeed * dt);
    bird.SetPosition(std::max(kLeftOut, bx - kSlideSpeed * dt), bird.GetY());
  }
  if (IsVisible()) {
    bubble.SetPosition(bird.GetX() - 120, bird.GetY() - 250);
    text.X() = bird.GetX() + 50;
    text.Y() = bird.GetY() - 200;
  }
}

void K_TutorialWnd::Render() {
  const float dt = Delta();
  if (side == 0)
    RenderFromRight(dt);
  else
    RenderFromLeft(dt);
  bubble.Render();
  bird.Render();
  text.Render();
}
