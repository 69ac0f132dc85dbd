// The shot reaching the chain: the bomb bird's blast, or the insertion of the shot beside the
// bird it hit (which side, at what spacing, who makes room). Whether an inserted shot makes a
// run is decided once it has landed.
#include <cstddef>
#include <vector>

#include "engine/k_resource_ids.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_shot_insertion.h"

namespace {

constexpr int kBraking = 105;
constexpr int kPushed = 101;
constexpr float kBlastReach = 42;
constexpr int kAnimLanding = 10;

}  // namespace

void K_Game::OnShotHit(int index) {
  MarkShotLessons();
  if (index < 0 || index >= static_cast<int>(chain.size()) || shot == nullptr) return;
  combo = 0;
  if (shot->GetKind() == BIRD_BOMB) {
    BlastAt(index);
  } else {
    InsertShot(index);
  }
}

void K_Game::BlastAt(int i) {
  StartShake(100);
  const int tail = static_cast<int>(chain.size()) - 1;
  std::vector<int> blasted;
  blasted.reserve(5);
  blasted.push_back(i);
  const auto at = [this](int k) { return chain[static_cast<size_t>(k)]; };
  if (i > 0 && (i - 1 == 0 || PathDistance(at(i), at(i - 1)) <= kBlastReach)) {
    blasted.push_back(i - 1);
  }
  if (i < tail && (i + 1 == tail || PathDistance(at(i + 1), at(i)) <= kBlastReach)) {
    blasted.push_back(i + 1);
  }
  int first = i;
  int last = i;
  for (int k : blasted) {
    if (k < first) first = k;
    if (k > last) last = k;
  }

  float s = 3 * chainSpeed;
  if (first > 0) {
    if (at(first - 1)->speed > s) s = at(first - 1)->speed;
  } else if (last < tail) {
    if (at(last + 1)->speed > s) s = at(last + 1)->speed;
  }
  // The chain opens where the bomb went off.
  PushBird(i, kBraking, 1, 0, s);
  PullBird(i, kBraking, -1, 0, s);

  const float hitPosition = at(i)->pathPosition;
  std::vector<K_ChainBird*> gone;
  gone.reserve(blasted.size());
  for (int k : blasted) gone.push_back(at(k));
  chain.erase(chain.begin() + first, chain.begin() + last + 1);
  for (K_ChainBird* bird : gone) {
    SpawnScoreBurst(bird->x, bird->y + 15, bird->GetKind());
    ForgetUnresolved(bird);
    ReleaseBird(bird);  // no dying animation: gone at once
  }
  ReleaseBird(shot);
  shot = nullptr;
  NextLauncherColour();
  // A blast that empties the chain once the goal is reached still ends the level.
  CheckLevelEnd(hitPosition, true);
}

void K_Game::InsertShot(int i) {
  K_ChainBird* r = chain[static_cast<size_t>(i)];
  if (!MakesMatch(i, shot->GetKind())) PlaySound(SND_BIRD_IN_ROW);
  // Ahead of r when the shot is level with it or on its forward side, as drawn.
  const bool walksRight = r->ScaleX() < 0;
  const bool walksLeft = r->ScaleX() > 0;
  const bool ahead = (walksRight && r->ScreenX() <= shot->ScreenX()) ||
                     (walksLeft && r->ScreenX() >= shot->ScreenX());
  const K_ShotInsertion placed = InsertShotBeside(chain, i, shot, ahead);
  // The birds ahead make room.
  if (placed.makeRoom) PushBird(placed.index - 1, kPushed, r->direction, 0, shot->speed);
  SetBirdAnimation(shot, kAnimLanding, 1, 1);
  shot->inFlight = 0;
  shot = nullptr;  // the bird belongs to the chain now
  NextLauncherColour();
}
