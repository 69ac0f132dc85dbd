/*
 * Runs the large bird's poses, its sideways lean and its tremble, then draws it. Place turns the
 * current offsets into a screen position and sets the facing that Slide reads; Update advances the
 * timers and renders, so an offset changed there shows after the next Place. Mood picks the
 * direction of the lean and the next state, while kStates says which frames a state plays and for
 * how long.
 */
#include "game/k_big_bird.h"

#include <cmath>

#include "engine/k_engine.h"

namespace {

constexpr float kSize = 150;
constexpr float kScale = 0.85f;
constexpr float kLift = 24;
constexpr float kSlideReach = 50;
constexpr float kSlideSpeed = 350;  // px/s
constexpr float kTrembleReach = 2;
constexpr float kTrembleSpeed = 40;
constexpr int kAnxiousTremble = 7;
constexpr int kAnxiousPose = 8;
constexpr int kCalmAnimation = 2;

// The last frame is exclusive when it differs from the first: {1, 5} plays 1, 2, 3, 4. With both
// equal the one frame is held, and each step counts as a repeat.
struct StateRow {
  int first, last, minRepeats, maxRepeats;
};
constexpr StateRow kStates[] = {
    {0, 0, 45, 75},    // calm idle
    {9, 9, 75, 115},   // anxious
    {1, 5, 3, 7},      // calm animation: frames 1 to 4
    {5, 5, 15, 25},    // calm poses
    {6, 6, 15, 25},
    {7, 7, 15, 25},
    {8, 8, 15, 25},
    {9, 9, 25, 30},    // anxious, trembling
    {11, 11, 1, 2},    // anxious pose
};
constexpr int kStateCount = sizeof(kStates) / sizeof(kStates[0]);

// Without the engine the result is the low bound, which keeps the bird's choices predictable.
int RandomInt(int low, int high) {
  if (g_hge == nullptr || high <= low) return low;
  return g_hge->Random_Int(low, high);
}

// Moves v towards target by step without passing it.
float Approach(float v, float target, float step) {
  if (v < target) return std::fmin(v + step, target);
  return std::fmax(v - step, target);
}

}  // namespace

K_BigBird::K_BigBird() : sprite(kSize, kSize) {}

void K_BigBird::Reset(float /*unused*/) {
  frameTimer = 0;
  out = true;
  slide = 0;
  peekTimer = static_cast<float>(RandomInt(15, 35));
  variant = RandomInt(0, 2);
  textureId = 3 + variant;  // TEX_BIRD3..TEX_BIRD5 carry the large bird's strip
  sprite.SetTexture(textureId);
  lift = kLift;
  SetState(0);
}

void K_BigBird::SetState(int s) {
  // An unknown state is ignored and the current one goes on.
  if (s < 0 || s >= kStateCount) return;
  state = s;
  const StateRow& row = kStates[s];
  firstFrame = row.first;
  lastFrame = row.last;
  frame = firstFrame;
  repeatsLeft = RandomInt(row.minRepeats, row.maxRepeats);
  ShowFrame();
}

void K_BigBird::ShowFrame() {
  const int f = frame > 11 ? frame - 12 : frame;
  // The strip has six frames per row: frame 9 is column 3 of row 1, so its corner is at 451, 850.
  sprite.SetTextureRect(kSize * static_cast<float>(f % 6) + 1,
                        kSize * static_cast<float>(f / 6) + 700, kSize, kSize);
}

void K_BigBird::Place(float x, float y, float cageScale, float offsetX, float offsetY,
                      float zoom) {
  sprite.SetPosition((slide + x) * zoom + offsetX, (tremble + y + lift) * zoom + offsetY);
  // The negative width scale mirrors the bird against the cage; the height uses the absolute value
  // so that it stays upright.
  sprite.SetScale(-cageScale * kScale * zoom, std::fabs(cageScale) * kScale * zoom);
  facing = static_cast<int>(-cageScale);
}

void K_BigBird::Update(float dt, bool paused) {
  Think(dt, paused);
  sprite.Render();
}

void K_BigBird::Think(float dt, bool paused) {
  if (paused) return;
  StepFrame(dt);
  if (mood == 0) {
    peekTimer -= dt;
    if (peekTimer <= 0) {
      out = !out;
      // Calm, it stays out for 15 to 35 seconds and in for 5 to 15.
      peekTimer = static_cast<float>(out ? RandomInt(15, 35) : RandomInt(5, 15));
    }
    Slide(dt, out);
  } else if (mood == 1 || mood == 2) {
    Slide(dt, false);
    if (state == kAnxiousTremble) {
      tremble = Approach(tremble, trembleUp ? kTrembleReach : -kTrembleReach,
                         kTrembleSpeed * dt);
      // Approach stops exactly on the limit, so these tests turn the movement round at both ends.
      if (tremble <= -kTrembleReach) trembleUp = true;
      if (tremble >= kTrembleReach) trembleUp = false;
    }
  }
}

void K_BigBird::Slide(float dt, bool leanOut) {
  float target = 0;
  if (leanOut) target = facing < 0 ? -kSlideReach : kSlideReach;
  slide = Approach(slide, target, kSlideSpeed * dt);
}

// Advances at most one frame per call, however long dt is. When the repeats run out, an idle state
// (0 or 1) leads to a random pose of the current mood, and a pose leads back to that mood's idle,
// so a mood change waits for the repeats to end.
void K_BigBird::StepFrame(float dt) {
  frameTimer -= dt;
  if (frameTimer > 0) return;
  ++frame;
  if (frame >= lastFrame) {
    frame = firstFrame;
    --repeatsLeft;
  }
  if (repeatsLeft <= 0) {
    const bool anxious = mood != 0;
    int next = 0;
    if (state == 0 || state == 1) {
      next = anxious ? RandomInt(kAnxiousTremble, kAnxiousPose) : RandomInt(2, 6);
    } else {
      next = anxious ? 1 : 0;
    }
    SetState(next);
  }
  ShowFrame();
  frameTimer = state == kCalmAnimation ? 0.1f : (state == kAnxiousPose ? 0.35f : 0.05f);
}
