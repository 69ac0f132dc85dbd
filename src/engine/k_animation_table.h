// The values of the game's shared animation table (ids 0..46): every sprite that runs a
// shared animation looks it up by id once the resource list has added these in id order.
#pragma once

#include "engine/k_animation_desc.h"

constexpr int K_ANIMATION_COUNT = 47;

// The descriptor of table row `id` (0..46); a default descriptor outside the table.
K_AnimationDesc SharedAnimationRow(int id);
