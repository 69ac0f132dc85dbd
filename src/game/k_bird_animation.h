// Giving a bird one of the shared animations with its own loop count and step (both game
// modes use it).
#pragma once

class K_ChainBird;

// The shared descriptor `id` on the bird's body, then `loops` and `step` on the body's own
// copy; an id without a descriptor changes nothing.
void SetBirdAnimation(K_ChainBird* bird, int id, int loops, int step);
