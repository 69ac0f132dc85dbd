// The program's own start-up, game flow and level start with the baked data, twice in a row:
// level 1 is played part way by the chain tests' aimer, saved and left as the pause menu's
// save-and-leave does; the program shuts down and starts again, the player continues the
// saved level (the continue question answered yes, as the yes/no window reports it) and wins.
// The windows a player would click are stand-ins that report what the real ones report.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/app_globals.h"
#include "app/game_flow.h"
#include "app/level_start.h"
#include "app/settings_file.h"
#include "app/shutdown.h"
#include "app/user_folder.h"
#include "engine/k_app_state.h"
#include "engine/k_engine.h"
#include "engine/k_message_codes.h"
#include "engine/k_music_fader.h"
#include "engine/k_preloader.h"
#include "engine/k_profile_store.h"
#include "engine/k_restart_modes.h"
#include "engine/k_settings.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_manager.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "support/chain_bot.h"
#include "support/program_start.h"
#include "support/routed_window.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

K_ChainBot* g_bot = nullptr;

// One frame of the program, the aimer deciding first once the level is in play.
bool Frame() {
  if (g_bot != nullptr && g_inLevel && g_windowsReady) g_bot->Step();
  return g_hge->System_RunFrames(1);
}

template <typename Done>
bool RunUntil(Done done, int maxFrames, bool wait = true) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    if (!Frame()) return false;
    // A little real time for the worker threads' waits.
    if (wait) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

void Send(int code) {
  K_GuiEvent event;
  event.code = code;
  OnAppMessage(&event);
}

class SaveContinueRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists("source/maps/level1.kelplvl")) GTEST_SKIP() << "no baked levels here";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // Start-up as the program's main does it, up to the loaded windows.
  void StartProgram() {
    // A fresh process starts with the hand-over flags down.
    g_windowsReady = false;
    g_inLevel = false;
    g_musicFader = &fader;
    K_ProfileStore::GetInstance()->SetFolder(BuildUserFolder() + "/Save/");
    LoadSettings();
    ASSERT_TRUE(StartEngineAndLoading());
    ASSERT_TRUE(RunUntil([] { return g_windowsReady.load() && g_windowManager != nullptr; }, 6000));
    // The logo plays out and makes the settings' last player current (or asks for a name).
    ASSERT_TRUE(RunUntil([] {
      return g_windowManager->IsShown(WND_ENTER_NAME) || g_profileRecord.name[0] != 0;
    }, 60 * 60, false));
    log.clear();
    question = new RoutedWindow(WND_RESTART, &log);
    g_windowManager->AddWindow(WND_RESTART, question);
  }
  void StopProgram() {
    g_bot = nullptr;
    g_hge->System_PostQuit();
    Shutdown();
    g_musicFader = nullptr;
  }
  void StartLevelAndWait() {
    Send(MSG_START_LEVEL);
    ASSERT_TRUE(RunUntil([] { return !g_windowsReady.load(); }, 600));
    ASSERT_TRUE(RunUntil([] { return g_inLevel.load(); }, 3000));
  }

  TempUserFolder user;
  K_MusicFader fader;
  std::vector<std::string> log;
  RoutedWindow* question = nullptr;
};

TEST_F(SaveContinueRun, ALevelSavedMidwayIsContinuedAfterARestartAndWon) {
  // --- first run: a new player plays level 1 part way, then saves and leaves.
  StartProgram();
  g_profileRecord.Reset();
  g_profileRecord.SetName("Tester");
  g_settings.SetLastUser("Tester");
  ASSERT_TRUE(K_ProfileStore::GetInstance()->Save(g_profileRecord, "Tester"));
  K_ProfileStore::Release();
  StartLevelAndWait();
  ASSERT_TRUE(RunUntil([] { return g_windowsReady.load(); }, 6000));
  Send(MSG_BEGIN_PLAY);
  K_ChainBot bot(g_mainGame, K_ChainBot::Input::Engine);
  g_bot = &bot;
  K_Game* game = g_mainGame;
  const int goal = game->goal;
  ASSERT_TRUE(RunUntil([&] { return game->birdsToCome <= goal - 9 && !game->chain.empty(); },
                       60 * 240, false));
  g_bot = nullptr;
  Send(MSG_TOGGLE_PAUSE);  // the pause window opens
  ASSERT_TRUE(game->IsPaused());
  const int birdsToCome = game->birdsToCome;
  const size_t chainLength = game->chain.size();
  const float headPosition = game->chain.front()->pathPosition;
  const int levelScore = g_profileRecord.levelScore;
  ASSERT_GT(levelScore, 0);
  Send(MSG_SAVE_GAME);  // save-and-leave answered yes
  Send(MSG_LEAVE_LEVEL);
  const fs::path saved = fs::path(UserFolderPath()) / "Save" / "Tester.sav";
  ASSERT_TRUE(fs::exists(saved));
  EXPECT_EQ(fs::file_size(saved) % 76, 0u);
  StopProgram();

  // --- second run: the player continues.
  g_profileRecord = K_UserProfile();
  g_settings = K_Settings();
  StartProgram();
  ASSERT_STREQ(g_settings.lastUser, "Tester");
  ASSERT_STREQ(g_profileRecord.name, "Tester");
  ASSERT_EQ(g_profileRecord.continueSaved, 1);
  EXPECT_EQ(g_profileRecord.levelScore, levelScore);
  StartLevelAndWait();
  game = g_mainGame;
  EXPECT_FALSE(g_freshLevelStart.load());
  EXPECT_EQ(g_profileRecord.continueSaved, 0);
  EXPECT_EQ(game->birdsToCome, birdsToCome);
  EXPECT_EQ(game->chain.size(), chainLength);
  EXPECT_FLOAT_EQ(game->chain.front()->pathPosition, headPosition);
  EXPECT_TRUE(game->IsPaused());
  EXPECT_FALSE(g_windowManager->IsShown(WND_RESTART)) << "asked only once the level shows";
  ASSERT_TRUE(RunUntil([] { return g_windowsReady.load(); }, 6000));
  EXPECT_TRUE(g_windowManager->IsShown(WND_RESTART));
  EXPECT_EQ(question->mode, ASK_CONTINUE);
  EXPECT_FALSE(g_windowManager->IsShown(WND_START_GAME));

  // Yes: the question closes and the level plays on from where it was saved.
  question->answer = 1;
  question->Send(MSG_CLOSED);
  EXPECT_FALSE(game->IsPaused());
  K_ChainBot second(game, K_ChainBot::Input::Engine);
  g_bot = &second;
  // Won (the next level is the player's) or lost (the level-lost window opens).
  ASSERT_TRUE(RunUntil(
      [] { return g_profileRecord.level == 2 || g_windowManager->IsShown(WND_LOOS); }, 60 * 600,
      false));
  ASSERT_EQ(g_profileRecord.level, 2) << game->birdsToCome << " birds to come";
  EXPECT_GE(g_statLevelScore, levelScore);
  g_bot = nullptr;
  K_UserProfile onDisk;
  ASSERT_TRUE(K_ProfileStore::GetInstance()->Load(onDisk, "Tester"));
  K_ProfileStore::Release();
  EXPECT_EQ(onDisk.level, 2);
  EXPECT_EQ(onDisk.continueSaved, 0);
  StopProgram();
}

}  // namespace
