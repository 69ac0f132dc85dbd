/*
 * Fades two bands and their soft edges in and out around g_tutorialFocus.x and brings in the
 * speaking bird after a short countdown. Show sets the text and starts the countdown, Update
 * advances both and draws, and Close lets the fade run out where Hide drops it at once. ApplyAlpha
 * must follow each change of alpha, since drawing uses the colours it stored.
 */
#include "game/k_tutorial_spotlight.h"

#include <algorithm>

#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "game/k_game_globals.h"

namespace {

constexpr const char* kLangPath = "source/lang/lang.lng";
constexpr float kField = 800, kFieldHeight = 600;
// The window comes in from the left when the bird to shoot at is on the right half.
constexpr float kMiddle = 400;

}  // namespace

K_TutorialSpotlight::K_TutorialSpotlight()
    : leftBand(0, 0, 0, kField, kFieldHeight), rightBand(0, 0, 0, kField, kFieldHeight) {
  // Each band is as wide as the field, so from its inner border it reaches the screen's side for
  // any focus inside the field.
  leftBand.SetHotSpot(kField, 0);
  rightBand.SetHotSpot(0, 0);
  for (hgeVertex& v : edge.v) v.z = 1;
  edge.tex = 0;
  edge.blend = BLEND_DEFAULT;
  ApplyAlpha();
}

void K_TutorialSpotlight::Show(int lesson) {
  if (shown) return;
  framesToBird = kFramesBeforeBird;
  birdPending = true;
  // Hide clears shown, so it has to run before shown is set; it also restarts the fade from 0.
  Hide();
  shown = true;
  if (bird) {
    K_LangTable* lang = K_LangTable::GetInstance(kLangPath);
    bird->SetText(lang->GetText(kFirstLessonText + lesson));
    K_LangTable::Release();
  }
}

void K_TutorialSpotlight::Hide() {
  shown = false;
  alpha = 0;
  ApplyAlpha();
}

void K_TutorialSpotlight::Close() {
  shown = false;
  if (bird) bird->Hide();
}

void K_TutorialSpotlight::Update(float dt) {
  if (birdPending && --framesToBird < 0) {
    if (bird) {
      bird->SetSide(g_tutorialFocus.y >= kMiddle ? 1 : 0);
      bird->Show();
    }
    birdPending = false;
  }
  if (shown) {
    // Alpha climbs to 200 or a little more while ApplyAlpha caps it at 150, so a fade-out stays at
    // full darkness for about the first 0.125 s.
    if (alpha < kFadeInUntil) {
      alpha = std::min(alpha + kFadeRate * dt, 255.0f);
      ApplyAlpha();
    }
  } else if (alpha > 0) {
    alpha = std::max(alpha - kFadeRate * dt, 0.0f);
    ApplyAlpha();
  }
  if (alpha == 0) return;

  const float x = g_tutorialFocus.x;
  // With the focus at x 400 the bands end at 315 and 485, and the edges fade inwards to 325 and
  // 475.
  DrawEdge(x - kHalfGap, 0, kEdgeWidth, kFieldHeight, 1, 1);
  DrawEdge(x + kHalfGap, 0, kEdgeWidth, kFieldHeight, -1, 1);
  leftBand.RenderEx(x - kHalfGap, 0, 0, 1, 1);
  rightBand.RenderEx(x + kHalfGap, 0, 0, 1, 1);
  if (framesToBird < 0 && bird) bird->Render();
}

void K_TutorialSpotlight::ApplyAlpha() {
  const uint32_t a = static_cast<uint32_t>(std::min(static_cast<int>(alpha), kMaxBandAlpha));
  const uint32_t colour = a << 24 | rgb;
  leftBand.SetColor(colour);
  rightBand.SetColor(colour);
  // The outer corners (first and fourth) sit on the band's side; the inner ones fade to clear.
  edge.v[0].col = colour;
  edge.v[3].col = colour;
  edge.v[1].col = rgb;
  edge.v[2].col = rgb;
}

void K_TutorialSpotlight::DrawEdge(float x, float y, float width, float height, float dx,
                                   float dy) {
  edge.v[0].x = x;
  edge.v[0].y = y;
  edge.v[1].x = x + width * dx;
  edge.v[1].y = y;
  edge.v[2].x = x + width * dx;
  edge.v[2].y = y + height * dy;
  edge.v[3].x = x;
  edge.v[3].y = y + height * dy;
  if (g_hge != nullptr) g_hge->Gfx_RenderQuad(&edge);
}
