// The program's own start-up with the baked data, then a level started by the game flow:
// the loading screen covers start-up and the level load, level 1 loads on its own thread
// into the main game, and the game reports back through the event handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_globals.h"
#include "app/game_flow.h"
#include "app/level_start.h"
#include "engine/k_app_state.h"
#include "engine/k_engine.h"
#include "engine/k_message_codes.h"
#include "engine/k_preloader.h"
#include "engine/k_settings.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_manager.h"
#include "game/k_game.h"
#include "screens/k_tutorial_wnd.h"
#include "support/recording_window.h"
#include "support/whole_game.h"

namespace {

using LevelStartRun = WholeGameRun;

TEST_F(LevelStartRun, LoadingScreenThenLevelOneOnItsThread) {
  ASSERT_NO_FATAL_FAILURE(BeginStartUp());

  // The loading screen draws while everything loads: its backdrop is not black.
  ASSERT_TRUE(RunUntil([] { return g_preloaderActive.load(); }, 3000));
  ASSERT_TRUE(RunUntil([] { return g_preloader->OverlayAlpha() == 0; }, 3000));
  EXPECT_NE(g_hge->Gfx_ReadPixel(0, 400, 100) & 0xFFFFFF, 0u);
  ASSERT_TRUE(RunUntil([] { return g_windowsReady.load(); }, 6000));

  // A player, and a head-up display that records when the game shows it.
  std::vector<std::string> log;
  g_windowManager->AddWindow(WND_GAME_FACE, new RecordingWindow("face", &log));
  g_profileRecord.Reset();
  g_profileRecord.SetName("Tester");
  g_settings.SetLastUser("Tester");

  K_GuiEvent start;
  start.code = MSG_START_LEVEL;
  OnAppMessage(&start);
  ASSERT_TRUE(RunUntil([] { return !g_windowsReady.load(); }, 600));  // covered at once
  ASSERT_TRUE(RunUntil([] { return g_inLevel.load(); }, 3000));
  ASSERT_NE(g_mainGame, nullptr);
  EXPECT_EQ(g_game, static_cast<K_IGame*>(g_mainGame));
  // The lessons speak through a tutorial bird of their own.
  EXPECT_NE(dynamic_cast<K_TutorialWnd*>(g_mainGame->spotlight.GetBird()), nullptr);
  EXPECT_EQ(g_game->GetLevel(), 1);
  EXPECT_TRUE(g_freshLevelStart.load());
  EXPECT_FALSE(g_windowsReady.load());  // still behind the loading screen
  ASSERT_TRUE(RunUntil([] { return g_windowsReady.load(); }, 6000));

  // The intro would send this when it closes: the game starts and says so.
  K_GuiEvent begin;
  begin.code = MSG_BEGIN_PLAY;
  OnAppMessage(&begin);
  EXPECT_TRUE(RunUntil([] { return g_windowManager->IsShown(WND_GAME_FACE); }, 1200));
  StopProgram();  // the recording display writes to `log` as it goes
}

}  // namespace
