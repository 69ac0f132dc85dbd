// The level start's calls into the head-up display and the level intro, and the whole road
// of a fresh main-mode level with the baked data: the intro and the corner decoration come up
// behind the loading screen, the intro closes into play, the corners leave, and the head-up
// display slides in when the game starts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_globals.h"
#include "app/game_events.h"
#include "app/game_flow.h"
#include "engine/k_app_state.h"
#include "engine/k_engine.h"
#include "engine/k_message_codes.h"
#include "engine/k_settings.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_manager.h"
#include "screens/k_game_interface.h"
#include "screens/k_start_game_wnd.h"
#include "support/routed_window.h"
#include "support/whole_game.h"

using ::testing::ElementsAre;

namespace {

TEST(HudFeed, ProgressEventsSetTheBarAndRefreshTheCounters) {
  std::vector<std::string> log;
  K_WindowManager manager;
  manager.AddWindow(WND_GAME_FACE, new RoutedWindow(WND_GAME_FACE, &log));
  g_windowManager = &manager;
  g_profileRecord = K_UserProfile();
  K_GameEvent e;
  e.id = MSG_GAME_PROGRESS;
  e.counterIndex = 65;  // a run of bomb birds: no counter of its own, the bar still moves
  e.count = 3;
  e.multiplier = 1;
  e.progress = 0.25f;
  HandleGameEvent(e);
  e.counterIndex = 2;
  e.progress = 0.5f;
  HandleGameEvent(e);
  EXPECT_THAT(log, ElementsAre("1:SetProgress 0.250000", "1:UpdateCounters",
                               "1:SetProgress 0.500000", "1:UpdateCounters"));
  g_windowManager = nullptr;
  g_profileRecord = K_UserProfile();
}

using LevelIntroRun = WholeGameRun;

TEST_F(LevelIntroRun, AFreshLevelOpensWithTheIntroAndCornersThenTheBar) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());

  g_profileRecord.Reset();
  g_profileRecord.SetName("Tester");
  g_profileRecord.level = 3;
  g_profileRecord.levelScore = 480;  // an unfinished attempt's score: never shown
  g_settings.SetLastUser("Tester");
  auto* face = dynamic_cast<K_GameInterface*>(g_windowManager->GetWindow(WND_GAME_FACE));
  auto* intro = dynamic_cast<K_StartGameWnd*>(g_windowManager->GetWindow(WND_START_GAME));
  ASSERT_NE(face, nullptr);
  ASSERT_NE(intro, nullptr);

  K_GuiEvent start;
  start.code = MSG_START_LEVEL;
  OnAppMessage(&start);
  ASSERT_TRUE(RunUntil([] { return g_inLevel.load(); }, 3000));
  ASSERT_TRUE(RunUntil([] { return g_windowsReady.load(); }, 6000));
  EXPECT_EQ(intro->GetLevel(), 3);
  EXPECT_EQ(intro->GetCaption().substr(intro->GetCaption().size() - 2), "-3");
  EXPECT_FLOAT_EQ(face->GetProgress(), 0);
  EXPECT_EQ(face->GetScore(), 0);

  // Which of the three windows are on the stack, each time that changes.
  auto state = [] {
    std::string s;
    for (int id : {WND_THREE, WND_START_GAME, WND_GAME_FACE})
      s += g_windowManager->IsShown(id) ? "1" : "0";
    return s;
  };
  std::vector<std::string> seen = {state()};
  for (int i = 0; i < 1200; ++i) {
    Frame();
    if (state() != seen.back()) seen.push_back(state());
    if (seen.back() == "001") break;
  }
  // Corners and intro; the intro closes and the game begins its sweep along the path; the
  // corners slide out for 2 s; the bar comes when the chain starts to walk.
  EXPECT_THAT(seen, ElementsAre("110", "100", "000", "001"));
  EXPECT_TRUE(face->IsVisible());
}

}  // namespace
