// The shot's flight, its exits (off the top, knocked away by a blocked cell), the photo moment
// of the winning shot, and the dying list of birds flying off.
#include <cmath>

#include "engine/k_app_state.h"
#include "engine/k_effect_ids.h"
#include "engine/k_particle_list.h"
#include "engine/k_photo_state.h"
#include "engine/k_resource_ids.h"
#include "game/k_chain_bird.h"
#include "game/k_object_pools.h"
#include "game/k_game.h"

namespace {

// Moves the shot up the field and decides each frame whether it flies on, leaves or poses for the
// photo. MoveShot changes the position, while UpdateShot draws the shot, tests its exits and steps
// it from the cue animation through a pose back to flight. A shot that leaves goes back to the
// pool or, when knocked away, into the dying list, which UpdateFlyingBirds animates and empties.
// The photo is arranged through global flags and values shared with the application's drawing.
constexpr float kDegToRad = 3.14159265f / 180.0f;
constexpr int kBlocked = 2;
constexpr int kAnimFlying = 8;
constexpr int kAnimPhotoCue = 10;
constexpr int kAnimMatched = 11;
constexpr int kAnimTakeOff = 12;
constexpr int kAnimKnockedFirst = 18;
constexpr int kAnimKnockedLast = 21;
constexpr int kFirstSpecialKind = 10001;

// Must run before the shot is released or knocked away, because knocking replaces the animation
// copied here.
void RememberPhoto(K_ChainBird* bird) {
  g_photoTexture = bird->GetKind();
  g_photoAnim = bird->GetAnimationId();
  g_photoRotation = bird->Rotation();
}

}  // namespace

// Cells are 20 pixels wide and high: a shot at (410, 95) reads column 20, row 4. Without a shot
// the answer is 0.
int K_Game::CellUnderShot() const {
  if (shot == nullptr) return 0;
  return cellGrid.Get(static_cast<int>(shot->x / 20), static_cast<int>(shot->y / 20));
}

void K_Game::MoveShot(float dt) {
  if (shot == nullptr) return;
  if (shot->GetAnimationId() >= kPhotoPoseFirst) {
    shot->Rotation() -= 0.04f * kDegToRad;  // the pose tilts slowly and stands
    return;
  }
  // Keeps the height from before this step, so timer and y together span the distance just flown.
  shot->timer = shot->y;
  shot->Rotation() = 0;
  // From a slowMotion of 1.1 upwards the shot's own speed is ignored for a fixed 300.
  const float speed = slowMotion >= 1.1f ? 300.0f : static_cast<float>(shot->flightSpeed);
  shot->y -= speed * dt;
}

// Hands the shot over to the dying list, which releases it later. The caller must therefore clear
// its pointer without releasing the bird itself.
void K_Game::KnockShotAway() {
  const float t = EngineTime();
  SetBirdAnimation(shot, RandomInt(kAnimKnockedFirst, kAnimKnockedLast), 10, 1);
  dyingList.push_back(shot);
  if (shot->effect != nullptr) particles->StopEmitter(shot->effect);
  shot->effect = particles->Spawn(FX_STAR, t);
  if (K_Emitter* e = shot->effect) {
    e->x = shot->ScreenX();
    e->y = shot->ScreenY();
  }
  // The puff is scaled 2.5 by its emitter, so it is placed at a 2.5th of the spot.
  if (K_Emitter* puff = particles->Spawn(FX_SHMJAK1 + EffectColour(shot->GetKind()) - 1, t)) {
    puff->SetScale(2.5f);
    // A shot at x 400 gives 160, which the scale brings back to 400.
    puff->x = shot->x / 2.5f;
    puff->y = shot->y / 2.5f;
    AddTimedEffect(puff);
  }
  PlaySound(RandomInt(SND_BUM01, SND_BUM03));
}

void K_Game::UpdateShot(bool tick, float dt) {
  if (shot == nullptr) return;
  const float t = EngineTime();
  if (K_Emitter* e = shot->effect) {
    // During a pose the emitter keeps the spot it was given when the pose began.
    if (shot->GetAnimationId() < kPhotoPoseFirst) {
      e->x = shot->x;
      e->y = shot->y;
    }
    e->Update(t, dt * slowMotion);
    e->Render();
  }

  if (!paused && shot->inFlight) {
    shot->ScreenY() = shot->y * zoom + cameraY;
    shot->ScaleX() = zoom * shot->scale;
    shot->ScaleY() = zoom * shot->scale;
    if (tick) shot->StepAnimation();
    const bool blocked = CellUnderShot() == kBlocked;
    const bool offTop = shot->y < -50;
    if (offTop || blocked) {
      const bool cannonball = shot->GetFrame() == kCannonballFrame;
      bool gone = false;
      RememberPhoto(shot);
      // Blocked is tested first, so an ordinary shot that is both blocked and off the top is
      // knocked away, not released.
      if (!cannonball && blocked) {
        KnockShotAway();
        gone = true;
      } else if (!cannonball || offTop) {
        ReleaseBird(shot);
        gone = true;
      }
      // A cannonball in a blocked cell flies on.
      g_snapshotTaken = false;
      g_snapshotRequested = false;
      if (gone) {
        shot = nullptr;
        // The early return matters: everything below uses the shot, which is gone by now.
        NextLauncherColour();
        return;
      }
    }
  }

  // While a snapshot is requested the shot is left out of the normal drawing.
  if (!g_snapshotRequested) shot->Render();

  const int anim = shot->GetAnimationId();
  // With maxLoops 10 the request is made at loop 8. It repeats on later frames of that loop until
  // g_snapshotTaken is set.
  if (anim >= kPhotoPoseFirst && shot->GetLoopCount() == shot->GetAnimation()->maxLoops - 2 &&
      !g_snapshotTaken) {
    // The application draws the next frame into the photo target.
    g_photoX = shot->x;
    g_photoY = shot->y;
    g_snapshotRequested = true;
    RememberPhoto(shot);
  }

  if (shot->IsAnimationDone()) {
    if (anim >= kPhotoPoseFirst) {
      shot->scale = 0.5f;
      // Leaving the pose animation lets MoveShot move the shot upwards again.
      SetBirdAnimation(shot, kAnimFlying, 1, 1);
      if (shot->effect != nullptr) {
        particles->StopEmitter(shot->effect);
        shot->effect = nullptr;
      }
      PhotoCardStart(1);
    } else if (anim == kAnimPhotoCue) {
      // The pose plays its table loops; the photo is taken two loops before its end.
      if (const K_AnimationDesc* pose =
              LookupAnimation(RandomInt(kPhotoPoseFirst, kPhotoPoseFirst + 2))) {
        shot->SetAnimation(*pose);
      }
      if (shot->effect != nullptr) particles->StopEmitter(shot->effect);
      shot->effect = particles->Spawn(FX_FOTO_STARS, t);
      if (K_Emitter* e = shot->effect) {
        e->x = shot->x;
        e->y = shot->y;
        e->SetFadeTime(10);
        e->active = 0;  // moved and drawn with the shot
      }
    }
  }
}

// Birds here first play their matched or knocked animation on the spot, then take off and are
// released outside the field. Kinds from 10001 up never take off and go when their animation ends.
void K_Game::UpdateFlyingBirds(bool tick, float dt) {
  bool releasedFlyer = false;
  bool releasedSpecial = false;
  for (auto it = dyingList.begin(); it != dyingList.end();) {
    K_ChainBird* bird = *it;
    if (tick && !paused) bird->StepAnimation();
    const float sx = bird->scale * zoom;
    // The sign of ScaleX is the way the bird faces, so only the size is refreshed.
    bird->ScaleX() = bird->ScaleX() < 0 ? -sx : sx;
    bird->ScaleY() = sx;
    const bool special = bird->GetKind() >= kFirstSpecialKind;
    const bool done = bird->IsAnimationDone();
    if (!special || !done) bird->Render();

    bool remove = false;
    if (!special) {
      const int anim = bird->GetAnimationId();
      const bool lastPose =
          anim == kAnimMatched || (anim >= kAnimKnockedFirst && anim <= kAnimKnockedLast);
      if (lastPose) {
        if (done) {
          // Takes off at a random angle; the flight angle rides in the second timer.
          SetBirdAnimation(bird, kAnimTakeOff, 1, 1);
          const float a = RandomFloat(-45, 45) * kDegToRad;
          bird->timer2 = a;
          bird->speed = RandomFloat(160, 260);
          bird->ScaleX() = a < 0 ? 0.5f : -0.5f;  // only its sign is kept
        }
      } else if (!paused) {
        const float a = bird->timer2;
        // Angle 0 is straight up. At speed 200 and 30 degrees a bird moves 100 right and about 173
        // up per second.
        bird->x += bird->speed * std::sin(a) * dt;
        bird->y -= bird->speed * std::cos(a) * dt;
        bird->ScreenX() = bird->x * zoom + cameraX;
        bird->ScreenY() = bird->y * zoom + cameraY;
        // At most one flyer is released per call; others wait for later frames. Angles within 45
        // degrees always climb, so a bird leaving to the right still ends above y 0.
        if (!releasedFlyer && (bird->y < 0 || bird->y > 850 || bird->x < -50)) {
          releasedFlyer = true;
          remove = true;
        }
      }
    } else {
      bird->ScreenX() = bird->x * zoom + cameraX;
      bird->ScreenY() = bird->y * zoom + cameraY;
      // Finished specials also go one per call, and are no longer drawn while they wait.
      if (done && !releasedSpecial) {
        releasedSpecial = true;
        remove = true;
      }
    }
    if (K_Emitter* e = bird->effect) {
      e->x = bird->ScreenX();
      e->y = bird->ScreenY();
    }
    if (remove) {
      ReleaseBird(bird);
      // erase already yields the next bird, so the iterator advances only when nothing was
      // removed.
      it = dyingList.erase(it);
    } else {
      ++it;
    }
  }
}
