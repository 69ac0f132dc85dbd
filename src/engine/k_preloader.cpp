/*
 * Builds and runs the loading screen from a few drawables and one fade value, the overlay's alpha.
 * FadeIn and FadeOut only set the direction and the starting alpha; Update then moves the alpha a
 * little each frame, and IsFadedOut reports when black is reached. Render draws what Update last
 * left, so both must keep being called for a fade to show.
 */
#include "engine/k_preloader.h"

#include "engine/k_animation_table.h"
#include "engine/k_engine.h"
#include "engine/k_resource_ids.h"

K_Preloader* g_preloader = nullptr;

namespace {
constexpr float kDegree = 0.017453292f;
constexpr float kSwayLimit = 0.034906585f;  // 2 degrees
constexpr float kFadePerSecond = 400.0f;
}  // namespace

K_Preloader::K_Preloader()
    : strip_(400, 50),
      backdrop_(800, 600),
      overlay_(800, 600),
      decoration_(490, 400, 394, 70),
      bird_(100, 100, 50, 100) {
  strip_.SetTexture(TEX_PRELODER);
  strip_.SetPosition(256, 525);
  strip_.SetScale(0.73f, 0.75f);
  strip_.SetTextureRect(0, 0, 400, 50);

  backdrop_.SetTexture(TEX_PRELODER);
  // Same sheet as the strip: the strip's 50-pixel rows end at y = 400, where the backdrop begins.
  backdrop_.SetTextureRect(0, 400, 800, 600);
  backdrop_.SetPosition(0, 0);

  overlay_.SetColor(0x000000);
  overlay_.SetAlpha(255);

  decoration_.SetTexture(TEX_MENU5);
  decoration_.SetTextureRect(455, 285, 490, 400);

  bird_.SetTexture(TEX_BIRD1);
  bird_.SetAnimation(SharedAnimationRow(1));
  bird_.SetPosition(400, 480);

  // One entry per decoration across these arrays. The random start of -1 to 1 degree lies inside
  // the 2-degree sway limit.
  const float swayDirections[3] = {-1, -1, 1};
  const float xs[3] = {600, -50, 850}, ys[3] = {-200, 750, 750};
  const float sx[3] = {1, -1, 1}, sy[3] = {1, -1, -1};
  const float base[3] = {0, -20 * kDegree, 20 * kDegree};
  for (int i = 0; i < 3; ++i)
    poses_[i] = Pose{xs[i], ys[i], float(g_hge->Random_Int(-1, 1)) * kDegree, swayDirections[i],
                     sx[i], sy[i], base[i]};
  showing_ = true;
}

void K_Preloader::FadeIn() {
  std::lock_guard<std::mutex> hold(lock_);
  showing_ = true;
  overlay_.SetAlpha(255);
}

void K_Preloader::FadeOut() {
  std::lock_guard<std::mutex> hold(lock_);
  showing_ = false;
  overlay_.SetAlpha(0);
}

bool K_Preloader::IsFadedOut() const {
  std::lock_guard<std::mutex> hold(lock_);
  // Alpha alone would not do: FadeIn also sets it to 255, and a screen just starting to appear
  // would count as faded out.
  return !showing_ && overlay_.GetAlpha() >= 255;
}

void K_Preloader::PickRandomBird() {
  std::lock_guard<std::mutex> hold(lock_);
  bird_.SetTexture(g_hge->Random_Int(TEX_BIRD1, TEX_BIRD8));
}

// Called by Update with the lock held; taking it here again would deadlock, as std::mutex is not
// recursive. A long frame advances each animation by one step, with no catching up.
void K_Preloader::Animate(float now) {
  if (now - birdTime_ >= 0.025f) {
    birdTime_ = now;
    bird_.NextFrame();
  }
  if (now - stripTime_ >= 0.065f) {
    stripTime_ = now;
    // Two frames to a row: frame 5 is column 1, row 2, at (400, 100). The 15 frames end at (0,
    // 350).
    strip_.SetTextureRect(float(stripFrame_ % 2) * 400, float(stripFrame_ / 2) * 50, 400, 50);
    stripFrame_ = (stripFrame_ + 1) % 15;
  }
}

void K_Preloader::Update() {
  std::lock_guard<std::mutex> hold(lock_);
  const float dt = g_hge->Timer_GetDelta();
  Animate(g_hge->Timer_GetTime());
  for (Pose& p : poses_) {
    // At 0.01 radians a second a full swing of 4 degrees takes about 7 seconds.
    p.sway += dt * 0.01f * p.swayDirection;
    // The direction is set, not negated, so a decoration still past the limit on the next frame
    // does not turn back outward.
    if (p.sway < -kSwayLimit) p.swayDirection = 1;
    if (p.sway > kSwayLimit) p.swayDirection = -1;
  }
  bird_.X() += dt * 70 * birdDirection_;
  bird_.ScaleX() = birdDirection_ * -0.7f;  // the sheet faces left: mirror it to walk right
  bird_.ScaleY() = 0.7f;
  if (bird_.X() > 500) birdDirection_ = -1;
  if (bird_.X() < 300) birdDirection_ = 1;
  float alpha = overlay_.GetAlpha();
  // 255 at 400 a second makes a full fade last about 0.64 seconds. Clamping stops it exactly at 0
  // or at the 255 that IsFadedOut waits for.
  if (showing_)
    alpha = alpha - kFadePerSecond * dt < 0 ? 0 : alpha - kFadePerSecond * dt;
  else
    alpha = alpha + kFadePerSecond * dt > 255 ? 255 : alpha + kFadePerSecond * dt;
  overlay_.SetAlpha(alpha);
}

void K_Preloader::Render() {
  std::lock_guard<std::mutex> hold(lock_);
  backdrop_.Render();
  strip_.Render();
  bird_.Render();
  // One drawable serves all three poses, so each pass must set every field that differs between
  // them.
  for (const Pose& p : poses_) {
    decoration_.X() = p.x;
    decoration_.Y() = p.y;
    decoration_.ScaleX() = p.scaleX;
    decoration_.ScaleY() = p.scaleY;
    decoration_.Rotation() = p.baseRotation + p.sway;
    decoration_.Render();
  }
  overlay_.Render();
}

float K_Preloader::BirdX() {
  std::lock_guard<std::mutex> hold(lock_);
  return bird_.X();
}

float K_Preloader::BirdDirection() const {
  std::lock_guard<std::mutex> hold(lock_);
  return birdDirection_;
}

float K_Preloader::OverlayAlpha() const {
  std::lock_guard<std::mutex> hold(lock_);
  return overlay_.GetAlpha();
}

int K_Preloader::StripFrame() const {
  std::lock_guard<std::mutex> hold(lock_);
  return stripFrame_;
}
