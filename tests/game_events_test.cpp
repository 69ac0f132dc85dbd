/*
 * Drives the base game's event plumbing through a minimal subclass that makes the protected raise
 * calls public. Raised events are copied into g_seen by a plain function, so each delivery can be
 * compared after later ones have changed the game's own event.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/k_igame.h"
#include "support/idle_game.h"

namespace {

// The smallest game: raises whatever the test asks for.
class ProbeGame : public IdleGame {
 public:
  ProbeGame() : IdleGame(7) {}
  using K_IGame::RaiseEvent;
  using K_IGame::RaiseProgress;
};

std::vector<K_GameEvent> g_seen;
// Stores a copy, not the pointer: a later raise changes the game's event, and g_seen[0] must still
// show the first one.
void Record(K_GameEvent* e) { g_seen.push_back(*e); }

TEST(GameEvents, ProgressWritesEveryFieldAndOtherEventsOnlyTheirId) {
  ProbeGame game;
  EXPECT_EQ(game.GetEvent().id, 0);
  EXPECT_EQ(game.GetEvent().progress, 0.0f);
  EXPECT_FALSE(game.IsPaused());
  EXPECT_EQ(game.GetLevel(), 0);

  game.RaiseEvent(MSG_PLAY_STARTED);  // without a handler nothing is delivered
  EXPECT_EQ(game.GetEvent().id, MSG_PLAY_STARTED);

  g_seen.clear();
  game.SetEventCallback(&Record);
  game.RaiseProgress(0.25f, 3, 2, 4);
  game.RaiseEvent(MSG_LEVEL_CLEARED);
  game.RaiseEvent(MSG_LEVEL_COMPLETE);
  ASSERT_EQ(g_seen.size(), 3u);
  EXPECT_EQ(g_seen[0].id, MSG_GAME_PROGRESS);
  EXPECT_EQ(g_seen[0].progress, 0.25f);
  EXPECT_EQ(g_seen[0].count, 3);
  EXPECT_EQ(g_seen[0].multiplier, 2);
  EXPECT_EQ(g_seen[0].counterIndex, 4);
  for (int i = 1; i < 3; ++i) {
    // The last progress values travel on unchanged.
    EXPECT_EQ(g_seen[i].progress, 0.25f);
    EXPECT_EQ(g_seen[i].count, 3);
    EXPECT_EQ(g_seen[i].multiplier, 2);
    EXPECT_EQ(g_seen[i].counterIndex, 4);
  }
  // The ids are pinned as numbers, so renumbering the message codes fails here even though the
  // names still compile.
  EXPECT_EQ(g_seen[1].id, 2011);
  EXPECT_EQ(g_seen[2].id, 2001);

  game.SetLevel(30);
  EXPECT_EQ(game.GetLevel(), 30);
  K_IGame* base = &game;
  base->BeginPlay();  // the base's own operation does nothing
  base->SetPaused(true);
  EXPECT_TRUE(base->IsPaused());
}

}  // namespace
