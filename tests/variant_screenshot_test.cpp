// A baked multi-chain level mid-play on the headless engine, saved as a picture:
//   cd build && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./variant_screenshot_test
// writes build/screenshots/variant_mid_play.png (both chains walking, a shot in flight, a run
// flying off with its gem). NESTWICK_LEVEL=<n> picks another multiple of 15 than 15.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/k_chain_bird.h"
#include "game/k_launcher.h"
#include "game/k_mini_game.h"
#include "support/baked_play.h"
#include "support/screenshot.h"

namespace {

using BakedVariantTest = BakedPlayTest<K_MiniGame, 15>;

TEST_F(BakedVariantTest, MidPlayScreenshot) {
  game->LoadLevel(levelPath.c_str());
  ASSERT_GE(game->chains.size(), 2u);
  Frames(60 * 9);  // the start delay, then the chains walk in
  for (const auto& chain : game->chains) ASSERT_GE(chain.size(), 4u);

  // The tail's last three birds made one colour and resolved: they fly off with their dust,
  // their score and a gem; then a shot goes up.
  auto& chain = game->chains[0];
  const int colour = chain[0]->GetKind();
  for (size_t i = chain.size() - 3; i < chain.size(); ++i) {
    chain[i]->SetColour(colour);
    SetBirdAnimation(chain[i], 1, 1, 1);
  }
  game->ResolveMatch(0, int(chain.size()) - 2);
  ASSERT_EQ(game->fallingGems.size(), 1u);
  game->launcher->SetX(300);
  game->OnMouseDown(300, 300, 1);
  ASSERT_NE(game->shot, nullptr);
  Frames(15);

  const std::string out = "screenshots/variant_mid_play.png";
  ASSERT_TRUE(SaveScreenshot(hge, out));
  EXPECT_GT(std::filesystem::file_size(out), 10000u);
}

}  // namespace
