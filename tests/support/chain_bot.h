// A simple player of the main mode for headless runs: it rolls the launcher under the nearest
// bird of the loaded colour that a straight shot can reach and fires, and swaps colours when
// only the next colour has a target. Frames run without drawing.
#pragma once

#include <cstddef>

#include "platform/hge.h"

class K_Game;
class K_MiniGame;

struct K_BotRun {
  int endEvent = 0;  // MSG_LEVEL_COMPLETE, MSG_LEVEL_LOST, or 0 when the frames ran out
  int frames = 0;
  int shots = 0;
  bool cleared = false;  // MSG_LEVEL_CLEARED came
  int bonusesSetOff = 0;  // large bonus symbols released by matches
  int mostSpecials = 0;   // the most eggs and chained birds in the chain at once
  int birdsLeft = 0;      // birds to come and on the chain in the last frame of play
};

class K_ChainBot {
 public:
  // Direct: the bot calls the game's mouse operations itself. Engine: it moves and clicks the
  // engine's mouse, so the program's own input dispatch passes everything on (one press per
  // decision, released at the next).
  enum class Input { Direct, Engine };
  explicit K_ChainBot(K_Game* game, Input input = Input::Direct) : game_(game), input_(input) {}
  // One decision, taken before the frame runs.
  void Step();
  int Shots() const { return shots_; }

 private:
  // The x of the best target for the colour, or a negative value when there is none.
  float FindTarget(int colour) const;
  void Move(float x);
  void Click(int button);
  // Whether a bird of the same-colour run around the chain bird carries a bonus.
  bool RunCarriesBonus(size_t index) const;

  K_Game* game_;
  Input input_;
  int shots_ = 0;
  int swapWait_ = 0;
  int held_ = 0;  // the engine mouse button held since the last decision
};

// The same kind of player for the multi-chain variant: it leads the bird it aims at by the
// shot's flight time, prefers a bird beside one of its colour (the shot then makes a run),
// and fires only at a bird no other bird covers from below.
class K_VariantBot {
 public:
  explicit K_VariantBot(K_MiniGame* game) : game_(game) {}
  void Step();
  int Shots() const { return shots_; }

 private:
  // The x to fire from for the colour, or a negative value when there is none.
  float FindTarget(int colour) const;

  K_MiniGame* game_;
  int shots_ = 0;
  int swapWait_ = 0;
};

// Fills the shared animation table once (the loading sequence does it in the game).
void EnsureAnimationTable();

// Loads the level file into the game, begins play and runs frames at the engine's fixed delta
// (set by the caller) until the level is complete or lost, or `maxFrames` have run. With
// `shoot` false nobody fires. The game's event callback is taken over for the run.
K_BotRun PlayLevel(HGE* hge, K_Game* game, const char* levelPath, bool shoot, int maxFrames);

// The variant's counterpart: loads the level and runs frames until it is complete or
// `maxFrames` have run. `runs` counts the progress events of matched runs.
struct K_VariantRun {
  K_BotRun run;
  int runs = 0;
  int gems = 0;
};
K_VariantRun PlayVariantLevel(HGE* hge, K_MiniGame* game, const char* levelPath, bool shoot,
                              int maxFrames);
