// Egg upgrades: two timers of the level turn plain eggs of the chain into eggs with coins or
// with gems. A picked egg gets a spark that circles in onto it; the chain's drawing moves the
// spark and makes the upgrade when it arrives.
#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "engine/k_particle_list.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"

namespace {

constexpr int kUpgradeCoins = 2;  // the SetSpecial type the spark brings
constexpr int kUpgradeGems = 3;
constexpr float kSparkRadius = 70;
constexpr float kPi = 3.14159265f;

}  // namespace

void K_Game::UpdateEggTimers(float rawDt) {
  if (notInPlay) return;
  int type = 0;
  int due = 0;
  if (gemEggsPerPeriod > 0) {
    gemEggTimeLeft -= rawDt;
    if (gemEggTimeLeft <= 0) {
      gemEggTimeLeft = gemEggPeriod;
      type = kUpgradeGems;
      due = gemEggsPerPeriod;
    }
  }
  if (coinEggsPerPeriod > 0) {
    coinEggTimeLeft -= rawDt;
    if (coinEggTimeLeft <= 0) {
      coinEggTimeLeft = coinEggPeriod;
      type = kUpgradeCoins;  // wins over a gem upgrade due in the same frame
      due = coinEggsPerPeriod;
    }
  }
  if (due <= 0) return;

  // From the head, a few birds apart, never an egg whose spark is already on its way.
  int skip = 0;
  for (K_ChainBird* bird : chain) {
    if (bird->GetKind() == BIRD_EGG && bird->effect == nullptr && skip <= 0) {
      K_Emitter* spark = particles->Spawn(FX_START, EngineTime());
      if (spark == nullptr) {
        bird->SetSpecial(type);  // nothing to show circling in: the egg changes at once
      } else {
        spark->active = 0;  // moved and drawn with its egg
        spark->data.radius = kSparkRadius;
        spark->data.angle = RandomFloat(-kPi, kPi);
        spark->data.kind = type;
        bird->effect = spark;
      }
      skip = RandomInt(0, 4);
      if (--due == 0) break;
    } else {
      --skip;
    }
  }
}
