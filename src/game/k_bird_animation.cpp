/*
 * Looks the descriptor up first and stops before touching the bird when either is missing, so
 * loops and step cannot land on an earlier animation.
 */
#include "game/k_bird_animation.h"

#include "game/k_chain_bird.h"
#include "game/k_object_pools.h"

void SetBirdAnimation(K_ChainBird* bird, int id, int loops, int step) {
  const K_AnimationDesc* desc = LookupAnimation(id);
  if (bird == nullptr || desc == nullptr) return;
  bird->SetAnimation(desc);
  if (K_AnimationDesc* own = bird->GetAnimation()) {
    own->maxLoops = loops;
    own->step = step;
  }
}
