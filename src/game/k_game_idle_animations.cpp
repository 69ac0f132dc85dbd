// What a chain bird shows while it walks or stands: eggs and chained birds their own walk and
// rest, colour birds their walk, the end of a landing, and idle fidgets between rests.
#include "game/k_chain_bird.h"
#include "game/k_game.h"

namespace {

constexpr int kAnimRest = 0;
constexpr int kAnimWalk = 1;
constexpr int kAnimStop = 2;
constexpr int kAnimLanding = 10;
constexpr int kAnimHeld = 16;  // left alone until something else sets another
constexpr int kAnimFidgetFirst = 3;
constexpr int kAnimFidgetLast = 6;

// Standing and walking animations of the specials, by SetSpecial type.
constexpr int kSpecialStand[] = {26, 37, 40, 43};
constexpr int kSpecialWalk[] = {27, 38, 41, 44};

}  // namespace

void K_Game::PickIdleAnimation(K_ChainBird* bird) {
  const int kind = bird->GetKind();
  const int a = bird->GetAnimationId();
  const bool moving = bird->direction != 0;
  if (kind >= BIRD_EGG && kind <= BIRD_EGG_GEMS) {
    const int type = kind - BIRD_EGG;
    const int wanted = moving ? kSpecialWalk[type] : kSpecialStand[type];
    if (a != wanted) SetBirdAnimation(bird, wanted, 1, 1);
    return;
  }
  const bool done = bird->IsAnimationDone();
  if (a == kAnimLanding) {
    if (done) SetBirdAnimation(bird, moving ? kAnimWalk : kAnimStop, 1, 1);
  } else if (moving) {
    if (a != kAnimWalk) SetBirdAnimation(bird, kAnimWalk, 1, 1);
  } else if (a == kAnimWalk) {
    SetBirdAnimation(bird, kAnimRest, RandomInt(10, 60), 1);
  } else if (a == kAnimHeld) {
    // stays
  } else if (a == kAnimRest) {
    if (done) {
      const int b = RandomInt(kAnimFidgetFirst, kAnimFidgetLast);
      int loops = 1;
      if (b <= 4) {
        loops = RandomInt(1, 3);
      } else if (b == 5) {
        loops = RandomInt(2, 3);
      } else {
        loops = RandomInt(1, 2);
      }
      SetBirdAnimation(bird, b, loops, 1);
    }
  } else if (done) {
    SetBirdAnimation(bird, kAnimRest, RandomInt(10, 60), 1);
  }
}
