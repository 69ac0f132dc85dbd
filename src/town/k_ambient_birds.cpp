/*
 * Flies a small flock across the sky, lets birds flee from a nearby point, and drops a coin when
 * two of them meet. UpdateDraw is the per-frame entry: it moves and draws the birds, then the
 * coins, then ages the flee effects. Flee switches a bird to its fleeing state, and UpdateBird
 * returns it to normal flight when the fleeing animation has finished. Coins are borrowed from a
 * shared pool and go back there once faded, or in the destructor.
 */
#include "town/k_ambient_birds.h"

#include <cmath>

#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "engine/k_engine.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_user_profile.h"
#include "engine/k_utils.h"
#include "game/k_chain_bird.h"
#include "game/k_object_pools.h"

namespace {
constexpr int kFleeAnimation = 10;
constexpr int kFlyingAnimation = 12;
constexpr int kCoinAnimation = 46;
constexpr float kScareRadius = 8.0f;
constexpr float kMeetRadius = 15.0f;
constexpr float kFleeSpeed = 80.0f;
constexpr float kSkyBottom = 120.0f;
constexpr float kFrameStep = 0.033f;
constexpr float kPi = 3.14159265f;

int RandomInt(int a, int b) { return g_hge ? g_hge->Random_Int(a, b) : a; }
float RandomFloat(float a, float b) { return g_hge ? g_hge->Random_Float(a, b) : a; }
float Now() { return g_hge ? g_hge->Timer_GetTime() : 0.0f; }

// Works on a copy, so changing the loop count leaves the shared description as it was. Negative
// loops keep the shared count; an unknown id leaves the sprite's animation unchanged.
void SetShared(K_ObjectEx* sprite, int id, int loops) {
  const K_AnimationDesc* shared = LookupAnimation(id);
  if (!shared) return;
  K_AnimationDesc own = *shared;
  if (loops >= 0) own.maxLoops = loops;
  sprite->SetAnimation(own);
}
}  // namespace

K_AmbientBirds::K_AmbientBirds() : birds_(kBirdCount), effects_(new K_ParticleList) {
  for (int i = 0; i < kBirdCount; ++i) {
    Bird& b = birds_[static_cast<size_t>(i)];
    b.sprite = new K_ObjectEx(100, 100, 50, 50);
    b.sprite->SetTexture(TEX_BIRD1 + i);
    b.direction = RandomInt(1, 2) == 2 ? -1.0f : 1.0f;
    b.flying = 1;
    b.speed = RandomInt(50, 150);
    b.sprite->ScaleX() = -0.2f * b.direction;
    b.sprite->ScaleY() = 0.2f;
    // A start beyond -50 or 850 counts as having left the sky, so the first UpdateBird moves that
    // bird to -45 or 845 and gives it a pause of 10 to 50 s. This staggers the flock.
    b.sprite->X() = static_cast<float>(b.direction > 0 ? RandomInt(-100, -50) : RandomInt(850, 950));
    b.sprite->Y() = static_cast<float>(RandomInt(20, 120));
    b.pauseTimer = 0;
    SetShared(b.sprite, kFlyingAnimation, -1);
  }
}

K_AmbientBirds::~K_AmbientBirds() {
  // Emitters are stopped while effects_, which spawned them, still exists.
  for (FleeEffect& f : fleeEffects_) effects_->StopEmitter(f.emitter);
  fleeEffects_.clear();
  for (Bird& b : birds_) delete b.sprite;
  for (K_ChainBird* coin : coins_) ReturnBird(coin);
  delete effects_;
}

void K_AmbientBirds::Flee(float px, float py, bool silent) {
  for (Bird& b : birds_) {
    K_ObjectEx* s = b.sprite;
    if (PointDistance(px, py, s->X(), s->Y()) >= kScareRadius) continue;
    float dx = s->X() - px, dy = s->Y() - py;
    // A zero would make the division below 0/0. Only the signs are kept, so birds flee diagonally:
    // scared at (100, 100), a bird at (103, 98) gets (+1, -1).
    if (dx == 0) dx = 0.001f;
    if (dy == 0) dy = 0.001f;
    if (s->Y() > kSkyBottom) dy = -1;  // low birds always flee upwards
    b.fleeX = dx / std::fabs(dx);
    b.fleeY = dy / std::fabs(dy);
    SetShared(s, kFleeAnimation, 2);
    b.flying = -1;
    if (K_Emitter* e = effects_->Spawn(FX_SHMJAK1 + (s->GetTextureId() - 1), Now())) {
      e->SetScale(0.5f);
      // Divided by the emitter's scale, which also applies to its position: a bird at x 300 needs
      // 600 here.
      e->x = s->X() / 0.5f;
      e->y = s->Y() / 0.5f;
      fleeEffects_.push_back({e, 2.0f});
    }
    if (!silent && g_resources) g_resources->PlaySound(SND_HE, false);
  }
}

void K_AmbientBirds::DropCoin(float x, float y) {
  K_ChainBird* coin = TakeBird();
  coin->SetSize(50, 25, 25);
  coin->SetColour(TEX_MONEY);
  if (const K_AnimationDesc* a = LookupAnimation(kCoinAnimation)) coin->SetAnimation(*a);
  coin->ScreenX() = x;
  coin->ScreenY() = y - 10;
  coin->ScaleX() = 0.3f;
  coin->ScaleY() = 0.3f;
  // With the 150 per second added in UpdateDraw, the coin rises for about 0.67 s and 33 px before
  // it falls.
  coin->speed = -100;  // vertical speed, upwards first
  coins_.push_back(coin);
  // The score counts when the coin drops, not when it has faded.
  if (g_profile) g_profile->totalScore = AddCount(g_profile->totalScore, 1);
}

void K_AmbientBirds::UpdateBird(size_t i, float dt) {
  Bird& b = birds_[i];
  K_ObjectEx* s = b.sprite;
  if (s->X() > 850 || s->X() < -50) {
    if (s->X() > 850) {
      // Just inside the limit, or the test above would fire again each frame and restart the
      // pause.
      s->X() = 845;
      b.direction = -1;
    } else {
      s->X() = -45;
      b.direction = 1;
    }
    s->Rotation() = 25.0f * b.direction * kPi / 180.0f;
    s->Y() = static_cast<float>(RandomInt(20, 120));
    s->ScaleX() = -0.2f * b.direction;
    b.pauseTimer = RandomFloat(10, 50);
    b.speed = RandomInt(50, 150);
  }
  if (b.pauseTimer > 0) {
    b.pauseTimer -= dt;
    return;
  }
  if (b.flying > 0) {
    s->X() += static_cast<float>(b.speed) * b.direction * dt;
    // Meetings count only well inside the screen, so birds waiting at the edges drop no coins.
    if (s->X() <= 20 || s->X() >= 780) return;
    for (size_t j = 0; j < birds_.size(); ++j) {
      if (j == i) continue;
      K_ObjectEx* o = birds_[j].sprite;
      if (PointDistance(s->X(), s->Y(), o->X(), o->Y()) >= kMeetRadius) continue;
      const float sx = o->X() < s->X() ? -1.0f : 1.0f;
      const float sy = o->Y() < s->Y() ? -1.0f : 1.0f;
      DropCoin(s->X(), s->Y());
      const float ox = o->X(), oy = o->Y();
      // Each bird is scared from a point one pixel towards the other, so they part. With birds at
      // (300, 80) and (310, 85), the points are (301, 81) and (309, 84): the first flees up and
      // left, the second down and right.
      Flee(s->X() + sx, s->Y() + sy, true);
      Flee(ox - sx, oy - sy, true);
    }
    return;
  }
  if (s->GetAnimationId() != kFleeAnimation) return;
  s->X() += b.fleeX * kFleeSpeed * dt;
  // Fleeing downwards stops at 120, so birds stay in the sky band.
  s->Y() = std::min(kSkyBottom, s->Y() + b.fleeY * kFleeSpeed * dt);
  if (s->IsAnimationDone()) {
    b.flying = 1;
    SetShared(s, kFlyingAnimation, -1);
  }
}

void K_AmbientBirds::UpdateDraw(float dt) {
  frameTimer_ -= dt;
  // Decided once per call, so birds and coins change cells together about 30 times a second, while
  // movement uses dt on every call.
  const bool step = frameTimer_ <= 0;
  for (size_t i = 0; i < birds_.size(); ++i) {
    if (step) birds_[i].sprite->NextFrame();
    UpdateBird(i, dt);
    birds_[i].sprite->Render();
  }
  for (size_t i = 0; i < coins_.size();) {
    K_ChainBird* coin = coins_[i];
    coin->ScreenY() += coin->speed * dt;
    coin->speed += 150 * dt;
    if (step) coin->StepAnimation();
    coin->Rotation() += 100.0f * kPi / 180.0f * dt;
    coin->Render();
    if (coin->ScreenY() > 150) {
      const float before = coin->GetAlpha();
      coin->SetAlpha(before - 400 * dt);
      if (before <= 50) {
        // DropCoin doesn't set the alpha, so a coin must go back to the pool opaque or its next
        // use would start faint.
        coin->SetAlpha(255);
        coins_.erase(coins_.begin() + static_cast<long>(i));
        ReturnBird(coin);
        continue;
      }
    }
    ++i;
  }
  if (step) frameTimer_ = kFrameStep;
  for (size_t i = 0; i < fleeEffects_.size();) {
    fleeEffects_[i].lifetime -= dt;
    if (fleeEffects_[i].lifetime <= 0) {
      effects_->StopEmitter(fleeEffects_[i].emitter);
      fleeEffects_.erase(fleeEffects_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  effects_->Update(Now(), dt);
}
