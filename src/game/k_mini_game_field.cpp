// What the variant draws around its chains: birds flying off, gems falling to the launcher,
// the score texts, the colour dust, the effects it drives itself and the decorations.
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "engine/k_object.h"
#include "engine/k_particle_list.h"
#include "engine/k_resource_ids.h"
#include "engine/k_text_object.h"
#include "engine/k_utils.h"
#include "game/k_chain_bird.h"
#include "game/k_floating_texts.h"
#include "game/k_launcher.h"
#include "game/k_mini_game.h"
#include "game/k_object_pools.h"

namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;
constexpr int kAnimMatched = 11;
constexpr int kAnimTakeOff = 12;
constexpr int kAnimKnockedFirst = 18;
constexpr int kAnimKnockedLast = 21;
constexpr int kAnimGemFirst = 28;
constexpr int kGemCounter = 8;
constexpr float kGravity = 300;
constexpr float kCatchReach = 40;
constexpr float kDustLife = 3.5f;
constexpr float kTrackedLife = 1.5f;
constexpr float kTextTarget = 0.4f;
constexpr int kCentredBothWays = 10;  // centred (2) and vertically middled (8)
constexpr int kSpareFont = 0;

}  // namespace

// A bird here has two phases: it stays in place until its matched or knocked animation is done,
// then flies off along a straight line. While paused it is still drawn but does not move.
void K_MiniGame::UpdateFlyingBirds(bool tick, float dt) {
  for (auto it = flyingBirds.begin(); it != flyingBirds.end();) {
    K_ChainBird* bird = *it;
    if (tick && !paused) bird->StepAnimation();
    const int anim = bird->GetAnimationId();
    bool gone = false;
    if (anim == kAnimMatched || (anim >= kAnimKnockedFirst && anim <= kAnimKnockedLast)) {
      if (bird->IsAnimationDone()) {
        // Takes off at a random angle; the angle rides in the second timer.
        SetBirdAnimation(bird, kAnimTakeOff, 1, 1);
        const int degrees = RandomInt(-45, 45);
        // Measured from straight up, positive to the right. At 45 degrees and speed 200 the bird
        // moves about 141 px right and 141 px up each second.
        bird->timer2 = float(degrees) * kDegToRad;
        bird->speed = float(RandomInt(160, 260));
        bird->ScaleX() = degrees >= 0 ? -0.5f : 0.5f;
      }
    } else if (!paused) {
      bird->x += bird->speed * std::sin(bird->timer2) * dt;
      bird->y -= bird->speed * std::cos(bird->timer2) * dt;
      // No test is needed for the right edge: within 45 degrees of vertical even the slowest bird,
      // at 160, rises about 113 px/s and so passes the top.
      gone = bird->y < 0 || bird->x < -50;
    }
    bird->ScreenX() = bird->x;
    bird->ScreenY() = bird->y;
    if (K_Emitter* e = bird->effect) {
      e->x = bird->x;
      e->y = bird->y;
    }
    if (gone) {
      ReleaseBird(bird);
      it = flyingBirds.erase(it);
      continue;
    }
    bird->Render();
    ++it;
  }
}

// For a gem, speed is the fall in px/s, flightSpeed the sideways pace and timer the sideways
// direction, which the walls set to 1 or -1.
void K_MiniGame::UpdateFallingGems(bool tick, float dt) {
  for (std::size_t i = 0; i < fallingGems.size();) {
    K_ChainBird* gem = fallingGems[i];
    if (!paused) {
      if (tick) {
        // Two steps per tick make gems animate at twice the pace of the other birds.
        gem->StepAnimation();
        gem->StepAnimation();
      }
      gem->speed += kGravity * dt;
      gem->x += float(gem->flightSpeed) * gem->timer * dt;
      gem->y += gem->speed * dt;
      // The direction is set, not negated, so a gem that is still past the edge in the next frame
      // keeps heading inwards.
      if (gem->x < 10) gem->timer = 1;
      if (gem->x > 790) gem->timer = -1;
    }
    gem->ScreenX() = gem->x;
    gem->ScreenY() = gem->y;
    if (K_Emitter* e = gem->effect) {
      e->x = gem->x;
      e->y = gem->y;
    }
    gem->Render();
    if (paused) {
      ++i;
      continue;
    }
    // Copied now because the gem goes back to the pool before its position is used for the text.
    const float x = gem->x;
    const float y = gem->y;
    // Animation 30 gives kind 2, which selects the effect one after FX_EGGE_CATCH_1.
    const int kind = gem->GetAnimationId() - kAnimGemFirst;
    if (PointDistance(x, y, launcher->GetX(), launcher->GetY()) <= kCatchReach) {
      // The effect is optional: if none is spawned, the catch still counts, sounds and shows its
      // text.
      if (K_Emitter* e = particles->Spawn(FX_EGGE_CATCH_1 - 1 + kind, EngineTime())) {
        e->x = x;
        e->y = y;
        AddTrackedEffect(e);
      }
      ReleaseBird(gem);
      // i stays as it is, since the next gem has moved into this place.
      fallingGems.erase(fallingGems.begin() + static_cast<long>(i));
      RaiseProgress(TimeFraction(), 1, 10, kGemCounter);
      PlaySound(SND_GEM);
      ShowText(100, x, y - 50);
    } else if (y > 650) {
      ReleaseBird(gem);
      fallingGems.erase(fallingGems.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

void K_MiniGame::ShowText(int value, float x, float y) {
  K_TextObject* text = TakeText(textPool, kSpareFont);
  char buffer[16];
  // The longest int takes 11 characters, so with the plus sign and the terminator 13 of the 16
  // bytes are used.
  std::snprintf(buffer, sizeof buffer, "+%d", value);
  text->SetText(buffer);
  text->SetAlign(kCentredBothWays);
  // The text starts invisible, at scale and alpha 0, and is driven from then on by
  // UpdateFloatingTexts. While it stays in activeTexts, FieldEmpty is false and the level cannot
  // complete.
  text->SetScale(0);
  text->SetAlpha(0);
  TextTargetScale(text) = kTextTarget;
  TextHoldTime(text) = 0;
  text->X() = x;
  text->Y() = y;
  activeTexts.push_back(text);
}

void K_MiniGame::UpdateTexts(float dt) {
  UpdateFloatingTexts(activeTexts, textPool, paused, dt, 0);
}

void K_MiniGame::UpdateDust(float t, float dt) {
  // Zero time stops the ageing during a pause, while the dust is still drawn.
  if (paused) dt = 0;
  for (std::size_t i = 0; i < dustEffects.size();) {
    K_Emitter* dust = dustEffects[i];
    dust->Update(t, dt);
    dust->Render();
    dust->data.age += dt;
    if (dust->data.age >= kDustLife) {
      particles->StopEmitter(dust);  // the list draws its fade
      dustEffects.erase(dustEffects.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

// For emitters spawned from particles that should appear above the rest of the field, since
// RunFrame draws this list last. The age restarts at 0 so that the full 1.5 seconds run from here.
void K_MiniGame::AddTrackedEffect(K_Emitter* emitter) {
  if (emitter == nullptr) return;
  emitter->active = 0;  // driven by this list until it is stopped
  emitter->data.age = 0;
  trackedEffects.push_back(emitter);
}

void K_MiniGame::UpdateTrackedEffects(float t, float dt) {
  if (paused) dt = 0;
  for (std::size_t i = 0; i < trackedEffects.size();) {
    K_Emitter* e = trackedEffects[i];
    e->Update(t, dt);
    e->Render();
    e->data.age += dt;
    if (e->data.age >= kTrackedLife) {
      // Stopped on the list that spawned it before the pointer is dropped here; it must not be
      // updated from trackedEffects after that.
      particles->StopEmitter(e);
      trackedEffects.erase(trackedEffects.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

void K_MiniGame::DrawDecorations(const std::vector<K_Object*>& layer) {
  // Drawn in the order of the level's records, so a later decoration covers an earlier one where
  // they overlap.
  for (K_Object* d : layer) d->Render();
}
