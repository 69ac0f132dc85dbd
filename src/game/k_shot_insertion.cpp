/*
 * Puts a shot into a chain stored head first, where birds nearer the front have larger path
 * positions. It picks the slot and path position, copies a neighbour's motion and reports whether
 * the birds in front must be pushed on, which OnShotHit then does.
 */
#include "game/k_shot_insertion.h"

#include <cstddef>

#include "game/k_chain_bird.h"

namespace {

constexpr float kSpacing = 40;
constexpr float kWideGap = 80;   // a gap this wide behind the hit bird is not closed
constexpr float kRoomAhead = 36;

// The shot walks on as `from` does.
void TakeMotion(K_ChainBird* shot, const K_ChainBird* from) {
  shot->direction = from->direction;
  shot->state = from->state;
  shot->strikeMark = from->strikeMark;
  shot->speed = from->speed;
}

}  // namespace

K_ShotInsertion InsertShotBeside(std::vector<K_ChainBird*>& chain, int hit, K_ChainBird* shot,
                                 bool ahead) {
  const K_ChainBird* h = chain[static_cast<size_t>(hit)];
  TakeMotion(shot, h);
  shot->landing = true;
  int p = hit;
  bool intoGap = false;
  if (ahead) {
    // The shot takes the hit bird's slot, moving that bird one back: hit at 200, the shot stands
    // at 240.
    shot->pathPosition = h->pathPosition + kSpacing;
  } else {
    p = hit + 1;
    if (static_cast<size_t>(p) == chain.size()) {
      shot->pathPosition = h->pathPosition - kSpacing;
    } else {
      const K_ChainBird* follower = chain[static_cast<size_t>(p)];
      if (PathDistance(h, follower) > kWideGap) {
        shot->pathPosition = h->pathPosition - kSpacing;
        intoGap = true;
      } else {
        // Closing up on the follower, the shot moves with it.
        shot->pathPosition = follower->pathPosition + kSpacing;
        TakeMotion(shot, follower);
      }
    }
  }
  // Behind a last bird at 25 the result would be -15, before the path's start.
  if (shot->pathPosition < 0) shot->pathPosition = 0;
  chain.insert(chain.begin() + p, shot);
  K_ShotInsertion result;
  result.index = p;
  // The head has nobody in front, and testing p first keeps the index from going below 0. A
  // distance of 30 asks for room, 40 does not.
  result.makeRoom = p > 0 && !intoGap &&
                    PathDistance(shot, chain[static_cast<size_t>(p - 1)]) <= kRoomAhead;
  return result;
}
