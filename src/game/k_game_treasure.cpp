// Treasure: the coins and gems a broken egg bursts into the air, and how each falling coin or
// gem is formed. Their fall and their catch by the launcher are in k_game_scores.cpp.
#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "engine/k_particle_list.h"
#include "engine/k_resource_ids.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_object_pools.h"

namespace {

constexpr int kGemsPerEgg = 10;
constexpr int kCoinsPerEgg = 25;
constexpr int kAnimCoin = 46;
constexpr int kAnimGemFirst = 28;  // + gem kind 1..5
constexpr float kEffectFade = 1.5f;
constexpr float kTwoPi = 6.28318531f;

}  // namespace

K_ChainBird* K_Game::AddFallingItem(int kind, float x, float y) {
  if (kind != BIRD_COIN && kind != BIRD_GEM) return nullptr;
  const bool gem = kind == BIRD_GEM;
  K_ChainBird* item = TakeBird();
  int effectId = FX_STAR;
  if (gem) {
    item->SetSize(32, 16, 16);
    item->SetColour(BIRD_GEM);
    item->scale = 0.9f;
    const int g = DrawGemKind();
    SetBirdAnimation(item, kAnimGemFirst + g, 1, 1);
    effectId = FX_DIAMOND1 + g - 1;
  } else {
    item->SetSize(50, 25, 25);
    item->SetColour(BIRD_COIN);
    item->scale = 0.5f;
    SetBirdAnimation(item, kAnimCoin, 1, 1);
    // Coins spin out of step with each other.
    if (const K_AnimationDesc* spin = LookupAnimation(kAnimCoin)) {
      item->SetFrame(RandomInt(spin->firstFrame, spin->lastFrame));
    }
    item->Rotation() = RandomFloat(0, kTwoPi);
  }
  item->ScaleX() = item->ScaleY() = item->scale;
  item->x = x;
  item->y = y;
  if (K_Emitter* e = particles->Spawn(effectId, EngineTime())) {
    e->x = x;
    e->y = y;
    e->SetFadeTime(kEffectFade);
    item->effect = e;
  }
  fallingItems.push_back(item);
  return item;
}

void K_Game::BurstTreasure(int kind, int /*spare*/, float x, float y) {
  int count = 0;
  int itemKind = BIRD_COIN;
  if (kind == BIRD_EGG_GEMS) {
    PlaySound(SND_EGG_DESTROY_BONUS);
    count = kGemsPerEgg;
    itemKind = BIRD_GEM;
  } else if (kind == BIRD_EGG_COINS) {
    PlaySound(SND_EGG_DESTROY_COINS);
    count = kCoinsPerEgg;
  } else if (kind == -1) {
    count = 1;  // the outro's coin, credited by its caller at once
  } else {
    return;  // a plain egg or a chained bird holds no treasure
  }
  // Falling items keep their motion in the movement fields: direction factor in timer,
  // vertical speed in speed, horizontal speed in flightSpeed.
  const int s = RandomInt(20, 100);
  for (int i = 0; i < count; ++i) {
    K_ChainBird* item = AddFallingItem(itemKind, x, y);
    if (item == nullptr) continue;
    item->timer = RandomFloat(-1.5f, 1.5f);
    item->speed = kind == -1 ? -50.0f : -static_cast<float>(RandomInt(200, 400));
    item->flightSpeed = s + 5 * i;
  }
}
