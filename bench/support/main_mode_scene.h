// The main mode as the benchmarks play it: the game with every baked texture and effect
// loaded, and a scene of 100 chain birds on six rows across the field with 10 running effects.
#pragma once

#include "game/k_game.h"
#include "platform/hge.h"

// The game on the engine, with the resources it draws with; the engine stays the caller's.
class BenchGame {
 public:
  explicit BenchGame(HGE* hge);
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;
  K_Game* game;
};

struct ChainScene {
  int colourRun = 3;           // birds of one colour in a row
  float headPosition = 4400;   // the head's distance along the path
  float chainSpeed = 0;        // 0 keeps the game's own
};

// Six rows joined end to end (about 4,800 px of path), the chain of 100 birds on them and
// ten effects that keep running, the effects let fill up for 30 frames.
void SetUpChainScene(HGE* hge, K_Game& game, const ChainScene& scene);
