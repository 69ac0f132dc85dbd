// The variant's shot meeting a chain and the runs it makes: insertion beside the bird it hit,
// a run of three or more flying off with its dust, its points and a gem thrown up.
#include <cmath>
#include <cstddef>

#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "engine/k_particle_list.h"
#include "engine/k_resource_ids.h"
#include "game/k_chain_bird.h"
#include "game/k_launcher.h"
#include "game/k_mini_game.h"
#include "game/k_object_pools.h"
#include "game/k_shot_insertion.h"

namespace {

constexpr float kRunReach = 45;
constexpr int kPushedState = 100;
constexpr int kAnimLanding = 10;
constexpr int kAnimMatched = 11;
constexpr int kAnimFrozen = 16;  // never part of a run
constexpr int kAnimGemFirst = 28;  // + gem kind 1..5
constexpr int kBombKind = 66;

}  // namespace

void K_MiniGame::OnShotHit(int chainIndex, int index) {
  if (shot == nullptr || chainIndex < 0 || std::size_t(chainIndex) >= chains.size()) return;
  std::vector<K_ChainBird*>& c = chains[std::size_t(chainIndex)];
  if (index < 0 || std::size_t(index) >= c.size()) return;
  if (shot->GetKind() == kBombKind) return;  // the bomb bird flies on
  PlaySound(SND_BIRD_IN_ROW);
  K_ChainBird* h = c[std::size_t(index)];
  const bool movingRight = h->ScaleX() < 0;
  const bool ahead = movingRight ? h->x <= shot->x : h->x >= shot->x;
  const K_ShotInsertion placed = InsertShotBeside(c, index, shot, ahead);
  if (placed.makeRoom) PushChain(chainIndex, placed.index - 1, kPushedState, h->direction, 0);
  SetBirdAnimation(shot, kAnimLanding, 1, 1);
  shot->inFlight = 0;
  shot = nullptr;  // the bird belongs to the chain now
  NextLauncherColour();
}

void K_MiniGame::ResolveMatch(int chainIndex, int index) {
  if (chainIndex < 0 || std::size_t(chainIndex) >= chains.size()) return;
  std::vector<K_ChainBird*>& c = chains[std::size_t(chainIndex)];
  if (index < 0 || std::size_t(index) >= c.size()) return;
  const int kind = c[std::size_t(index)]->GetKind();
  auto joins = [&](std::size_t at, std::size_t from) {
    const K_ChainBird* b = c[at];
    return b->GetKind() == kind && b->GetAnimationId() != kAnimFrozen &&
           PathDistance(b, c[from]) <= kRunReach;
  };
  std::size_t first = std::size_t(index);
  std::size_t last = first;
  while (last + 1 < c.size() && joins(last + 1, last)) ++last;
  while (first > 0 && joins(first - 1, first)) --first;
  const int length = int(last - first) + 1;
  if (length < 3) return;

  const float t = EngineTime();
  for (std::size_t r = first; r <= last; ++r) {
    K_ChainBird* bird = c[r];
    if (K_Emitter* dust = particles->Spawn(FX_DUST1 + kind - 1, t)) {
      dust->x = bird->x;
      dust->y = bird->y + 15;
      dust->active = 0;  // driven by the dust list until it is stopped
      dust->data.age = 0;
      dustEffects.push_back(dust);
    }
    if (bird->effect != nullptr) particles->StopEmitter(bird->effect);
    bird->effect = particles->Spawn(FX_STAR, t);
    if (K_Emitter* e = bird->effect) {
      e->x = bird->x;
      e->y = bird->y;
    }
    SetBirdAnimation(bird, kAnimMatched, 1, 1);
    flyingBirds.push_back(bird);
  }
  const K_ChainBird* middle = c[first + (last - first) / 2];
  const float mx = middle->x;
  const float my = middle->y;
  RaiseProgress(TimeFraction(), length, 1, kind - 1);
  ShowText(10 * length, mx, my);

  K_ChainBird* gem = TakeBird();
  gem->x = mx;
  gem->y = my;
  // Falling gems keep their motion in the movement fields: direction factor in timer,
  // vertical speed in speed, horizontal speed in flightSpeed.
  gem->timer = float(RandomInt(0, 1) * 2 - 1);
  gem->speed = -200;
  gem->flightSpeed = RandomInt(20, 100);
  MakeGem(gem, DrawGemKind(), 1.5f);
  fallingGems.push_back(gem);
  PlaySound(SND_MATCH);

  c.erase(c.begin() + static_cast<long>(first), c.begin() + static_cast<long>(last) + 1);
  PushChain(chainIndex, int(first) - 1, 0, 1, 0);
}

void K_MiniGame::MakeGem(K_ChainBird* gem, int kind, float fade) {
  gem->SetSize(32, 16, 16);
  gem->SetColour(BIRD_GEM);
  gem->scale = 0.9f;
  gem->ScaleX() = gem->ScaleY() = 0.9f;
  gem->ScreenX() = gem->x;
  gem->ScreenY() = gem->y;
  if (const K_AnimationDesc* look = LookupAnimation(kAnimGemFirst + kind)) gem->SetAnimation(*look);
  if (gem->effect != nullptr) particles->StopEmitter(gem->effect);
  gem->effect = particles->Spawn(FX_DIAMOND1 + kind - 1, EngineTime());
  if (K_Emitter* e = gem->effect) {
    e->x = gem->x;
    e->y = gem->y;
    e->SetFadeTime(fade);
  }
}
