// Choosing the level to play, the mode for it, and what the level's events book.
#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/app_globals.h"
#include "app/game_events.h"
#include "app/level_picker.h"
#include "app/level_start.h"
#include "engine/k_app_lock.h"
#include "engine/k_app_state.h"
#include "engine/k_engine.h"
#include "engine/k_message_codes.h"
#include "engine/k_profile_store.h"
#include "engine/k_restart_modes.h"
#include "engine/k_settings.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_id.h"
#include "engine/k_window_manager.h"
#include "game/k_game.h"
#include "game/k_game_event.h"
#include "game/k_object_pools.h"
#include "support/idle_game.h"
#include "support/routed_window.h"
#include "support/test_env.h"

namespace {

class LevelStartTest : public HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    g_hge = hge;
    g_profileRecord.Reset();
    g_levelPicker = K_LevelPicker();
  }
  void TearDown() override {
    FreeObjectPools();  // the levels' decorations return to a pool that outlives the test
    g_hge = nullptr;
    HeadlessEngine::TearDown();
  }
};

TEST_F(LevelStartTest, PickerDrawsEveryReplayLevelOnceBeforeRefilling) {
  std::set<int> seen;
  for (int i = 0; i < 77; ++i) {
    g_levelPicker.Draw();
    int n = g_levelPicker.GetLevel();
    EXPECT_GE(n, 40);
    EXPECT_LE(n, 122);
    EXPECT_NE(n % 15, 0);
    EXPECT_TRUE(seen.insert(n).second) << n << " drawn twice";
  }
  EXPECT_TRUE(g_levelPicker.Bag().empty());
  g_levelPicker.Draw();  // refills
  EXPECT_EQ(g_levelPicker.Bag().size(), 76u);
}

TEST_F(LevelStartTest, LevelNumberAndItsFile) {
  g_profileRecord.level = 7;
  EXPECT_EQ(ChooseLevelNumber(), 7);
  EXPECT_EQ(LevelPath(7).substr(LevelPath(7).size() - 27), "/source/maps/level7.kelplvl");

  // Past the last level a replayed one is drawn and kept in the profile.
  g_profileRecord.level = 130;
  int n = ChooseLevelNumber();
  EXPECT_TRUE(K_LevelPicker::IsReplayLevel(n));
  EXPECT_FLOAT_EQ(g_profileRecord.randomLevel, float(n));

  // Continuing a saved game replays the same level, if the stored one is a valid replay.
  struct Case { float stored; bool kept; } cases[] = {
      {77, true}, {41, true}, {45, false}, {30, false}, {123, false}, {39, false}, {55.5f, false},
  };
  for (const Case& c : cases) {
    g_profileRecord.continueSaved = 1;
    g_profileRecord.randomLevel = c.stored;
    int chosen = ChooseLevelNumber();
    EXPECT_TRUE(K_LevelPicker::IsReplayLevel(chosen)) << c.stored;
    if (c.kept) {
      EXPECT_EQ(chosen, int(c.stored));
    }
    EXPECT_FLOAT_EQ(g_profileRecord.randomLevel, float(chosen));
  }
}

TEST_F(LevelStartTest, ARestartPlaysTheContinuedReplayLevelAgain) {
  g_profileRecord.level = 130;
  const int drawn = ChooseLevelNumber();  // an earlier start past the last level drew this
  const int saved = drawn == 77 ? 78 : 77;
  // The saved game of another replayed level is continued, then the level is restarted (or
  // lost and tried again): the start no longer continues, and plays the same level.
  g_profileRecord.continueSaved = 1;
  g_profileRecord.randomLevel = float(saved);
  EXPECT_EQ(ChooseLevelNumber(), saved);
  g_profileRecord.continueSaved = 0;
  EXPECT_EQ(ChooseLevelNumber(), saved);
  EXPECT_FLOAT_EQ(g_profileRecord.randomLevel, float(saved));
  // A won level draws the next one, which is not drawn twice before the bag is empty.
  g_levelPicker.Draw();
  EXPECT_NE(g_levelPicker.GetLevel(), saved);
}

K_GameEvent Progress(int index, int count, int multiplier) {
  K_GameEvent e;
  e.id = MSG_GAME_PROGRESS;
  e.count = count;
  e.multiplier = multiplier;
  e.counterIndex = index;
  e.progress = 0.5f;
  return e;
}

TEST_F(LevelStartTest, ProgressEventsBookBirdsScoresAndCombos) {
  g_profileRecord.totalScore = 1000;
  struct Case {
    K_GameEvent event;
    int levelBirds0, levelBirds8, levelScore, totalScore, combos;
  } cases[] = {
      {Progress(0, 3, 1), 3, 0, 30, 1030, 0},     // plain match: 10 points a bird
      {Progress(0, 4, 3), 7, 0, 150, 1150, 1},    // combo x3: one combo for the event
      {Progress(8, 1, 10), 7, 1, 250, 1250, 1},   // a gem: 100 points, never a combo
      {Progress(9, 25, 1), 7, 1, 275, 1275, 1},   // coins: scores only
      {Progress(65, 3, 2), 7, 1, 275, 1275, 1},   // no counter for this index
      {Progress(-1, 3, 2), 7, 1, 275, 1275, 1},
  };
  for (const Case& c : cases) {
    HandleGameEvent(c.event);
    SCOPED_TRACE(c.event.counterIndex);
    EXPECT_EQ(g_profileRecord.levelBirds[0], c.levelBirds0);
    EXPECT_EQ(g_profileRecord.levelBirds[8], c.levelBirds8);
    EXPECT_EQ(g_profileRecord.levelScore, c.levelScore);
    EXPECT_EQ(g_profileRecord.totalScore, c.totalScore);
    EXPECT_EQ(g_profileRecord.levelCombos, c.combos);
    EXPECT_EQ(g_statColourCounts[0], c.levelBirds0);
    EXPECT_EQ(g_statColourCounts[8], c.levelBirds8);
    EXPECT_EQ(g_statLevelScore, c.levelScore);
    EXPECT_EQ(g_statTotalScore, c.totalScore);
    EXPECT_EQ(g_statCombos, c.combos);
  }
  EXPECT_EQ(g_statColourCounts[9 - 1], 1);  // coins never reach a colour copy
}

TEST_F(LevelStartTest, WinningBanksTheLevelAndLosingTakesItsScoreBack) {
  g_profileRecord.level = 5;
  g_profileRecord.totalScore = 500;
  HandleGameEvent(Progress(2, 3, 1));
  K_GameEvent won;
  won.id = MSG_LEVEL_COMPLETE;
  HandleGameEvent(won);
  EXPECT_EQ(g_profileRecord.level, 6);
  EXPECT_EQ(g_profileRecord.bankedBirds[2], 3);
  EXPECT_EQ(g_profileRecord.totalScore, 530);

  HandleGameEvent(Progress(2, 6, 1));
  EXPECT_EQ(g_profileRecord.totalScore, 590);
  K_GameEvent lost;
  lost.id = MSG_LEVEL_LOST;
  HandleGameEvent(lost);
  EXPECT_EQ(g_profileRecord.level, 6);
  EXPECT_EQ(g_profileRecord.bankedBirds[2], 3);
  EXPECT_EQ(g_profileRecord.totalScore, 530);
  EXPECT_EQ(g_profileRecord.levelBirds[2], 0);
}

// Counters at their bounds (a doctored profile, a runaway event): booking saturates.
TEST_F(LevelStartTest, BookingSaturatesCountersAtTheirBounds) {
  const int32_t max = K_UserProfile::kMaxCount;
  g_profileRecord.level = K_UserProfile::kMaxLevel;
  g_profileRecord.totalScore = max - 5;
  g_profileRecord.levelScore = max - 5;
  g_profileRecord.bankedBirds[1] = max - 1;
  g_profileRecord.levelCombos = max;
  HandleGameEvent(Progress(1, std::numeric_limits<int32_t>::max(), 1000));
  EXPECT_EQ(g_profileRecord.levelBirds[1], max);
  EXPECT_EQ(g_profileRecord.levelScore, max);
  EXPECT_EQ(g_profileRecord.totalScore, max);
  EXPECT_EQ(g_profileRecord.levelCombos, max);
  HandleGameEvent(Progress(9, std::numeric_limits<int32_t>::max(), 1));
  EXPECT_EQ(g_profileRecord.totalScore, max);
  K_GameEvent won;
  won.id = MSG_LEVEL_COMPLETE;
  HandleGameEvent(won);
  EXPECT_EQ(g_profileRecord.level, K_UserProfile::kMaxLevel);
  EXPECT_EQ(g_profileRecord.bankedBirds[1], max);
}

// After a won or a lost level the town window takes the saved record: the window that
// opens the level's result comes first, the saved file is there when the town reads it.
TEST_F(LevelStartTest, TheTownTakesTheSavedRecordAfterEveryLevelEnd) {
  const std::filesystem::path save = MakeTempDir("town_profile");
  K_ProfileStore* store = K_ProfileStore::GetInstance();
  store->SetFolder(save.string() + "/");
  std::vector<std::string> log;
  K_WindowManager manager;
  for (int id : {WND_GAME_FACE, WND_STATISTICS, WND_TOWN_INTERFACE, WND_LOOS})
    manager.AddWindow(id, new RoutedWindow(id, &log));
  auto* town = dynamic_cast<RoutedWindow*>(manager.GetWindow(WND_TOWN_INTERFACE));
  g_windowManager = &manager;
  g_profileRecord.SetName("Wren");
  struct Case {
    int event;
    const char* resultWindow;
    int level;
  } cases[] = {{MSG_LEVEL_COMPLETE, "4:Show", 2}, {MSG_LEVEL_LOST, "21:Show", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    log.clear();
    K_GameEvent e;
    e.id = c.event;
    HandleGameEvent(e);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "5:SetProfile");
    EXPECT_EQ(std::count(log.begin(), log.end(), "5:SetProfile"), 1);
    EXPECT_NE(std::find(log.begin(), log.end(), c.resultWindow), log.end());
    EXPECT_EQ(town->profile, &g_profileRecord);
    const std::string bytes = ReadFile(save / "Wren.usr");
    ASSERT_EQ(bytes.size(), K_UserProfile::kFileSize);
    K_UserProfile saved;
    saved.FromBytes(reinterpret_cast<const uint8_t*>(bytes.data()));
    EXPECT_EQ(saved.level, c.level);
  }
  g_windowManager = nullptr;
  g_profile = nullptr;
  K_ProfileStore::Release();
  std::filesystem::remove_all(save);
}

TEST_F(LevelStartTest, EventFromAWorkerIsBookedOnTheMainThread) {
  K_GameEvent e = Progress(1, 2, 1);
  std::thread worker([&] { OnGameEvent(&e); });
  worker.join();
  EXPECT_EQ(g_profileRecord.levelBirds[1], 0);  // not yet: it waits for the next frame
  RunMainThreadCalls();
  EXPECT_EQ(g_profileRecord.levelBirds[1], 2);
}

TEST_F(LevelStartTest, AStartWhileALevelLoadsIsDropped) {
  // The frame that asks holds the lock the loading worker may need: it must not wait for it.
  g_workerRunning = true;
  StartLevelLoad();
  EXPECT_FALSE(g_threadHandle.joinable());
  g_workerRunning = false;
}

TEST_F(LevelStartTest, EveryFifteenthLevelPlaysTheVariantAfterItsIntroAlone) {
  std::vector<std::string> log;
  g_windowManager = new K_WindowManager();
  for (int id : {WND_THREE, WND_START_GAME, WND_RESTART})
    g_windowManager->AddWindow(id, new RoutedWindow(id, &log));
  struct Case {
    int level;
    bool variant;
  };
  for (const Case c : {Case{30, true}, Case{29, false}, Case{120, true}}) {
    SCOPED_TRACE(c.level);
    g_profileRecord.level = c.level;
    StartLevel();
    ASSERT_NE(g_mainGame, nullptr);
    ASSERT_NE(g_miniGame, nullptr);  // both made at the first start
    EXPECT_EQ(g_game, c.variant ? g_miniGame : static_cast<K_IGame*>(g_mainGame));
    EXPECT_EQ(g_game->GetType(), c.variant ? 2 : 1);
    EXPECT_EQ(g_game->GetLevel(), c.level);
    EXPECT_EQ(g_isMainGameLevel.load(), !c.variant);
    ShowLevelWindows();
    EXPECT_TRUE(g_windowManager->IsShown(WND_START_GAME));
    EXPECT_EQ(g_windowManager->IsShown(WND_THREE), !c.variant) << "the corner decoration";
    EXPECT_FALSE(g_windowManager->IsShown(WND_RESTART));
    g_windowManager->Hide(WND_START_GAME);
    g_windowManager->Hide(WND_THREE);
  }
  delete g_windowManager;
  g_windowManager = nullptr;
  delete g_mainGame;
  g_mainGame = nullptr;
  delete g_miniGame;
  g_miniGame = nullptr;
  FreeObjectPools();  // the levels' decorations went back to their pool
  g_game = nullptr;
  g_inLevel = false;
}

// A variant-level stand-in whose saved game always loads.
class RestoringGame : public IdleGame {
 public:
  RestoringGame() : IdleGame(2, true) {}
};

TEST_F(LevelStartTest, ARestoredGameAsksTheContinueQuestionAndALostLevelSetsTheRetryMode) {
  std::vector<std::string> log;
  g_windowManager = new K_WindowManager();
  auto* question = new RoutedWindow(WND_RESTART, &log);
  g_windowManager->AddWindow(WND_RESTART, question);
  question->mode = ASK_SAVE_AND_LEAVE;  // the question asked before leaving
  RestoringGame variant;
  g_miniGame = &variant;
  g_settings.SetLastUser("Ann");
  g_profileRecord.level = 15;
  g_profileRecord.continueSaved = 1;

  StartLevel();
  EXPECT_FALSE(g_freshLevelStart);
  // Behind the loading screen nobody could see the question: it waits for the level's windows.
  EXPECT_FALSE(g_windowManager->IsShown(WND_RESTART));
  ShowLevelWindows();
  EXPECT_EQ(question->mode, ASK_CONTINUE);
  EXPECT_TRUE(g_windowManager->IsShown(WND_RESTART));
  EXPECT_FALSE(g_windowManager->IsShown(WND_START_GAME));

  g_windowManager->Hide(WND_RESTART);
  log.clear();
  K_GameEvent lost;
  lost.Clear();
  lost.id = MSG_LEVEL_LOST;
  OnGameEvent(&lost);
  EXPECT_EQ(question->mode, ASK_LEVEL_LOST);
  EXPECT_FALSE(g_windowManager->IsShown(WND_RESTART)) << "the level-lost window asks instead";

  delete g_windowManager;
  g_windowManager = nullptr;
  delete g_mainGame;
  g_mainGame = nullptr;
  g_miniGame = nullptr;
  g_game = nullptr;
  g_inLevel = false;
  g_settings = K_Settings();
}

}  // namespace
