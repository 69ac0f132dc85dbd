// Setting a shot into a chain beside the bird it hit, shared by the main mode and the variant:
// which index and path position it takes, whose motion it joins, and whether the birds ahead
// must make room. The modes differ in how they tell the side and in how they push.
#pragma once

#include <vector>

class K_ChainBird;

struct K_ShotInsertion {
  int index = 0;          // where the shot now stands in the chain
  bool makeRoom = false;  // the bird ahead stands too close: push the birds ahead
};

// Inserts `shot` beside chain[hit] (ahead of it when `ahead`, else behind it) and marks it as
// landing. hit must be inside the chain.
K_ShotInsertion InsertShotBeside(std::vector<K_ChainBird*>& chain, int hit, K_ChainBird* shot,
                                 bool ahead);
