// A lost level as a player meets it: retried, lost again, left for the town, and from there
// the menu.
// Through the program's own start-up at a fixed delta, with only the engine's mouse and keys
// as input; the window stack and the files are checked after every step.
#include <filesystem>

#include "support/whole_game_steps.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

TEST_F(WholeGame, ALostLevelRetriedThenLeftForTheTownAndTheMenu) {
  ASSERT_NO_FATAL_FAILURE(PrepareFolder(Player("Robin", 2)));
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_TRUE(WaitForTop(WND_MENU, 60 * 30));
  ASSERT_NO_FATAL_FAILURE(PlayFromTheMenu());
  ASSERT_NO_FATAL_FAILURE(LoseTheLevel());
  EXPECT_THAT(Stack(), ElementsAre(WND_GAME_FACE, WND_LOOS));
  Shot("level_lost");
  K_UserProfile disk;
  ASSERT_TRUE(ReadProfile("Robin", &disk));
  EXPECT_EQ(disk.level, 2) << "a lost level is played again";

  // Retry: the same level loads afresh.
  ClickOn(Window<K_LooseWnd>(WND_LOOS)->GetRetryButton());
  ASSERT_TRUE(RunUntil([] { return !g_windowsReady.load(); }, 600));
  ASSERT_TRUE(WaitForTop(WND_GAME_FACE, 60 * 60));
  EXPECT_EQ(g_game->GetLevel(), 2);
  EXPECT_FALSE(g_windowManager->IsShown(WND_LOOS));
  ASSERT_NO_FATAL_FAILURE(LoseTheLevel());

  // Leave: the town, then its menu button the menu.
  ClickOn(Window<K_LooseWnd>(WND_LOOS)->GetLeaveButton());
  ASSERT_TRUE(WaitForTop(WND_TOWN_INTERFACE, 60 * 10));
  EXPECT_THAT(Stack(), ElementsAre(WND_TOWN_INTERFACE));
  EXPECT_FALSE(g_inLevel.load());
  Settle(60);
  ClickOn(Window<K_TownIntrefaceWnd>(WND_TOWN_INTERFACE)->MenuButton());
  ASSERT_TRUE(WaitForTop(WND_MENU, 60 * 10));
  EXPECT_THAT(Stack(), ElementsAre(WND_MENU));
  ASSERT_TRUE(ReadProfile("Robin", &disk));
  EXPECT_EQ(disk.level, 2);
  EXPECT_EQ(disk.levelScore, 0);
  EXPECT_FALSE(fs::exists(SaveFolder() / "Robin.sav"));
}

}  // namespace
