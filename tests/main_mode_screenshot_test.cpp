// A baked level mid-play on the headless engine, saved as a picture:
//   cd build && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./main_mode_screenshot_test
// writes build/screenshots/main_mode_mid_play.png (the launcher, a shot in flight, birds on
// the path and a score burst). NESTWICK_LEVEL=<n> picks another level than 1.
// The test BonusGoingOff writes build/screenshots/bonus_going_off.png: a colour bonus set off
// by a match, its large symbol rising and its sparks flying to the birds of its colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "engine/k_path_points.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_launcher.h"
#include "support/baked_play.h"
#include "support/screenshot.h"

namespace {

using BakedLevelTest = BakedPlayTest<K_Game, 1>;

TEST_F(BakedLevelTest, MidPlayScreenshot) {
  game->LoadLevel(levelPath.c_str());
  ASSERT_GT(game->pathPoints->GetCount(), 200);
  game->BeginPlay();
  // Stepping one frame at a time stops on the very frame that opens play. The cap of 600 turns an
  // intro that never ends into a failure instead of a hang.
  for (int i = 0; i < 600 && game->notInPlay; ++i) Frames(1);
  ASSERT_FALSE(game->notInPlay) << "the intro sweep never reached the path end";

  // The chain walks in on its own.
  Frames(240);
  // Six birds also make the middle index below valid: a size of 6 picks bird 3.
  ASSERT_GE(game->chain.size(), 6u);
  game->OnMouseMove(300, 0);
  Frames(10);
  game->OnMouseDown(300, 300, 1);
  ASSERT_NE(game->shot, nullptr);
  const K_ChainBird* near = game->chain[game->chain.size() / 2];
  game->SpawnScoreBurst(near->x, near->y + 15, near->GetKind());
  Frames(20);
  ASSERT_NE(game->shot, nullptr);
  // A shot leaves from y 560, so these bounds mean it has moved up and is still on the screen for
  // the picture.
  EXPECT_LT(game->shot->y, 560);
  EXPECT_GT(game->shot->y, 0);

  const std::string out = "screenshots/main_mode_mid_play.png";
  ASSERT_TRUE(SaveScreenshot(hge, out));
  // A blank frame compresses to a very small PNG, so the size floor catches a picture with nothing
  // drawn in it.
  EXPECT_GT(std::filesystem::file_size(out), 10000u);
}

TEST_F(BakedLevelTest, BonusGoingOff) {
  game->LoadLevel(levelPath.c_str());
  game->BeginPlay();
  for (int i = 0; i < 600 && game->notInPlay; ++i) Frames(1);
  ASSERT_FALSE(game->notInPlay) << "the intro sweep never reached the path end";
  Frames(300);
  ASSERT_GE(game->chain.size(), 10u);

  // Three birds in the middle of the chain become a run of one colour, the middle one with
  // the colour bonus; a few birds farther back take that colour for the sparks to reach.
  const size_t k = game->chain.size() / 2 - 1;
  const int colour = game->chain[k]->GetKind() < 9 ? game->chain[k]->GetKind() : 2;
  for (size_t i : {k, k + 1, k + 2, k - 4, k + 5}) {
    if (i < game->chain.size()) game->chain[i]->SetColour(colour);
  }
  game->chain[k + 1]->SetBonus(BONUS_COLOUR);
  game->ResolveMatch(static_cast<int>(k + 1));
  int sparks = 0;
  for (K_Emitter* e : game->timedEffects) sparks += e->effectId >= FX_F1 && e->effectId <= FX_F8;
  EXPECT_GE(sparks, 2);
  EXPECT_EQ(game->bonusSymbols.size(), 1u);
  Frames(12);

  const std::string out = "screenshots/bonus_going_off.png";
  ASSERT_TRUE(SaveScreenshot(hge, out));
  EXPECT_GT(std::filesystem::file_size(out), 10000u);
}

}  // namespace
