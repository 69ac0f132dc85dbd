// Steps of the whole-game runs that several stages share: where the menu, pause and player
// list buttons are, a prepared player, the road from the menu into a level, a pause by the
// head-up display's button, a level lost with nobody shooting.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app_globals.h"
#include "app/level_start.h"
#include "engine/k_app_state.h"
#include "engine/k_engine.h"
#include "engine/k_restart_modes.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_manager.h"
#include "game/k_game.h"
#include "game/k_game_event.h"
#include "screens/k_change_user_wnd.h"
#include "screens/k_game_interface.h"
#include "screens/k_loose_wnd.h"
#include "screens/k_menu_wnd.h"
#include "screens/k_options_wnd.h"
#include "screens/k_restart_wnd.h"
#include "screens/k_statistics_wnd.h"
#include "screens/k_town_interface_wnd.h"
#include "screens/k_upgrades_button.h"
#include "support/whole_game.h"
#include "town/k_town.h"

// The main menu's buttons and the greeting, by their middles.
inline constexpr float kMenuX = 400, kPlayY = 294, kCreditsY = 413, kExitY = 473, kGreetingY = 540;
// The pause panel's buttons: 69 right of its left edge (260), below its top (151).
inline constexpr float kPauseX = 260 + 69 + 40;
inline constexpr float kPauseRestartY = 151 + 161 + 25,
                kPauseOptionsY = 151 + 215 + 25, kPauseMenuY = 151 + 270 + 25;

template <class T>
T* Window(int id) {
  return dynamic_cast<T*>(g_windowManager->GetWindow(id));
}

// Rows and buttons of the player list, once it has slid down.
inline float PlayerRowY(int i) { return 176.0f + 30.0f * float(i) + 8.0f; }
inline constexpr float kNewX = 324, kDeleteX = 474, kTopRowY = 464, kOkX = 323, kCancelX = 473,
                kBottomRowY = 521;

class WholeGame : public WholeGameRun {
 protected:
  // A player who has seen the intro and the town's tutorial, at a level.
  static K_UserProfile Player(const char* name, int level) {
    K_UserProfile p;
    p.Reset();
    p.SetName(name);
    p.level = level;
    p.introSeen = 1;
    p.townTutorialDone = 1;
    for (uint8_t& done : p.lessonDone) done = 1;
    for (uint8_t& seen : p.bonusIntroduced) seen = 1;
    return p;
  }
  // From the menu's play button to the head-up display of a fresh level.
  void PlayFromTheMenu() {
    Click(kMenuX, kPlayY);
    ASSERT_TRUE(RunUntil([] { return !g_windowsReady.load(); }, 600))
        << "no level load; menu closing " << Window<K_MenuWnd>(WND_MENU)->IsClosing()
        << ", stack size " << Stack().size() << ", in level " << g_inLevel.load();
    ASSERT_TRUE(WaitForTop(WND_GAME_FACE, 60 * 60));
  }
  // Pause through the head-up display's button; the panel has flown in on return.
  void PauseByTheButton() {
    auto* face = Window<K_GameInterface>(WND_GAME_FACE);
    ASSERT_NE(face, nullptr);
    ClickOn(face->MenuButton());
    ASSERT_TRUE(WaitForTop(WND_PAUSE, 10));
    EXPECT_TRUE(g_game->IsPaused());
    Settle();
  }
  // Lets a slide, fly-in or fade finish.
  void Settle(int frames = 40) {
    RunUntil([] { return false; }, frames);
  }
  // The level is played to its loss with nobody shooting. No shot needs aiming, so the
  // frames run at the coarsest delta the engine gives a slow frame (0.1 s): the same game in
  // a sixth of the frames.
  void LoseTheLevel() {
    g_hge->System_SetFixedDelta(0.1f);
    const int end = PlayLevel(false, 10 * 400);
    g_hge->System_SetFixedDelta(1.0f / 60.0f);
    ASSERT_EQ(end, MSG_LEVEL_LOST);
    ASSERT_TRUE(WaitForTop(WND_LOOS, 60 * 5));
    Settle(60);
  }
  // Frames until `done`; each thanks board that comes meanwhile is sent away with a click once
  // it has risen, as a player does. How many came.
  int ThanksUntil(const std::function<bool()>& done, int maxFrames) {
    int boards = 0;
    for (int i = 0; i < maxFrames && !done(); ++i) {
      if (!g_windowManager->IsShown(WND_THANKS)) {
        Frame();
        continue;
      }
      ++boards;
      Settle(60 * 2);
      Click(400, 300);
      EXPECT_TRUE(RunUntil([] { return !g_windowManager->IsShown(WND_THANKS); }, 60 * 5));
    }
    return boards;
  }
  // The town window on top, its builders and hall at rest, its panels in: it takes clicks.
  static bool TownAtRest(K_TownIntrefaceWnd* town) {
    const auto& stack = g_windowManager->GetStack();
    return !stack.empty() && stack.back() == WND_TOWN_INTERFACE && GetTown()->IsFlockIdle() &&
           GetTown()->IsHallIdle() && town->GetPanelY() == K_TownIntrefaceWnd::kPanelIn;
  }
  // The town's next affordable upgrade button, or null.
  static const K_UpgradesButton* NextUpgrade(K_TownIntrefaceWnd* town) {
    for (int i = 0; i < 5; ++i)
      if (town->UpgradeButton(i).GetState() == K_UpgradesButton::NEXT) return &town->UpgradeButton(i);
    return nullptr;
  }
};
