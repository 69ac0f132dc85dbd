/*
 * Runs one building job through a set of countdowns and a small state machine, both advanced by
 * Update. Start loads the countdowns and sets state 0; from there SetUpFlight picks random start
 * points and FlyIn, Work and FlyOff move the birds. SetUpFlight serves both directions:
 * flightTimer_ above 0 means arriving, otherwise leaving. Once the construction countdown is over
 * and the target is done, the flight countdown is cut short so that the birds leave. Salute then
 * fires its bursts, and the second one ends the job.
 */
#include "town/k_builder_flock.h"

#include <cmath>

#include "engine/k_effect_ids.h"
#include "engine/k_engine.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "game/k_object_pools.h"
#include "town/k_firework_sound.h"
#include "town/k_town_object.h"
#include "town/k_town_particles.h"

namespace {
constexpr float kStepSeconds = 0.04f;
constexpr float kWorkSeconds = 4.0f;
constexpr float kFlightSeconds = 80.0f;
// Small but above zero: Update acts when flightTimer_ passes from positive to zero or below, so
// cutting it to 0 outright would skip that step and leave the birds working.
constexpr float kFlightCut = 0.00001f;
constexpr float kSaluteGap = 0.8f;
constexpr float kFlightRate = 0.5f;  // progress per second: 2 s each way
constexpr int kFlyingAnimation = 12;

struct BuilderLook {
  float fx, fy;      // formation offset
  float wx, wy;      // working offset
  int first, last;   // working frames on the builders' sheet
  float scaleX, scaleY;
};

constexpr BuilderLook kLooks[K_BuilderFlock::kBirdCount] = {
    {32.4f, 23.4f, 32.4f, 23.4f, 0, 29, 0.5f, 0.5f},
    {-30.0f, 22.8f, -30.0f, 22.8f, 30, 51, 0.5f, 0.5f},
    {8.4f, 9.0f, 8.4f, 15.0f, 60, 89, -0.4f, 0.4f},
    {-1.8f, 24.0f, -1.8f, 24.0f, 30, 51, -0.5f, 0.5f},
    {-16.8f, 12.6f, -16.8f, -3.0f, 0, 29, -0.5f, 0.5f},
    {19.8f, 33.0f, 19.8f, 33.0f, 60, 89, 0.4f, 0.4f},
    {0.0f, 39.0f, 0.0f, 39.0f, 90, 99, -0.39f, 0.5f},
};

// Both bounds lose their fraction before the draw. Without an engine the lower bound is returned.
int RandomInt(float a, float b) {
  const int lo = static_cast<int>(a), hi = static_cast<int>(b);
  return g_hge ? g_hge->Random_Int(lo, hi) : lo;
}

void PlaySound(int id) {
  if (g_resources) g_resources->PlaySound(id, false);
}
}  // namespace

bool IsFadeInUpgrade(int n) { return n == 21 || (n >= 31 && n <= 34); }

K_BuilderFlock::K_BuilderFlock() {
  for (Builder& b : birds_) b.bird.SetSize(100, 50, 50);
}

// Restarts the whole sequence, even in mid-flight. Target, upgrade and particles stay as they
// were, so the caller sets those separately.
void K_BuilderFlock::Start(float x, float y) {
  x_ = x;
  y_ = y;
  activeTimer_ = kWorkSeconds;
  startDelay_ = 0.2f;
  flightTimer_ = kFlightSeconds;
  constructionTimer_ = kWorkSeconds;
  active_ = true;
  saluteCount_ = 0;
  state_ = 0;
  started_ = true;
}

bool K_BuilderFlock::TargetDone() const { return !target_ || target_->IsShown(); }

void K_BuilderFlock::Update(float dt) {
  // A flock that never had a build has no gathering point: it would fly off from the
  // screen's corner.
  if (!started_) return;
  Salute(dt);
  stepTimer_ -= dt;
  // The birds need 0.2 s of delay and 2 s of flight, so they have been at work for about 1.8 s
  // when the construction starts.
  if (constructionTimer_ > 0) {
    constructionTimer_ -= dt;
    if (constructionTimer_ <= 0 && target_)
      target_->StartConstruction(particles_, !IsFadeInUpgrade(upgrade_));
  }
  // With no target the birds leave right after the 4 s; a target that stays unfinished holds them
  // until the 80 s have run out.
  if (constructionTimer_ <= 0 && TargetDone() && flightTimer_ > kFlightCut)
    flightTimer_ = kFlightCut;
  if (startDelay_ > 0) startDelay_ -= dt;
  if (startDelay_ <= 0) {
    if (flightTimer_ > 0) {
      flightTimer_ -= dt;
      if (flightTimer_ <= 0) {
        state_ = 0;
        // A target that never completed by itself (bad map data) is finished off here, so
        // the flock still salutes and the town is not held up for good.
        if (target_ && !target_->IsShown()) target_->Complete();
      }
    }
    switch (state_) {
      case 0: SetUpFlight(); break;
      case 1: FlyIn(dt); break;
      case 2: Work(dt); break;
      case 3: FlyOff(dt); break;
      default: break;
    }
    for (Builder& b : birds_) {
      if (stepTimer_ <= 0) b.bird.StepAnimation();
      b.bird.Render();
    }
    // Restarted at the full 0.04 s, so the birds' shared animation advances at most one frame per
    // Update, however long dt is.
    if (stepTimer_ <= 0) stepTimer_ = kStepSeconds;
  }
  if (activeTimer_ > 0) {
    activeTimer_ -= dt;
    if (activeTimer_ <= 0) active_ = false;
  }
}

void K_BuilderFlock::Salute(float dt) {
  if (active_ || saluteCount_ >= 2 || state_ < 4 || !TargetDone()) return;
  saluteTimer_ -= dt;
  if (saluteTimer_ > 0) return;
  saluteTimer_ = kSaluteGap;
  ++saluteCount_;
  PlaySound(TakeFireworkSound());
  // The count is already raised here: burst 1 goes off left of the point, burst 2 right of it.
  const int bx = saluteCount_ % 2 == 1 ? RandomInt(x_ - 60, x_ - 10) : RandomInt(x_ + 10, x_ + 60);
  const int by = RandomInt(y_ - 10, y_);
  if (particles_)
    particles_->Add(FX_SALUTE_UPGRADE, 4.0f, static_cast<float>(bx), static_cast<float>(by));
}

void K_BuilderFlock::SetUpFlight() {
  const K_AnimationDesc* flying = LookupAnimation(kFlyingAnimation);
  for (int i = 0; i < kBirdCount; ++i) {
    Builder& b = birds_[i];
    b.fx = x_ + kLooks[i].fx;
    b.fy = y_ + kLooks[i].fy;
    b.bird.SetColour(i + 2);
    b.sx = static_cast<float>(RandomInt(x_ - 400, x_ + 400));
    b.sy = static_cast<float>(RandomInt(y_ - 800, y_ - 600));
    b.bird.ScaleX() = 0.3f;
    b.bird.ScaleY() = 0.3f;
    // Whole pixels, so a bird can stop just short of its place: from sx 200 to fx 432.4, dx is
    // -232 and progress 1 gives 432. dx is start minus place but dy is place minus start, which is
    // why PlaceFlying subtracts one and adds the other.
    b.dx = static_cast<int>(b.sx - b.fx);
    b.dy = static_cast<int>(b.fy - b.sy);
    if (flying) b.bird.SetAnimation(*flying);
  }
  if (flightTimer_ > 0) {
    flightProgress_ = 0;
    state_ = 1;
  } else {
    // Progress 1 is the formation, so a departure counts down from there towards the start points
    // just drawn, not the ones the birds came from.
    flightProgress_ = 1;
    state_ = 3;
  }
}

void K_BuilderFlock::PlaceFlying(float t) {
  for (Builder& b : birds_) {
    b.bird.ScreenX() = b.sx - static_cast<float>(b.dx) * t;
    b.bird.ScreenY() = b.sy + static_cast<float>(b.dy) * t;
  }
}

void K_BuilderFlock::FlyIn(float dt) {
  flightProgress_ = std::min(1.0f, flightProgress_ + kFlightRate * dt);
  PlaceFlying(flightProgress_);
  for (Builder& b : birds_) {
    float& sx = b.bird.ScaleX();
    // A dx below 0 means a start on the left and a flight to the right, which takes a negative
    // scale. FlyOff tests the opposite signs because the birds travel back.
    if ((b.dx < 0 && sx > 0) || (b.dx > 0 && sx < 0)) sx = -sx;
  }
  if (flightProgress_ < 1) return;
  state_ = 2;
  for (int i = 0; i < kBirdCount; ++i) {
    K_ChainBird& bird = birds_[i].bird;
    bird.SetColour(TEX_BIRDS);
    bird.SetAnimation(K_AnimationDesc(kLooks[i].first, kLooks[i].last, 10, 10, 0, 0));
    bird.ScaleX() = kLooks[i].scaleX;
    bird.ScaleY() = kLooks[i].scaleY;
  }
  walk_ = 0;
  walkDirection_ = 1;
  PlaySound(SND_BIRDS_BUILD);
  if (particles_) {
    particles_->Add(FX_BUILDING2, 4.0f, x_ + 32.4f, y_ + 23.4f);
    particles_->Add(FX_BUILDING2, 4.0f, x_, y_);
    particles_->Add(FX_BUILDING2, 4.0f, x_ + 19.8f, y_ + 33.0f);
  }
}

void K_BuilderFlock::Work(float dt) {
  for (int i = 0; i + 1 < kBirdCount; ++i) {
    birds_[i].bird.ScreenX() = x_ + kLooks[i].wx;
    birds_[i].bird.ScreenY() = y_ + kLooks[i].wy;
  }
  walk_ += static_cast<float>(walkDirection_) * dt * 50;
  // The direction is tested too, so that a bird past the end is not turned round again on the next
  // frame. The limit of 65 becomes 39 px to each side after the factor 0.6.
  if (walkDirection_ <= 0 && walk_ <= -65)
    walkDirection_ = 1;
  else if (walkDirection_ > 0 && walk_ >= 65)
    walkDirection_ = -1;
  K_ChainBird& walker = birds_[kBirdCount - 1].bird;
  walker.ScaleX() = -0.65f * 0.6f * static_cast<float>(walkDirection_);
  walker.ScreenX() = x_ + walk_ * 0.6f;
  walker.ScreenY() = y_ + 39;
}

void K_BuilderFlock::FlyOff(float dt) {
  flightProgress_ -= kFlightRate * dt;
  if (flightProgress_ <= 0) {
    flightProgress_ = 0;
    state_ = 4;
  }
  PlaceFlying(flightProgress_);
  for (Builder& b : birds_) {
    float& sx = b.bird.ScaleX();
    if ((b.dx > 0 && sx > 0) || (b.dx < 0 && sx < 0)) sx = -sx;
  }
}
