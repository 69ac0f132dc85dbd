// A first start as a player meets it, from an empty user folder: the logo, a name typed, the
// menu, the comic and how-to-play, the level intro, pause and options, a restart, save and
// leave, continue, and the menu's exit.
// Through the program's own start-up at a fixed delta, with only the engine's mouse and keys
// as input; the window stack and the files are checked after every step.
#include <filesystem>

#include "support/whole_game_steps.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

TEST_F(WholeGame, FirstStartPauseRestartSaveContinueAndQuit) {
  ASSERT_FALSE(fs::exists(SaveFolder()));
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  EXPECT_TRUE(fs::is_empty(SaveFolder()));
  EXPECT_EQ(Achievements(), -1);
  Shot("logo");

  // The logo's pictures, then the menu asks a first player's name.
  ASSERT_TRUE(WaitForTop(WND_ENTER_NAME, 60 * 30));
  EXPECT_THAT(Stack(), ElementsAre(WND_MENU, WND_ENTER_NAME));
  Shot("name_entry");
  Settle(30);
  Type("Robin");
  PressKey(HGEK_ENTER, 13);
  ASSERT_TRUE(WaitForTop(WND_MENU, 120));
  EXPECT_THAT(Stack(), ElementsAre(WND_MENU));
  K_UserProfile disk;
  ASSERT_TRUE(ReadProfile("Robin", &disk));
  EXPECT_EQ(disk.level, 1);
  EXPECT_EQ(disk.introSeen, 0);
  EXPECT_STREQ(ReadSettings().lastUser, "Robin");
  EXPECT_EQ(Achievements(), 0);
  Shot("menu");

  // Play: the comic intro first, then how-to-play; a click there starts level 1.
  Click(kMenuX, kPlayY);
  ASSERT_TRUE(WaitForTop(WND_HISTORY, 120));
  EXPECT_THAT(Stack(), ElementsAre(WND_HISTORY));
  EXPECT_EQ(g_profileRecord.introSeen, 1);
  Settle(60 * 2);
  Shot("comic_intro");
  ASSERT_TRUE(WaitForTop(WND_HINT_GAME, 60 * 120));
  EXPECT_THAT(Stack(), ElementsAre(WND_HINT_GAME));
  Settle(60 * 3);
  Shot("how_to_play");
  Click(400, 300);

  // The level loads behind the loading screen; the intro and the corner follow it.
  ASSERT_TRUE(RunUntil([] { return !g_windowsReady.load(); }, 600));
  Settle(30);
  Shot("loading_screen");
  ASSERT_TRUE(WaitForTop(WND_START_GAME, 60 * 30));
  EXPECT_THAT(Stack(), ElementsAre(WND_THREE, WND_START_GAME));
  Shot("level_intro");
  EXPECT_TRUE(g_inLevel.load());
  EXPECT_EQ(g_game, static_cast<K_IGame*>(g_mainGame));
  EXPECT_EQ(g_game->GetLevel(), 1);
  ASSERT_TRUE(WaitForTop(WND_GAME_FACE, 60 * 30));
  EXPECT_FALSE(g_game->IsPaused());
  Settle(60 * 2);
  Shot("level_start_head_up_display");

  // Pause from the head-up display, options over it and back, then restart.
  ASSERT_NO_FATAL_FAILURE(PauseByTheButton());
  Shot("pause");
  Click(kPauseX, kPauseOptionsY);
  ASSERT_TRUE(WaitForTop(WND_OPTIONS, 10));
  Shot("options");
  EXPECT_EQ(Stack().end()[-2], WND_PAUSE);
  Settle();
  ClickOn(Window<K_Options>(WND_OPTIONS)->GetCloseButton());
  ASSERT_TRUE(WaitForTop(WND_PAUSE, 120));
  Click(kPauseX, kPauseRestartY);
  ASSERT_TRUE(WaitForTop(WND_RESTART, 120));
  EXPECT_FALSE(g_windowManager->IsShown(WND_PAUSE));
  EXPECT_EQ(Window<K_RestartWnd>(WND_RESTART)->GetMode(), ASK_RESTART);
  Shot("restart_question");
  Settle();
  ClickOn(Window<K_RestartWnd>(WND_RESTART)->GetYesButton());
  ASSERT_TRUE(RunUntil([] { return !g_windowsReady.load(); }, 300)) << "the level reloads";
  ASSERT_TRUE(WaitForTop(WND_GAME_FACE, 60 * 40));
  EXPECT_THAT(Stack(), ElementsAre(WND_GAME_FACE));
  Settle(60 * 3);  // the chain rolls in
  Shot("level_1");

  // Save and leave: the menu, not the town; the saved game and the flag on disk.
  ASSERT_NO_FATAL_FAILURE(PauseByTheButton());
  Click(kPauseX, kPauseMenuY);
  ASSERT_TRUE(WaitForTop(WND_RESTART, 120));
  EXPECT_EQ(Window<K_RestartWnd>(WND_RESTART)->GetMode(), ASK_SAVE_AND_LEAVE);
  Shot("save_and_leave_question");
  Settle();
  ClickOn(Window<K_RestartWnd>(WND_RESTART)->GetYesButton());
  ASSERT_TRUE(WaitForTop(WND_MENU, 120));
  EXPECT_THAT(Stack(), ElementsAre(WND_MENU));
  EXPECT_FALSE(g_inLevel.load());
  const fs::path saved = SaveFolder() / "Robin.sav";
  ASSERT_TRUE(fs::exists(saved));
  EXPECT_GT(fs::file_size(saved), 0u);
  ASSERT_TRUE(ReadProfile("Robin", &disk));
  EXPECT_EQ(disk.continueSaved, 1);
  EXPECT_EQ(disk.level, 1);

  // Continue: the question over the restored level; yes plays on from where it was.
  Click(kMenuX, kPlayY);
  ASSERT_TRUE(RunUntil([] { return !g_windowsReady.load(); }, 600));
  ASSERT_TRUE(WaitForTop(WND_RESTART, 60 * 40));
  EXPECT_THAT(Stack(), ElementsAre(WND_RESTART));
  EXPECT_EQ(Window<K_RestartWnd>(WND_RESTART)->GetMode(), ASK_CONTINUE);
  Shot("continue_question");
  EXPECT_TRUE(g_game->IsPaused());
  EXPECT_FALSE(g_mainGame->chain.empty()) << "the saved chain came back";
  Settle();
  ClickOn(Window<K_RestartWnd>(WND_RESTART)->GetYesButton());
  ASSERT_TRUE(WaitForTop(WND_GAME_FACE, 120));
  EXPECT_FALSE(g_game->IsPaused());
  EXPECT_EQ(g_profileRecord.continueSaved, 0);

  // Saved once more, then the menu's exit ends the program; the files stay for next time.
  ASSERT_NO_FATAL_FAILURE(PauseByTheButton());
  Click(kPauseX, kPauseMenuY);
  ASSERT_TRUE(WaitForTop(WND_RESTART, 120));
  ClickOn(Window<K_RestartWnd>(WND_RESTART)->GetYesButton());
  ASSERT_TRUE(WaitForTop(WND_MENU, 120));
  Click(kMenuX, kExitY);
  EXPECT_FALSE(RunUntil([] { return false; }, 60)) << "the loop goes on after exit";
  StopProgram();
  ASSERT_TRUE(ReadProfile("Robin", &disk));
  EXPECT_EQ(disk.continueSaved, 1);
  EXPECT_TRUE(fs::exists(saved));
  EXPECT_STREQ(ReadSettings().lastUser, "Robin");
}

}  // namespace
