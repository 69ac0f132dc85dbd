// The first lesson of a new player on the baked first level, saved as a picture:
//   cd build && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./lessons_screenshot_test
// writes build/screenshots/lesson_spotlight.png: the chain standing, the field dark but for
// the gap around the launcher under the head bird, and the tutorial bird telling what to do.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/k_animation_table.h"
#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "engine/k_user_profile.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_game_globals.h"
#include "game/k_launcher.h"
#include "game/k_object_pools.h"
#include "screens/k_tutorial_wnd.h"
#include "support/screenshot.h"
#include "support/test_env.h"

namespace {

constexpr const char* kLevel = "source/maps/level1.kelplvl";
K_Game* g_shownGame = nullptr;

bool GameFrame() {
  if (g_hge->Gfx_BeginScene()) {
    g_hge->Gfx_Clear(0);
    if (g_shownGame != nullptr) g_shownGame->RunFrame();
    g_hge->Gfx_EndScene();
  }
  return false;
}

class LessonScreenshotTest : public HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    if (!std::filesystem::exists(kLevel)) GTEST_SKIP() << "no baked " << kLevel;
    g_hge = hge;
    g_resources = new K_ResourceManager(hge);
    LoadLoadingScreenTextures(*g_resources);
    LoadGameTextures(*g_resources);
    LoadFontsMusicAndSounds(*g_resources);
    if (g_resources->GetTexture(TEX_OBJ_1) == 0) GTEST_SKIP() << "no baked art in source/";
    LoadParticles();
    if (g_animations.empty()) AddSharedAnimations();
    g_profileRecord = K_UserProfile();
    g_profileRecord.SetName("Wren");
    g_profile = &g_profileRecord;
    game = new K_Game();
    game->spotlight.SetBird(std::make_unique<K_TutorialWnd>());
    g_shownGame = game;
    hge->System_SetState(HGE_FRAMEFUNC, &GameFrame);
  }
  void TearDown() override {
    g_shownGame = nullptr;
    delete game;
    FreeObjectPools();
    g_profile = nullptr;
    g_profileRecord = K_UserProfile();
    if (g_resources != nullptr) {
      ReleaseParticles();
      delete g_resources;
      g_resources = nullptr;
    }
    g_hge = nullptr;
    HeadlessEngine::TearDown();
  }
  void Frames(int n) { ASSERT_TRUE(hge->System_RunFrames(n)); }

  K_Game* game = nullptr;
};

TEST_F(LessonScreenshotTest, FirstLessonWithItsSpotlight) {
  game->LoadLevel(kLevel);
  game->BeginPlay();
  for (int i = 0; i < 900 && (game->chain.empty() || game->chain.front()->state != 104); ++i) {
    Frames(1);
  }
  ASSERT_FALSE(game->chain.empty());
  ASSERT_EQ(game->chain.front()->state, 104) << "the chain never stopped for the lesson";
  Frames(90);  // the bird has come in and its bubble is up
  ASSERT_TRUE(game->spotlight.IsShown());
  const auto* bird = dynamic_cast<const K_TutorialWnd*>(game->spotlight.GetBird());
  ASSERT_NE(bird, nullptr);
  EXPECT_TRUE(bird->IsVisible());
  EXPECT_FLOAT_EQ(bird->Bubble().GetAlpha(), 255);
  EXPECT_NEAR(game->launcher->GetX(), game->chain.front()->x, 1);

  const std::string out = "screenshots/lesson_spotlight.png";
  ASSERT_TRUE(SaveScreenshot(hge, out));
  EXPECT_GT(std::filesystem::file_size(out), 10000u);
}

}  // namespace
