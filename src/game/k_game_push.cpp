// Pushing and pulling chain birds: a bird is given a movement, and the birds touching it on
// one side take the same movement, so a part of the chain moves as one.
#include <cstddef>

#include "game/k_chain_bird.h"
#include "game/k_game.h"

namespace {

constexpr float kPushReach = 43;  // a bird this close ahead moves with the pushed one
constexpr float kPullReach = 45;  // a bird this close behind moves with the pulled one
constexpr float kSpacing = 40;
constexpr int kIntoCage = 112;

}  // namespace

void K_Game::PushBird(int index, int state, int direction, float advance, float speed) {
  // Walks from the pushed bird towards the head while the birds touch.
  for (int a = index; a >= 0 && a < static_cast<int>(chain.size()); --a) {
    K_ChainBird* bird = chain[static_cast<size_t>(a)];
    // Once the chain runs into the cage nothing turns it back: a braked part would stand
    // before the cage for ever, since no bird enters and no tail restarts a lost level.
    if (bird->state == kIntoCage) return;
    const float gapAhead = a >= 1 ? PathDistance(bird, chain[static_cast<size_t>(a - 1)]) : 1000;
    // A bird walking back on its own, well clear of the part behind it, is not turned round.
    if (a + 1 < static_cast<int>(chain.size())) {
      const K_ChainBird* behind = chain[static_cast<size_t>(a + 1)];
      const bool walksBack = bird->direction < 0 && (bird->state == 0 || bird->state == 103);
      if (bird->pathPosition - behind->pathPosition > kSpacing && walksBack && direction >= 0) {
        return;
      }
    }
    bird->state = state;
    bird->pathPosition += advance;
    bird->direction = direction;
    bird->speed = speed;
    K_Point q;
    PlaceOnPath(bird, q);
    if (!bird->landing || notInPlay) {
      bird->x = q.x;
      bird->y = q.y;
    }
    bird->ScreenX() = bird->x * zoom + cameraX;
    bird->ScreenY() = bird->y * zoom + cameraY;
    if (gapAhead > kPushReach) return;
  }
}

void K_Game::PullBird(int index, int state, int direction, float distance, float speed) {
  // Walks from the pulled bird towards the tail while the birds touch.
  for (int a = index; a >= 0 && a < static_cast<int>(chain.size()); ++a) {
    K_ChainBird* bird = chain[static_cast<size_t>(a)];
    const bool isTail = a + 1 == static_cast<int>(chain.size());
    const float gapBehind = isTail ? 0 : PathDistance(bird, chain[static_cast<size_t>(a + 1)]);
    if (bird->state == kIntoCage) return;  // as in PushBird
    bird->state = state;
    bird->pathPosition -= distance;
    bird->direction = direction;
    bird->speed = speed;
    if (a > 0) bird->timer = chain[static_cast<size_t>(a - 1)]->timer;
    if (gapBehind > kPullReach) return;
  }
}
