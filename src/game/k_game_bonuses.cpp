// Bonuses: how a chain bird comes to carry one, and what each kind does when its bird is
// removed in a match: the aim beam, the chain running back or pausing, colour sparks, the
// bomb's blast, the core that makes a cannonball and the strike from above. Colour and strike
// sparks fly in the effect list with arrival actions; what they do on arrival is here too.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "engine/k_particle_list.h"
#include "engine/k_resource_ids.h"
#include "engine/k_utils.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_launcher.h"
#include "game/k_object_pools.h"

namespace {

constexpr int kStanding = 104;
constexpr int kBraking = 105;
constexpr int kRunningBack = 106;
constexpr int kBrakingToPause = 107;
constexpr int kDestroyBird = 22;
constexpr int kStruck = 100;        // strike mark of a bird a strike spark falls on
constexpr float kSparkSpeed = 400;  // px/s of a colour spark
constexpr float kReverseSpeed = 320;
constexpr float kBombReach = 150;
constexpr float kBombEffectScale = 2.5f;
constexpr float kPauseSeconds = 8;
constexpr float kStrikeSeconds = 2;
constexpr float kStrikeTop = -50;  // strike sparks fall from above the field
constexpr int kAnimWalk = 1;
constexpr int kAnimMatched = 11;
constexpr int kAnimChainPiece = 39;
constexpr int kChainedLook = 1;

}  // namespace

bool K_Game::CanTakeBonus(int index) const {
  if (index < 0 || index >= static_cast<int>(chain.size())) return false;
  const size_t at = static_cast<size_t>(index);
  const int kind = chain[at]->GetKind();
  if (kind >= BIRD_EGG || chain[at]->GetBonus() >= 0) return false;
  // One bonus per run of a colour: a match could not set off two of them anyway.
  for (size_t j = at; j-- > 0 && chain[j]->GetKind() == kind;) {
    if (chain[j]->GetBonus() >= 0) return false;
  }
  for (size_t j = at + 1; j < chain.size() && chain[j]->GetKind() == kind; ++j) {
    if (chain[j]->GetBonus() >= 0) return false;
  }
  return true;
}

void K_Game::GiveBonus() {
  if (chain.size() < 2 || levelBonusKinds.empty()) return;
  const int size = static_cast<int>(chain.size());
  const int start = RandomInt(0, size - 1);
  // Every kind the level lists comes once before the bag is refilled.
  if (bonusBag.empty()) bonusBag = levelBonusKinds;
  const int drawn = RandomInt(0, static_cast<int>(bonusBag.size()) - 1);
  const int kind = bonusBag[static_cast<size_t>(drawn)];
  bonusBag.erase(bonusBag.begin() + drawn);
  if (bonusBag.empty()) bonusBag = levelBonusKinds;

  for (int lower = start, upper = start; lower >= 0 || upper < size; --lower, ++upper) {
    int chosen = -1;
    if (CanTakeBonus(lower)) {
      chosen = lower;
    } else if (lower != upper && CanTakeBonus(upper)) {
      chosen = upper;
    }
    if (chosen >= 0) {
      K_ChainBird* bird = chain[static_cast<size_t>(chosen)];
      bird->AttachBonusIcon(kind);
      bird->SetBonus(kind);
      return;
    }
  }
  // No bird could take it: the drawn kind is used up.
}

bool K_Game::StartSpark(int colour, float x, float y, K_ChainBird* target, int sparkKind) {
  K_Emitter* e = particles->Spawn(FX_F1 + EffectColour(colour) - 1, EngineTime());
  if (e == nullptr) return false;
  e->x = x;
  e->y = y;
  AddTimedEffect(e);
  K_EmitterData& d = e->data;
  d.kind = sparkKind;
  d.target = target;
  d.targetGeneration = target->generation;
  if (sparkKind == kStrikeSpark) {
    d.rate = kStrikeSparkRate;
  } else {
    const float distance = std::hypot(target->x - x, target->y - y);
    if (distance > 0) {
      d.rate = kSparkSpeed / distance;
    } else {
      d.age = 1;  // already there: it arrives in this frame's effect update
    }
  }
  return true;
}

void K_Game::DestroyBySpark(size_t index, int colour) {
  K_ChainBird* b = chain[index];
  PlaySound(SND_COLOR_BONUS_BIRD);
  StartShake(20);
  --birdsToCome;
  RaiseProgress(GoalProgress(), 1, 1, b->GetKind() - 1);
  if (K_Emitter* e = particles->Spawn(FX_B1 + EffectColour(colour) - 1, EngineTime())) {
    e->x = b->x;
    e->y = b->y;
    AddTimedEffect(e);
  }
  PushBird(static_cast<int>(index), kBraking, b->direction, 0, b->speed);
  SetBirdAnimation(b, kAnimMatched, 1, 1);
  dyingList.push_back(b);
  ForgetUnresolved(b);
  chain.erase(chain.begin() + static_cast<long>(index));
}

void K_Game::HatchStruck(K_ChainBird* bird) {
  const int kind = bird->GetKind();
  if (kind == BIRD_EGG) PlaySound(SND_EGG_DESTROY);
  if (kind == BIRD_CHAINED) PlaySound(SND_CHAINS_BREAKS);
  BurstTreasure(kind, 10, bird->x, bird->y);
  TurnIntoColourBird(bird);
  bird->state = kBraking;
  SetBirdAnimation(bird, kAnimWalk, 1, 1);
}

void K_Game::BreakByBlast(K_ChainBird* bird) {
  if (bird->GetKind() == BIRD_CHAINED) {
    // The chains hold; the broken links fly off beside the bird.
    PlaySound(SND_CHAINS_BREAKS);
    AddFreedPiece(bird, kChainedLook, kAnimChainPiece);
    return;
  }
  HatchStruck(bird);
}

void K_Game::StrikeArrives(K_ChainBird* bird) {
  const int index = ChainIndexOf(bird);
  float position = -1;
  if (index >= 0 && bird->strikeMark == kStruck) {
    bird->strikeMark = 0;
    position = bird->pathPosition;
    if (bird->GetKind() >= BIRD_EGG) {
      HatchStruck(bird);  // eggs and chained birds are opened, not counted
    } else {
      DestroyBySpark(static_cast<size_t>(index), bird->GetKind());
    }
  }
  FixLauncherColours();
  CheckLevelEnd(position, true);
}

void K_Game::ApplyBonus(int action, int colour, float x, float y, K_ChainBird* bird) {
  const float t = EngineTime();
  switch (action) {
    case BONUS_AIM:
      PlaySound(SND_PRICEL_BONUS);
      launcher->ShowAimBeam(true);
      break;

    case BONUS_REVERSE:
      for (K_ChainBird* b : chain) {
        b->state = kRunningBack;
        b->speed = std::max({b->speed, 4 * chainSpeed, kReverseSpeed});
        b->timer = 1;
        b->direction = -1;
      }
      if (!chain.empty()) lastReverseTime = t;
      PlaySound(SND_REVERS_BONUS);
      break;

    case BONUS_COLOUR: {
      std::vector<K_ChainBird*> targets;
      for (K_ChainBird* b : chain) {
        if (b->GetKind() == colour) targets.push_back(b);
      }
      if (targets.empty()) {
        for (K_ChainBird* b : chain) b->strikeMark = -1;
        break;
      }
      std::vector<K_ChainBird*> unsent;
      for (K_ChainBird* b : targets) {
        if (!StartSpark(colour, x, y, b, kColourSpark)) unsent.push_back(b);
      }
      PlaySound(SND_COLOR_BONUS);
      // A spark that could not be shown still takes its bird.
      for (K_ChainBird* b : unsent) ApplyBonus(kDestroyBird, colour, 0, 0, b);
      break;
    }

    case BONUS_BOMB: {
      PlaySound(SND_BONUS_BOMB);
      StartShake(100);
      if (K_Emitter* e = particles->Spawn(FX_BOOM, t)) {
        e->SetScale(kBombEffectScale);
        e->x = x / kBombEffectScale;
        e->y = y / kBombEffectScale;
        AddTimedEffect(e);
      }
      std::vector<K_ChainBird*> reached;
      for (K_ChainBird* b : chain) {
        if (PointDistance(b->x, b->y, x, y) < kBombReach) reached.push_back(b);
      }
      for (K_ChainBird* b : reached) {
        const int index = ChainIndexOf(b);
        if (index < 0) continue;
        PushBird(index, kBraking, b->direction, 0, b->speed);
        if (b->GetKind() < BIRD_EGG) {
          --birdsToCome;
          RaiseProgress(GoalProgress(), 1, 1, b->GetKind() - 1);
          SetBirdAnimation(b, kAnimMatched, 1, 1);
          dyingList.push_back(b);
          ForgetUnresolved(b);
          chain.erase(chain.begin() + index);
        } else {
          BreakByBlast(b);
        }
      }
      FixLauncherColours();
      break;
    }

    case BONUS_PAUSE:
      PlaySound(SND_PAUSE_BONUS);
      for (K_ChainBird* b : chain) {
        b->timer = kPauseSeconds;
        b->state = kBrakingToPause;
        if (b->direction > 1) b->direction = 1;
      }
      break;

    case BONUS_CANNONBALL:
      PlaySound(SND_YADRO_BONUS);
      if (K_Emitter* e = particles->Spawn(FX_CORE_FLY, t)) {
        e->x = x;
        e->y = y;
        AddTimedEffect(e);
      } else {
        launcher->LoadCannonball();  // no core to show: the launcher gets it at once
      }
      break;

    case BONUS_STRIKE: {
      // x and y carry the removed run's first and last chain index.
      if (chain.empty()) break;
      const int size = static_cast<int>(chain.size());
      const int first = static_cast<int>(x);
      const int from = std::max(first - 3, 0);
      const int to = std::min(first + 2, size - 1);
      for (K_ChainBird* b : chain) {
        b->state = kStanding;
        b->speed = 0;
        b->timer = kStrikeSeconds;
        b->direction = 0;
        b->strikeMark = -1;
      }
      std::vector<K_ChainBird*> unsent;
      for (int k = from; k <= to; ++k) {
        K_ChainBird* b = chain[static_cast<size_t>(k)];
        b->strikeMark = kStruck;
        if (!StartSpark(colour, b->x, kStrikeTop, b, kStrikeSpark)) unsent.push_back(b);
      }
      for (K_ChainBird* b : unsent) StrikeArrives(b);
      break;
    }

    case kDestroyBird: {
      float position = -1;
      for (size_t i = 0; i < chain.size(); ++i) {
        K_ChainBird* b = chain[i];
        b->strikeMark = 0;
        if (b == bird) {
          position = b->pathPosition;
          DestroyBySpark(i, colour);
          break;
        }
      }
      FixLauncherColours();
      CheckLevelEnd(position, true);
      break;
    }

    default:
      break;  // no other action exists
  }
}
