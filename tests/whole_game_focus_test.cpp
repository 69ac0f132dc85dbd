// A player who leaves the game's window while a level is still loading or counting down: the
// level must not play on without them.
// Through the program's own start-up at a fixed delta; the focus changes come as the window
// system's own events.
#include <SDL.h>

#include "support/whole_game_steps.h"

using ::testing::ElementsAre;

namespace {

void SendFocus(bool gained) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

struct AwayCase {
  const char* what;
  int level;
  bool backBeforePlay;  // the focus comes back while the level intro still shows
};

class WholeGameFocus : public WholeGame, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(WholeGameFocus, TheFocusLostBeforePlayBeganPausesThePlayWhenItBegins) {
  const AwayCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(PrepareFolder(Player("Robin", c.level)));
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_TRUE(WaitForTop(WND_MENU, 60 * 30));
  Click(kMenuX, kPlayY);
  ASSERT_TRUE(RunUntil([] { return g_windowsReady && g_windowManager->IsShown(WND_START_GAME); },
                       60 * 60));
  ASSERT_NO_FATAL_FAILURE(SendFocus(false));
  ASSERT_TRUE(RunUntil([] { return !g_hge->System_HasFocus(); }, 2));
  EXPECT_FALSE(g_game->IsPaused()) << "the intro runs on";
  if (c.backBeforePlay) {
    ASSERT_NO_FATAL_FAILURE(SendFocus(true));
  }

  ASSERT_TRUE(RunUntil([] { return g_windowManager->IsShown(WND_GAME_FACE); }, 60 * 30))
      << c.what;
  Settle(60 * 3);
  if (c.backBeforePlay) {
    EXPECT_FALSE(g_game->IsPaused()) << c.what;
    EXPECT_THAT(Stack(), ElementsAre(WND_GAME_FACE)) << c.what;
    return;
  }
  EXPECT_TRUE(g_game->IsPaused()) << c.what;
  EXPECT_THAT(Stack(), ElementsAre(WND_GAME_FACE, WND_PAUSE)) << c.what;

  // Coming back leaves the level paused until the player resumes it, and it resumes once.
  ASSERT_NO_FATAL_FAILURE(SendFocus(true));
  Settle(60);
  EXPECT_TRUE(g_game->IsPaused()) << c.what;
  PressKey(27, 0);
  ASSERT_TRUE(RunUntil([] { return !g_windowManager->IsShown(WND_PAUSE); }, 60 * 5)) << c.what;
  Settle(60);
  EXPECT_FALSE(g_game->IsPaused()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeGameFocus,
    ::testing::Values(AwayCase{"main mode, away through the countdown", 2, false},
                      AwayCase{"variant, away through the start delay", 15, false},
                      AwayCase{"main mode, back before play", 2, true}));

}  // namespace
