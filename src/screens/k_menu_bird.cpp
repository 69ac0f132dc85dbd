/*
 * Drives the bird as a cycle of waiting, flying and perching, moved on by one Update per frame. A
 * flight is a straight line from the current position, and the sign of Y tells both where it
 * should go and, at its end, which state follows. Inside the perched state a second, slower chain
 * runs: idle, fidget and idle again, or after a click walk step, burst and pose. stateTimer ends a
 * stay or a wait, idleTimer holds back the next fidget, and frameTimer paces the pictures.
 */
#include "screens/k_menu_bird.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/k_animation_table.h"
#include "engine/k_effect_ids.h"
#include "engine/k_engine.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_utils.h"

namespace {

constexpr float kPerchX = 334, kPerchY = 58;  // on the logo
constexpr float kOffScreenY = -100;
constexpr float kFlightRate = 0.7f;  // a flight takes 1/0.7 s whatever its length
constexpr float kTiltRadians = 15.0f * std::numbers::pi_v<float> / 180.0f;
constexpr float kWalkSpeed = 2.0f;
constexpr float kClickRadius = 30;
constexpr float kLeaveAfterClick = 0.7f;
// Added to a texture id it gives the effect of the same place in its row, TEX_BIRD1 + 2 giving
// FX_SHMJAK1 + 2, so both id rows must keep the same order without gaps.
constexpr int kEffectForTexture = int(FX_SHMJAK1) - int(TEX_BIRD1);  // the burst of the bird's colour

int RandomInt(int low, int high) { return g_hge ? g_hge->Random_Int(low, high) : low; }

}  // namespace

K_MenuBird::K_MenuBird() : K_ObjectEx(100, 100, 50, 50) {
  ScaleX() = 0.5f;
  ScaleY() = 0.5f;
  // A Y that is not above 0 makes the first flight an inward one.
  SetPosition(-100, -100);
}

void K_MenuBird::Animate(int animationId, int loops) {
  // A copy, so the loop count set here does not change the shared row.
  K_AnimationDesc desc = SharedAnimationRow(animationId);
  desc.maxLoops = loops;
  SetAnimation(desc);
}

void K_MenuBird::StartFlight() {
  state = kFlying;
  float targetX = kPerchX, targetY = kPerchY;
  if (Y() > 0) {  // perched: off to somewhere above the screen
    targetX = float(RandomInt(-100, 900));
    targetY = kOffScreenY;
  } else {  // in from where it vanished, in a new colour
    SetTexture(RandomInt(TEX_BIRD1, TEX_BIRD8));
  }
  startX = X();
  startY = Y();
  deltaX = targetX - startX;
  deltaY = targetY - startY;
  flightProgress = 0;
  // The sheet faces left; a flight to the right mirrors it.
  ScaleX() = deltaX < 0 ? 0.5f : -0.5f;
  Rotation() = deltaX < 0 ? -kTiltRadians : kTiltRadians;
  Animate(kFlight, SharedAnimationRow(kFlight).maxLoops);
}

void K_MenuBird::Update(float dt) {
  switch (state) {
    case kWaiting:
      stateTimer -= dt;
      if (stateTimer > 0) return;  // off screen: nothing to draw
      StartFlight();
      break;
    case kFlying:
      flightProgress += kFlightRate * dt;
      if (flightProgress >= 1) {
        // Clamped so that the bird lands exactly on its target: 0.98 + 0.7 * 0.05 = 1.015 would
        // carry it past.
        flightProgress = 1;
        Rotation() = 0;
        Animate(kIdle, SharedAnimationRow(kIdle).maxLoops);
        idleTimer = 5;
      }
      SetPosition(startX + deltaX * flightProgress, startY + deltaY * flightProgress);
      if (flightProgress >= 1) {
        stateTimer = float(RandomInt(10, 30));
        // Reads the position just set: a flight in ends at Y 58 and perches, a flight out ends at
        // -100 and waits 10 to 30 s.
        state = Y() > 0 ? kPerched : kWaiting;
      }
      break;
    case kPerched:
      if (GetAnimationId() == kWalkStep)
        SetPosition(X() + kWalkSpeed * dt * walkDirection, Y() - kWalkSpeed * dt);
      stateTimer -= dt;
      if (stateTimer <= 0) state = kWaiting;  // the next frame starts the flight off
      if (idleTimer > 0) idleTimer -= dt;
      break;
  }
  frameTimer -= dt;
  bool advanced = false;
  if (frameTimer <= 0) {
    NextFrame();
    const int id = GetAnimationId();
    frameTimer = (id == 4 || id == 6) ? 0.2f : 0.035f;
    advanced = true;
  }
  Render();
  // Asked only on a frame that has just advanced, and not before the idle pause is over.
  if (advanced && idleTimer <= 0 && state == kPerched) PickNextAnimation();
  particles.Update(g_hge ? g_hge->Timer_GetTime() : 0.0f, dt);
}

void K_MenuBird::PickNextAnimation() {
  if (!IsAnimationDone()) return;
  switch (GetAnimationId()) {
    case kIdle:
      Animate(RandomInt(3, 6), RandomInt(1, 2));
      break;
    case kWalkStep:
      if (K_Emitter* burst = particles.Spawn(GetTextureId() + kEffectForTexture,
                                             g_hge ? g_hge->Timer_GetTime() : 0.0f)) {
        burst->SetScale(2);
        // At scale 2 the position is doubled, so it is halved first: X 334 is stored as 167 and
        // drawn at 334.
        burst->x = X() / 2;  // the emitter's scale applies to its position too
        burst->y = Y() / 2;
        burst->z = 0;
      }
      // So many loops keep the pose up until the flight off replaces it.
      Animate(RandomInt(kFirstPose, kFirstPose + 3), 1000);
      break;
    default:
      idleTimer = float(RandomInt(3, 5));
      Animate(kIdle, SharedAnimationRow(kIdle).maxLoops);
      break;
  }
}

void K_MenuBird::OnMouseDown(float px, float py) {
  const int id = GetAnimationId();
  // A bird in flight or already striking a pose ignores clicks.
  if (PointDistance(X(), Y(), px, py) > kClickRadius || id == kFlight || id >= kFirstPose) return;
  particles.Clear();
  idleTimer = 0;
  // The minimum lets a click shorten the stay but never extend it: 12 s left becomes 0.7 s, 0.3 s
  // stays 0.3 s.
  stateTimer = std::min(stateTimer, kLeaveAfterClick);
  if (g_resources) g_resources->PlaySound(SND_HE, false);
  Animate(kWalkStep, 1);
  walkDirection = px > X() ? -1.0f : 1.0f;  // a step away from the click
}
