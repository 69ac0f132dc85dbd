// The chain each frame: every bird moves in its movement state, neighbours push, pull,
// attract and touch, the head may run into the cage, birds pushed back out of the path start
// wait in the pending list, the shot is found to meet the chain; then the chain is drawn
// lower birds over higher ones, the contact and the match of the frame are acted on, a new
// bird may enter and, once the level is won, the launcher leaves the field.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "engine/k_particle_list.h"
#include "engine/k_path_points.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_object_ex.h"
#include "engine/k_utils.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_object_pools.h"
#include "game/k_game_event.h"
#include "game/k_launcher.h"

namespace {

constexpr int kWalking = 0;
constexpr int kPushed = 101;
constexpr int kBackingOff = 103;
constexpr int kStanding = 104;
constexpr int kBraking = 105;
constexpr int kRunningBack = 106;
constexpr int kBrakingToPause = 107;
constexpr int kEntryRun = 110;
constexpr int kIntoCage = 112;

constexpr int kFirstSpecial = 10001;
constexpr int kHiddenCell = 3;
constexpr int kGameMusic = 1;
constexpr int kCageClosing = 14;
constexpr int kCageClosingFrame = 13;
constexpr float kPi = 3.14159265f;

// The bird comes to a stand; a standing time outside 1..8 s becomes 1 s.
void StandStill(K_ChainBird* bird) {
  bird->direction = 0;
  if (bird->timer > 8 || bird->timer < 1) bird->timer = 1;
  bird->state = kStanding;
}

bool IsPushedLike(int state) { return state == kPushed || state == kRunningBack || state == kBrakingToPause; }

}  // namespace

void K_Game::ForgetUnresolved(const K_ChainBird* bird) {
  std::erase(unresolvedMatches, bird);
}

int K_Game::ChainIndexOf(const K_ChainBird* bird) const {
  if (bird == nullptr) return -1;
  for (size_t i = 0; i < chain.size(); ++i) {
    if (chain[i] == bird) return static_cast<int>(i);
  }
  return -1;
}

void K_Game::MoveChainBird(size_t i, float dt, float baseSpeed) {
  K_ChainBird* bird = chain[i];
  const bool isTail = i + 1 == chain.size();
  const int tailIndex = static_cast<int>(chain.size()) - 1;
  // A bonus or a lesson that stopped the chain meanwhile does not stop a lost level's rush:
  // standing birds before the cage would never end it.
  if (runningIntoCage && bird->state != kIntoCage) {
    bird->state = kIntoCage;
    bird->direction = 1;
  }
  switch (bird->state) {
    case kWalking:
      if (bird->direction < 0) {
        bird->speed = std::fmin(bird->speed + 200 * dt, 6 * baseSpeed);
      } else if (bird->direction > 0) {
        if (bird->speed > chainSpeed) {
          bird->speed = std::fmax(bird->speed - 300 * dt, chainSpeed);
        } else if (bird->speed < chainSpeed) {
          bird->speed = std::fmin(bird->speed + 200 * dt, chainSpeed);
        }
      } else if (isTail) {
        PushBird(tailIndex, kWalking, 1, 0, bird->speed);
      }
      bird->pathPosition += bird->speed * dt * static_cast<float>(bird->direction);
      break;
    case kPushed: {
      const float v = std::fmin(std::fmax(bird->speed, baseSpeed), 2 * baseSpeed);
      bird->pathPosition += (bird->direction >= 0 ? 4 : 2) * v * dt;  // forward either way
      if (isTail) PushBird(tailIndex, kWalking, 1, 0, v);
      break;
    }
    case kBackingOff:
      bird->direction = -1;
      bird->pathPosition -= bird->speed * dt;
      if (bird->speed >= 0) bird->speed -= 800 * dt;
      if (bird->speed < 0) {
        bird->speed = 0;
        StandStill(bird);
      }
      break;
    case kStanding:
      if (LessonHoldsChain()) break;  // the chain waits for the player to do the lesson
      bird->direction = 0;
      if (bird->timer > 8) bird->timer = 2;
      bird->timer -= dt;
      if (bird->timer <= 0 && isTail && (birdsToCome <= 0 || bird->pathPosition <= 40)) {
        PushBird(tailIndex, kWalking, 1, 0, bird->speed);
      }
      break;
    case kBraking:
      bird->speed -= 650 * dt;
      if (bird->speed < 0) {
        bird->speed = 0;
        StandStill(bird);
      }
      bird->pathPosition += bird->speed * dt * static_cast<float>(bird->direction);
      break;
    case kRunningBack:
      bird->speed -= 150 * dt;
      bird->pathPosition -= bird->speed * dt;
      if (bird->speed <= 0) StandStill(bird);
      break;
    case kBrakingToPause:
      bird->speed -= 400 * dt;
      bird->pathPosition += bird->speed * dt * (bird->direction > 0 ? 1.0f : -1.0f);
      if (bird->speed <= 0) {
        bird->speed = 0;
        bird->direction = 0;
        bird->timer = 8;
        bird->state = kStanding;
      }
      break;
    case kEntryRun:
      bird->pathPosition += bird->speed * dt * static_cast<float>(bird->direction);
      if (isTail && chain.front()->pathPosition >= static_cast<float>(pathPoints->GetCount() / 10)) {
        // The entry run is over; a waiting lesson brakes the chain instead.
        if (!StopEntryRunForLessons()) {
          for (K_ChainBird* b : chain) {
            if (b->state == kEntryRun) b->state = kWalking;
          }
        }
      }
      break;
    case kIntoCage:
      bigBirdMood = 1;
      bird->speed += 500 * dt;
      bird->pathPosition += bird->speed * dt;
      break;
    default:
      break;  // no other state moves a bird
  }
}

void K_Game::ApplyNeighbourRules(size_t i, ChainFrame& frame) {
  K_ChainBird* bird = chain[i];
  K_ChainBird* ahead = chain[i - 1];
  const int a = static_cast<int>(i) - 1;
  auto gap = [&] { return GapAhead(bird, ahead); };

  // The shuffle of a part walking back.
  const bool birdWalksBack = bird->state == kWalking && bird->direction < 0;
  const bool aheadWalksBack = ahead->state == kWalking && ahead->direction < 0;
  if (bird->state == kIntoCage || (aheadWalksBack && !birdWalksBack)) {
    const float now = EngineTime();
    if (now - lastReverseSoundTime >= 0.6f) {
      lastReverseSoundTime = now;
      PlaySound(SND_BIRDS_REVERS_WALK);
    }
  }

  bool touch = false;
  // A: a pushed bird ahead drifts away.
  if (bird->state != kPushed && ahead->state == kPushed && gap() >= 40) {
    if (gap() >= 60) {
      PushBird(a, kBraking, 1, 0, bird->speed);
    } else {
      PushBird(a, bird->state, bird->direction, 40 - gap(), bird->speed);
    }
  }
  // B: closing in.
  if ((bird->direction != ahead->direction || bird->state != ahead->state) &&
      bird->state != kPushed && ahead->state != kPushed && gap() < 40) {
    if (ahead->direction < 0) {
      touch = true;
    } else {
      PushBird(a, bird->state, bird->direction, 40 - gap(), bird->speed);
    }
  }
  // C: a pushed bird reaches the bird ahead.
  if (bird->direction != ahead->direction && bird->state == kPushed && ahead->state != kPushed &&
      gap() <= 39) {
    if (ahead->direction < 0) {
      touch = true;
    } else {
      PushBird(a, bird->state, bird->direction, 40 - gap(), bird->speed);
    }
  }
  // D: too close in the same state.
  if (bird->state == ahead->state && bird->state != kPushed && gap() <= 38) {
    if (ahead->direction < 0) {
      touch = true;
    } else {
      PushBird(a, kPushed, bird->direction, 0, bird->speed);
    }
  }
  // The part behind meets a part that walked back.
  if (touch && frame.match == nullptr) {
    if (bird->GetKind() == ahead->GetKind()) frame.match = bird;
    if (!MakesMatch(static_cast<int>(i), -1)) PlaySound(SND_BIRDS_CONNECT);
    frame.contact = bird;
  }
  // E: a gap opens.
  if (!bird->landing && !ahead->landing && !IsPushedLike(bird->state) &&
      !IsPushedLike(ahead->state) && gap() >= 45) {
    const bool sameKind = bird->GetKind() == ahead->GetKind();
    if (sameKind && !(ahead->state == kWalking && ahead->direction < 0)) {
      PushBird(a, kWalking, -1, 0, ahead->speed);  // the front part walks back to it
    }
    const bool braking = ahead->state == kBraking || ahead->state == kStanding;
    if (ahead->direction > 0 && !braking) {
      PushBird(a, kBraking, 1, 0, ahead->speed);
    }
    const bool brakingNow = ahead->state == kBraking || ahead->state == kStanding;
    if (!sameKind && ahead->direction <= 0 && !brakingNow) {
      PushBird(a, kBraking, ahead->direction, 0, ahead->speed);
    }
  }
}

bool K_Game::RunIntoCage(size_t i) {
  K_ChainBird* head = chain[i];
  if (i != 0 || head->pathPosition < static_cast<float>(pathPoints->GetCount())) return false;
  if (!runningIntoCage) {
    runningIntoCage = true;
    PlaySound(SND_BIRDS_WALK_IN_CAGE);
    if (g_resources != nullptr) g_resources->StopMusic(kGameMusic);
    // Every bird runs forwards into the cage, also one that was walking back.
    for (K_ChainBird* b : chain) {
      b->state = kIntoCage;
      b->direction = 1;
    }
  }
  notInPlay = true;
  chain.erase(chain.begin());
  ForgetUnresolved(head);
  ReleaseBird(head);
  if (chain.empty()) CloseCage();
  return true;
}

// The rush into the cage ends once no bird is left on the chain, whether the last one walked
// in or a spark or blast still under way took it: the cage closes and the level is lost.
void K_Game::CloseCage() {
  if (cageClosed) return;
  cageClosed = true;
  birdsToCome = 0;
  // Birds still waiting at the path start go back to the pool with the rest.
  for (K_ChainBird* b : pendingList) {
    ForgetUnresolved(b);
    ReleaseBird(b);
  }
  pendingList.clear();
  if (const K_AnimationDesc* closing = LookupAnimation(kCageClosing)) {
    cage->SetAnimation(*closing);
  }
  cage->SetFrame(kCageClosingFrame);
  CheckLevelEnd(0, false);
}

bool K_Game::CheckShotContact(size_t i, int cell, ChainFrame& frame) {
  K_ChainBird* bird = chain[i];
  if (shot == nullptr || frame.hit != nullptr) return false;
  const float sy = (shot->timer + shot->y) / 2;  // half-way through this frame's move
  if (PointDistance(bird->x, bird->y, shot->x, sy) > 35 || notInPlay || CellUnderShot() != 0 ||
      !bird->visible || cell == kHiddenCell) {
    return false;
  }
  if (shot->GetFrame() != kCannonballFrame) {
    frame.hit = bird;
    if (shot->timer > bird->y + 30) shot->y = bird->y + 30;
    return false;
  }
  const int kind = bird->GetKind();
  if (kind >= kFirstSpecial) {
    HatchStruck(bird);  // the cannonball breaks the shell or the chains and flies on
    return false;
  }
  // A colour bird is destroyed on the spot.
  PlaySound(SND_COLOR_BONUS_BIRD);
  --birdsToCome;
  RaiseProgress(GoalProgress(), 1, 1, kind - 1);
  if (K_Emitter* e = particles->Spawn(FX_B1 + EffectColour(kind) - 1, EngineTime())) {
    e->x = bird->x;
    e->y = bird->y;
    AddTimedEffect(e);
  }
  PushBird(static_cast<int>(i), kBraking, bird->direction, 0, bird->speed);
  SetBirdAnimation(bird, 11, 1, 1);
  dyingList.push_back(bird);
  chain.erase(chain.begin() + static_cast<long>(i));
  CheckLevelEnd(bird->pathPosition, true);
  return true;
}

void K_Game::DrawChainBirds(float dt) {
  const float t = EngineTime();
  const float sparkDt = paused ? 0 : dt;
  std::stable_sort(visibleBirds.begin(), visibleBirds.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [y, bird] : visibleBirds) {
    const int kindBefore = bird->GetKind();
    bird->Render();
    if (!bird->HasBonusIcon()) bird->RenderBadge(true, paused);
    if ((kindBefore == BIRD_EGG_COINS || kindBefore == BIRD_EGG_GEMS) && bird->GetKind() == BIRD_EGG) {
      // Its treasure ran out.
      if (K_Emitter* e = particles->Spawn(FX_BONUSLOP, t)) {
        e->SetScale(1.5f);
        e->x = bird->x / 1.5f;
        e->y = (bird->y + 10) / 1.5f;
        AddTimedEffect(e);
      }
    }
    K_Emitter* spark = bird->effect;
    if (bird->GetKind() >= kFirstSpecial && spark != nullptr) {
      // An upgrade spark circles in onto the egg.
      K_EmitterData& d = spark->data;
      if (!paused) {
        d.angle += 500 * kPi / 180 * sparkDt;
        d.radius -= 80 * sparkDt;
        if (d.radius <= 1) d.radius = 0;
      }
      spark->x = bird->ScreenX() + std::cos(d.angle) * d.radius;
      spark->y = bird->ScreenY() + std::sin(d.angle) * d.radius;
      spark->Update(paused ? 0 : t, sparkDt);
      spark->Render();
      if (d.radius <= 0) {
        bird->SetSpecial(d.kind);
        if (d.kind == 2) PlaySound(SND_BONUS_EGG_APPEARS);
        if (d.kind == 3) PlaySound(SND_BONUS_ALMAZ_APPEARS);
        particles->StopEmitter(spark);
        bird->effect = nullptr;
        if (K_Emitter* e = particles->Spawn(FX_BONUS_EGG, t)) {
          e->x = bird->ScreenX();
          e->y = bird->ScreenY();
          AddTimedEffect(e);
        }
      }
    }
  }
  // The shrinking bonus symbols go over all birds.
  for (K_ChainBird* bird : badgedBirds) bird->RenderBadge(bird->visible, paused);
}

void K_Game::UpdateFreedBirds(bool tick) {
  for (size_t i = 0; i < freedBirds.size();) {
    K_ChainBird* piece = freedBirds[i];
    const float s = piece->scale * zoom;
    piece->ScaleX() = piece->ScaleX() < 0 ? -s : s;
    piece->ScaleY() = s;
    piece->ScreenX() = piece->x * zoom + cameraX;
    piece->ScreenY() = piece->y * zoom + cameraY;
    if (piece->IsAnimationDone()) {
      ReturnBird(piece);
      freedBirds.erase(freedBirds.begin() + static_cast<long>(i));
      continue;
    }
    if (tick) piece->StepAnimation();
    if (!piece->IsAnimationDone()) piece->Render();
    ++i;
  }
}

void K_Game::UpdateChain(bool tick, float dt) {
  const float baseSpeed = chainSpeed;
  float beamTop = 10;
  ChainFrame frame;
  if (lastReverseSoundTime < 0) lastReverseSoundTime = EngineTime();

  // The intro and outro sweeps, and the end of the outro.
  UpdateSweep(dt);

  if (launcher->IsAimBeamOn()) {
    beamTop = static_cast<float>(
        cellGrid.FindLowestBlocked(static_cast<int>(launcher->GetX() / 20), 0) * 20 + 20);
    if (beamTop < 0) beamTop = 10;
  }
  bigBirdMood = 0;
  visibleBirds.clear();
  badgedBirds.clear();

  const float pathCount = static_cast<float>(pathPoints->GetCount());
  for (size_t i = 0; i < chain.size();) {
    K_ChainBird* bird = chain[i];
    // Danger: the head near the cage slows the whole chain for this frame.
    if (i == 0 && !notInPlay) {
      if (pathCount <= bird->pathPosition + 200) {
        bigBirdMood = 2;
        chainSpeed = std::fmax(chainSpeed / 4, 20);
      } else if (pathCount <= bird->pathPosition + 700) {
        bigBirdMood = 1;
        chainSpeed = std::fmax(chainSpeed / 2, 20);
      }
    }
    const int cell = cellGrid.Get(static_cast<int>(bird->x / 20), static_cast<int>(bird->y / 20));
    if (bird->GetBonus() >= 0 && bird->HasBonusIcon()) badgedBirds.push_back(bird);
    if (!paused) {
      bird->UpdateBonusCountdown(dt);
      MoveChainBird(i, dt, baseSpeed);
    }

    K_Point q;
    PlaceOnPath(bird, q);
    if (!bird->landing || notInPlay) {
      bird->x = q.x;
      bird->y = q.y;
    } else {
      // An inserted shot flies to its place.
      const float v = std::fmin(std::fmax(bird->speed, baseSpeed), 3 * baseSpeed);
      const float step = 3 * v * dt;
      bird->y = std::fmax(bird->y - step, q.y);
      if (bird->x < q.x) {
        bird->x = std::fmin(bird->x + step, q.x);
      } else if (bird->x > q.x) {
        bird->x = std::fmax(bird->x - step, q.x);
      }
      const bool arrived = bird->x == q.x && bird->y == q.y;
      if (arrived || PointDistance(bird->x, bird->y, q.x, q.y) > 80) {
        bird->landing = false;
        if (i > 0) bird->timer = chain[i - 1]->timer;
        // Two landings in one frame: the second is resolved next frame, never dropped.
        if (frame.match == nullptr) {
          frame.match = bird;
        } else {
          frame.deferred.push_back(bird);
        }
      }
    }
    if (tick) bird->StepAnimation();
    if (i > 0) ApplyNeighbourRules(i, frame);
    if (!paused) PickIdleAnimation(bird);

    if (RunIntoCage(i)) continue;

    if (i + 1 == chain.size()) {
      if (bird->state == kWalking && bird->direction == 0 &&
          (birdsToCome <= 0 || bird->pathPosition < 40)) {
        bird->direction = 1;
        PushBird(static_cast<int>(i) - 1, kWalking, 1, 0, bird->speed);
      } else if (bird->state == kWalking && bird->direction < 0) {
        PushBird(static_cast<int>(i), kBraking, -1, 0, bird->speed);
      }
    }

    if (bird->pathPosition < 0 && bird->direction <= 0) {
      if (bird->state == kWalking) {
        const float passed = -bird->pathPosition;
        bird->pathPosition = 0;
        bird->direction = -1;
        bird->state = kBackingOff;
        bird->timer = 1;
        PushBird(static_cast<int>(i) - 1, kBackingOff, -1, passed, bird->speed);
      } else {
        // Pushed out of the path start: it waits to come back before any new bird.
        chain.erase(chain.begin() + static_cast<long>(i));
        pendingList.push_front(bird);
        continue;
      }
    }

    bird->ScreenX() = bird->x * zoom + cameraX;
    bird->ScreenY() = bird->y * zoom + cameraY;
    if (cell != kHiddenCell && bird->visible) {
      visibleBirds.emplace_back(bird->y, bird);
    } else {
      bird->visible = false;
    }
    if (std::fabs(launcher->GetX() - bird->x) <= 35 && bird->visible && cell == 0 &&
        bird->y > beamTop) {
      beamTop = bird->y + 17;
    }
    if (CheckShotContact(i, cell, frame)) continue;
    ++i;
  }
  chainSpeed = baseSpeed;

  DrawChainBirds(dt);
  UpdateFreedBirds(tick);

  // The part that walked back and the part it met brake together, 40 px apart.
  const int c = ChainIndexOf(frame.contact);
  if (c > 0) {
    K_ChainBird* met = chain[static_cast<size_t>(c - 1)];
    const float gap = GapAhead(chain[static_cast<size_t>(c)], met);
    const float speed = met->speed;
    PushBird(c - 1, kBraking, -1, 40 - gap, speed);
    PullBird(c, kBraking, -1, 0, speed);
  }

  // The shot's hit first; a match that meets a hit waits for the next frame. Matches left
  // over from the last frame are resolved after this frame's own.
  std::vector<K_ChainBird*> waiting;
  waiting.swap(unresolvedMatches);
  if (frame.hit != nullptr) {
    if (frame.match != nullptr) unresolvedMatches.push_back(frame.match);
    unresolvedMatches.insert(unresolvedMatches.end(), waiting.begin(), waiting.end());
    OnShotHit(ChainIndexOf(frame.hit));
  } else {
    if (frame.match != nullptr) ResolveMatch(ChainIndexOf(frame.match));
    for (K_ChainBird* bird : waiting) {
      const int index = ChainIndexOf(bird);
      if (index >= 0) ResolveMatch(index);  // a bird taken by an earlier run is skipped
    }
  }
  unresolvedMatches.insert(unresolvedMatches.end(), frame.deferred.begin(), frame.deferred.end());

  if (launcher->IsAimBeamOn()) launcher->SetBeamTop(beamTop);
  if (runningIntoCage && chain.empty()) CloseCage();
  if (!paused) SpawnBird();
  if (birdsToCome <= 0 && chain.empty() && pendingList.empty() && launcher->GetX() > -1000) {
    launcher->MoveTo(launcher->GetX() - 4000000 * dt, K_Game::kLauncherY);  // leaves to the left
  }
}
