// A baked multi-chain level mid-play on the headless engine, saved as a picture:
//   cd build && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./variant_screenshot_test
// writes build/screenshots/variant_mid_play.png (both chains walking, a shot in flight, a run
// flying off with its gem). NESTWICK_LEVEL=<n> picks another multiple of 15 than 15.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "game/k_chain_bird.h"
#include "game/k_launcher.h"
#include "game/k_mini_game.h"
#include "game/k_object_pools.h"
#include "support/screenshot.h"
#include "support/test_env.h"

namespace {

K_MiniGame* g_shownGame = nullptr;

bool GameFrame() {
  if (g_hge->Gfx_BeginScene()) {
    g_hge->Gfx_Clear(0);
    if (g_shownGame != nullptr) g_shownGame->RunFrame();
    g_hge->Gfx_EndScene();
  }
  return false;
}

class BakedVariantTest : public HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    const char* level = std::getenv("NESTWICK_LEVEL");
    levelPath = std::string("source/maps/level") + (level != nullptr ? level : "15") + ".kelplvl";
    if (!std::filesystem::exists(levelPath)) GTEST_SKIP() << "no baked " << levelPath;
    g_hge = hge;
    g_resources = new K_ResourceManager(hge);
    LoadLoadingScreenTextures(*g_resources);
    LoadGameTextures(*g_resources);
    if (g_resources->GetTexture(TEX_OBJ_1) == 0) GTEST_SKIP() << "no baked art in source/";
    LoadParticles();
    if (g_animations.empty()) AddSharedAnimations();
    game = new K_MiniGame();
    g_shownGame = game;
    hge->System_SetState(HGE_FRAMEFUNC, &GameFrame);
  }
  void TearDown() override {
    g_shownGame = nullptr;
    delete game;
    FreeObjectPools();
    if (g_resources != nullptr) {
      ReleaseParticles();
      delete g_resources;
      g_resources = nullptr;
    }
    g_hge = nullptr;
    HeadlessEngine::TearDown();
  }
  void Frames(int n) { ASSERT_TRUE(hge->System_RunFrames(n)); }

  std::string levelPath;
  K_MiniGame* game = nullptr;
};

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
