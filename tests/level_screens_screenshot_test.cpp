// Headless pictures of a level's own screens on the baked data:
//   cd build && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./level_screens_screenshot_test
// writes build/screenshots/level_hud.png (level 1 mid-play under the head-up display, its bar
// part full, counters and score from the player) and build/screenshots/level_intro_bonus.png
// (the level intro over level 1 with the corner decoration and the bomb introduced).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/k_engine.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_id.h"
#include "engine/k_window_manager.h"
#include "game/k_game.h"
#include "game/k_game_globals.h"
#include "screens/k_game_interface.h"
#include "screens/k_start_game_wnd.h"
#include "support/screen_fixture.h"

namespace {

K_Game* g_underneath = nullptr;

// The game's own frame order: the level, then the window stack.
bool LevelFrame() {
  if (g_hge->Gfx_BeginScene()) {
    g_hge->Gfx_Clear(0);
    if (g_underneath) g_underneath->RunFrame();
    if (g_windowManager) g_windowManager->Render();
    g_hge->Gfx_EndScene();
  }
  return false;
}

class LevelScreensScreenshot : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (!std::filesystem::exists(kLevel)) GTEST_SKIP() << "no baked " << kLevel;
    g_profileRecord.SetName("Wren");
    g_profileRecord.level = 4;
    game = new K_Game();
    game->LoadLevel(kLevel);
    g_underneath = game;
    hge->System_SetState(HGE_FRAMEFUNC, &LevelFrame);
  }
  void TearDown() override {
    g_underneath = nullptr;
    delete game;
    g_levelBonusKind = -1;
    ScreenTest::TearDown();
  }
  static constexpr const char* kLevel = "source/maps/level1.kelplvl";
  K_Game* game = nullptr;
};

TEST_F(LevelScreensScreenshot, LevelUnderTheHeadUpDisplay) {
  game->BeginPlay();
  for (int i = 0; i < 600 && game->notInPlay; ++i) Frames(1);
  ASSERT_FALSE(game->notInPlay);
  const int birds[9] = {14, 9, 23, 6, 0, 0, 0, 0, 2};
  for (int i = 0; i < 9; ++i) g_profileRecord.levelBirds[i] = birds[i];
  g_profileRecord.levelScore = 2150;
  g_windowManager->Show(WND_GAME_FACE);
  auto* face = Get<K_GameInterface>(WND_GAME_FACE);
  ASSERT_NE(face, nullptr);
  face->SetProgress(0.6f);
  face->UpdateCounters(g_profileRecord);
  Frames(240);  // the bar slides in and the chain walks on
  EXPECT_FLOAT_EQ(face->GetY(), 0);
  EXPECT_GE(face->GetCountersShown(), 3);
  Screenshot("level_hud");
}

TEST_F(LevelScreensScreenshot, LevelIntroWithABonusIntroduction) {
  g_levelBonusKind = 3;
  auto* intro = Get<K_StartGameWnd>(WND_START_GAME);
  ASSERT_NE(intro, nullptr);
  intro->SetLevel(g_profileRecord.level);
  g_windowManager->Show(WND_THREE);
  g_windowManager->Show(WND_START_GAME);
  ASSERT_TRUE(intro->BonusIntro().IsVisible());
  Frames(60);
  EXPECT_FLOAT_EQ(intro->BonusIntro().GetAlpha(), 255);
  Screenshot("level_intro_bonus");
}

}  // namespace
