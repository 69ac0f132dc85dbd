// One frame of the variant: the clock and its events, the draw order, the chains walking
// their paths, new runs entering, and the shot's flight straight up.
#include <cmath>
#include <cstddef>

#include "engine/k_bezier_path.h"
#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "engine/k_engine.h"
#include "engine/k_object.h"
#include "engine/k_particle_list.h"
#include "engine/k_resource_ids.h"
#include "engine/k_utils.h"
#include "game/k_chain_bird.h"
#include "game/k_game_event.h"
#include "game/k_game_globals.h"
#include "game/k_launcher.h"
#include "game/k_mini_game.h"
#include "game/k_object_pools.h"

namespace {

constexpr float kTickTime = 0.04f;
constexpr float kSpacing = 40;
// Slightly more than kSpacing, so that birds standing 40 apart count as touching despite small
// rounding differences.
constexpr float kPushReach = 42;
constexpr float kHitReach = 35;
constexpr int kBlocked = 2;
constexpr int kAnimWalking = 1;
constexpr int kAnimLanding = 10;
constexpr int kAnimKnockedFirst = 18;
constexpr int kAnimKnockedLast = 21;
constexpr int kBombKind = 66;

}  // namespace

// The clock runs first, then each part is moved and drawn in one go, so the order of the calls is
// also the drawing order from back to front. UpdateChains comes before UpdateShot, so a hit is
// tested against the position the shot reached in the previous frame.
void K_MiniGame::RunFrame() {
  const float dt = g_hge != nullptr ? g_hge->Timer_GetDelta() : 0.0f;
  const float t = EngineTime();
  bool tick = false;

  if (!paused) {
    AddLevelPlayTime(dt);
    if (startDelay > 0) {
      startDelay -= dt;
      // Reached once per load, in the frame where the delay crosses zero; SpawnBirds lets birds in
      // from that same frame.
      if (startDelay <= 0) {
        PlaySound(SND_BIRDS_WALK);
        RaiseEvent(MSG_PLAY_STARTED);
      }
    }
    tickTimer += dt;
    if (tickTimer >= kTickTime) {
      // Set to zero rather than reduced, so a long frame gives a single tick: 0.1 s steps the
      // animations once, not twice.
      tickTimer = 0;
      tick = true;
    }
    timeLeft -= dt;
    // SpawnBirds stops at the same moment timeLeft drops below zero, so the remaining birds walk
    // off or are matched and the field empties.
    if (timeLeft < 0 && FieldEmpty()) {
      RaiseEvent(MSG_LEVEL_COMPLETE);
    } else {
      RaiseProgress(TimeFraction(), 0, 0, 0);
    }
  }

  background->Render();
  DrawDecorations(decorationsBehind);
  UpdateDust(t, dt);
  UpdateChains(tick, dt);
  DrawDecorations(decorationsFront);
  if (paused) {
    particles->Update(0, 0);
  } else {
    particles->Update(t, dt);
  }
  UpdateFlyingBirds(tick, dt);
  UpdateShot(tick, dt);
  UpdateFallingGems(tick, dt);
  launcher->Render();
  UpdateTexts(dt);
  UpdateTrackedEffects(t, dt);
}

// Only the base is multiplied for pushed birds. With a base of 70, chain 2 walks at 70 + 46.7 =
// 116.7 and its pushed birds at 280 + 46.7 = 326.7.
float K_MiniGame::ChainSpeed(std::size_t chainIndex, bool pushed) const {
  // Each later chain runs a third of the base speed faster than the one before.
  return (pushed ? 4 : 1) * chainSpeed + float(chainIndex) * chainSpeed / 3;
}

// Chooses the animation only; its frames are advanced in UpdateChain's drawing loop. A landing is
// allowed to finish, and anything else is turned back to walking.
void K_MiniGame::StepBirdAnimation(K_ChainBird* bird) {
  const int anim = bird->GetAnimationId();
  if (anim != kAnimWalking && anim != kAnimLanding) {
    SetBirdAnimation(bird, kAnimWalking, 1, 1);
  } else if (anim == kAnimLanding && bird->IsAnimationDone()) {
    SetBirdAnimation(bird, kAnimWalking, 1, 1);
  }
}

void K_MiniGame::UpdateChains(bool tick, float dt) {
  for (std::size_t q = 0; q < chains.size(); ++q) UpdateChain(q, tick, dt);
  SpawnBirds();
}

// Goes from head to tail, moving each bird and noting a hit or a finished landing. Both are acted
// on only after the loops, because OnShotHit and ResolveMatch may change the chain being walked.
void K_MiniGame::UpdateChain(std::size_t q, bool tick, float dt) {
  std::vector<K_ChainBird*>& c = chains[q];
  const K_BezierPath* path = paths[q];
  const int pointCount = path->GetCount();
  // Kept by bird, not by index: birds leaving the chain in this pass shift the indexes.
  K_ChainBird* hit = nullptr;
  K_ChainBird* landed = nullptr;

  for (std::size_t r = 0; r < c.size();) {
    K_ChainBird* bird = c[r];
    if (!paused) {
      StepBirdAnimation(bird);
      bird->pathPosition += dt * ChainSpeed(q, bird->state != 0);
    }
    // Positions count path points, with the fraction interpolated: 12.25 lies a quarter of the way
    // from point 12 to point 13.
    const int i = static_cast<int>(std::trunc(bird->pathPosition));
    const float f = bird->pathPosition - float(i);
    const K_Point p0 = path->GetPoint(i);
    const K_Point p1 = path->GetPoint(i + 1);
    const K_Point point(p0.x + (p1.x - p0.x) * f, p0.y + (p1.y - p0.y) * f);
    bird->ScaleX() = p0.x < p1.x ? -0.5f : 0.5f;  // facing right is a negative scale
    bird->ScaleY() = 0.5f;

    if (!bird->landing) {
      bird->x = point.x;
      bird->y = point.y;
    } else if (!paused) {
      // A shot just inserted slides up and across onto its place, then its run is tested.
      const float step = 3 * ChainSpeed(q, false) * dt;
      bird->y -= step;
      if (bird->y < point.y) bird->y = point.y;
      if (bird->x < point.x) {
        bird->x = std::fmin(bird->x + step, point.x);
      } else if (bird->x > point.x) {
        bird->x = std::fmax(bird->x - step, point.x);
      }
      // The exact comparison works because the clamps above assign the point's own coordinates on
      // arrival.
      if (bird->x == point.x && bird->y == point.y) {
        bird->landing = false;
        landed = bird;
      }
    }
    bird->ScreenX() = bird->x;
    bird->ScreenY() = bird->y;
    if (K_Emitter* e = bird->effect) {
      e->x = bird->x;
      e->y = bird->y;
    }

    // The first bird within reach, counted from the head, takes the hit, even if a later one is
    // nearer.
    if (!paused && hit == nullptr && shot != nullptr && shot->inFlight) {
      const int cell = cellGrid.Get(int(shot->x / 20), int(shot->y / 20));
      // The shot must be in an open cell and below the bird, so birds cannot be hit while the shot
      // is in a blocked or hidden cell. A shot at (410, 333) is tested in cell (20, 16).
      if (cell == 0 && shot->y > bird->y &&
          PointDistance(bird->x, bird->y, shot->x, shot->y) <= kHitReach) {
        hit = bird;
      }
    }

    if (!paused && r > 0) {
      const K_ChainBird* ahead = c[r - 1];
      const float d = PathDistance(bird, ahead);
      // Where two neighbours differ in state and the gap is 40 up to 80, the bird ahead takes over
      // this one's state and direction. The advance is zero or negative: a gap of 46 moves the
      // bird ahead back by 6.
      if (bird->state != ahead->state && d >= kSpacing && d < 2 * kSpacing) {
        PushChain(int(q), int(r) - 1, bird->state, bird->direction, kSpacing - d);
      }
    }

    if (!paused && bird->pathPosition >= float(pointCount)) {
      // Off the end of its path: gone, and it costs nothing.
      if (hit == bird) hit = nullptr;
      // A bird about to go back to the pool must not be resolved after the loop.
      if (landed == bird) landed = nullptr;
      ReleaseBird(bird);
      c.erase(c.begin() + static_cast<long>(r));
      continue;
    }
    ++r;
  }

  // Drawn tail first, so that birds further along stand in front.
  for (std::size_t r = c.size(); r-- > 0;) {
    K_ChainBird* bird = c[r];
    // No pause test is needed, as RunFrame never sets tick while paused.
    if (tick) bird->StepAnimation();
    bird->Render();
  }

  auto indexOf = [&c](const K_ChainBird* bird) {
    for (std::size_t r = 0; r < c.size(); ++r)
      if (c[r] == bird) return int(r);
    return -1;
  };
  if (hit != nullptr) OnShotHit(int(q), indexOf(hit));
  if (landed != nullptr) {
    // Looked up only after OnShotHit, which may have shifted the indexes or taken the bird out; -1
    // then skips the match test.
    const int k = indexOf(landed);
    if (k >= 0) ResolveMatch(int(q), k);
  }
}

// Walks from index towards the head and gives each bird the same advance, so the spacing inside
// the group is kept. The gap is measured after the move: 35 carries the push on, 45 ends it. An
// index outside the chain does nothing.
void K_MiniGame::PushChain(int chainIndex, int index, int state, int direction, float advance) {
  if (chainIndex < 0 || std::size_t(chainIndex) >= chains.size()) return;
  std::vector<K_ChainBird*>& c = chains[std::size_t(chainIndex)];
  for (int i = index; i >= 0 && std::size_t(i) < c.size(); --i) {
    K_ChainBird* bird = c[std::size_t(i)];
    bird->state = state;
    bird->direction = direction;
    bird->pathPosition += advance;
    if (i == 0 || PathDistance(bird, c[std::size_t(i) - 1]) > kPushReach) break;
  }
}

// Adds at most one bird per chain and frame. A run is birds of one colour 40 apart; when its
// counter reaches 0 the chain waits until the tail is past a third of the path, then starts
// another.
void K_MiniGame::SpawnBirds() {
  if (startDelay > 0 || timeLeft < 0) return;
  for (std::size_t q = 0; q < chains.size(); ++q) {
    std::vector<K_ChainBird*>& c = chains[q];
    int colour = 0;
    float offset = 0;
    if (c.empty()) {
      colour = DrawBagColour();
    } else {
      const K_ChainBird* tail = c.back();
      const float third = float(paths[q]->GetCount()) / 3;
      if (runCounters[q] == 0 && tail->pathPosition < third) continue;
      // On a path of 600 points, a tail beyond 200 gets a new run length of 2 to 5.
      if (tail->pathPosition > third) runCounters[q] = RandomInt(2, 5);
      if (tail->pathPosition < kSpacing) continue;
      colour = tail->GetKind();
      // Keeps the spacing exact whatever the frame rate: with the tail at 43 the new bird enters
      // at 3, not at 0.
      offset = tail->pathPosition - kSpacing;
      if (offset > kSpacing) {
        // The last run has gone a third of the way: a new one starts at the path's start.
        offset = 0;
        colour = RandomLevelColour();
      }
    }
    if (colour <= 0) continue;  // a level without colours
    // Held at 0, since the wait above tests for exactly that value.
    if (runCounters[q] > 0) --runCounters[q];
    // Birds come from a pool, so the fields the chain relies on are set anew.
    K_ChainBird* bird = TakeBird();
    bird->SetColour(colour);
    SetBirdAnimation(bird, kAnimWalking, 1, 1);
    bird->pathPosition = offset;
    bird->flightSpeed = 0;
    bird->direction = 1;
    bird->landing = false;
    bird->state = 0;
    bird->strikeMark = int(q);  // the chain the bird walks in
    bird->scale = 0.5f;
    bird->y = -100;
    bird->ScreenY() = -100;  // off screen until its first move
    // New birds join at the back, which keeps index 0 the head that PushChain works towards.
    c.push_back(bird);
  }
}

// Hands the shot over to flyingBirds, where it plays the knocked animation in place and then takes
// off. The caller must clear shot afterwards, or two owners would hold the bird.
void K_MiniGame::KnockShotAway() {
  const float t = EngineTime();
  SetBirdAnimation(shot, RandomInt(kAnimKnockedFirst, kAnimKnockedLast), 5, 1);
  flyingBirds.push_back(shot);
  // The old effect is stopped first, since the pointer to it is overwritten next.
  if (shot->effect != nullptr) particles->StopEmitter(shot->effect);
  shot->effect = particles->Spawn(FX_STAR, t);
  if (K_Emitter* e = shot->effect) {
    e->x = shot->x;
    e->y = shot->y;
  }
  // The puff is scaled 2.5 by its emitter, so it is placed at a 2.5th of the spot.
  if (K_Emitter* puff = particles->Spawn(FX_SHMJAK1 - 1 + shot->GetKind(), t)) {
    puff->SetScale(2.5f);
    puff->x = shot->x / 2.5f;
    puff->y = shot->y / 2.5f;
    AddTrackedEffect(puff);
  }
  PlaySound(RandomInt(SND_BUM01, SND_BUM03));
}

// The shot is drawn before it moves, so it also shows while paused. It ends at a blocked cell or
// above the top; until then the function returns early.
void K_MiniGame::UpdateShot(bool tick, float dt) {
  if (shot == nullptr) return;
  shot->ScreenX() = shot->x;
  shot->ScreenY() = shot->y;
  shot->Render();
  if (paused || !shot->inFlight) return;
  shot->timer = shot->y;
  shot->y -= float(shot->flightSpeed) * dt;
  shot->ScreenY() = shot->y;
  if (tick) shot->StepAnimation();
  const bool blocked = cellGrid.Get(int(shot->x / 20), int(shot->y / 20)) == kBlocked;
  if (blocked) {
    // A bomb vanishes at a blocked cell, while other shots are knocked away with a star and a
    // puff.
    if (shot->GetKind() == kBombKind) {
      ReleaseBird(shot);
    } else {
      KnockShotAway();
    }
  } else if (shot->y < -50) {
    ReleaseBird(shot);
  } else {
    return;
  }
  // By now the bird has been released or belongs to flyingBirds. Clearing the pointer lets
  // OnMouseDown fire again.
  shot = nullptr;
  NextLauncherColour();
}
