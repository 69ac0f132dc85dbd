// The end of the game as a player meets it: the thirty-fifth upgrade, its thanks and the
// town hall's, the ending story, the credits, the menu.
// Through the program's own start-up at a fixed delta, with only the engine's mouse and keys
// as input; the window stack and the files are checked after every step.
#include <filesystem>

#include "support/whole_game_steps.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

TEST_F(WholeGame, TheThirtyFifthUpgradeEndsTheStoryWithTheCredits) {
  K_UserProfile robin = Player("Robin", 2);
  robin.upgradesBought = 34;
  for (int& b : robin.bankedBirds) b = 5000;
  robin.totalScore = 500000;
  ASSERT_NO_FATAL_FAILURE(PrepareFolder(robin));
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_TRUE(WaitForTop(WND_MENU, 60 * 30));
  EXPECT_EQ(Achievements(), 34);
  ASSERT_NO_FATAL_FAILURE(PlayFromTheMenu());
  ASSERT_NO_FATAL_FAILURE(LoseTheLevel());
  ClickOn(Window<K_LooseWnd>(WND_LOOS)->GetLeaveButton());
  ASSERT_TRUE(WaitForTop(WND_TOWN_INTERFACE, 60 * 10));
  Settle(60 * 2);
  auto* town = Window<K_TownIntrefaceWnd>(WND_TOWN_INTERFACE);
  const K_UpgradesButton* last = NextUpgrade(town);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->GetUpgrade(), 34);
  ClickOn(*last);
  EXPECT_EQ(g_profileRecord.upgradesBought, 35);

  // The build and its thanks, the town hall's own thanks, the town's final fade, the ending
  // story, the credits, the menu.
  EXPECT_EQ(ThanksUntil([] { return g_windowManager->IsShown(WND_HISTORY); }, 60 * 240), 2)
      << "the build's and the town hall's";
  ASSERT_TRUE(WaitForTop(WND_HISTORY, 60 * 30));
  EXPECT_THAT(Stack(), ElementsAre(WND_HISTORY));
  K_UserProfile disk;
  ASSERT_TRUE(ReadProfile("Robin", &disk));
  EXPECT_EQ(disk.upgradesBought, 35);
  EXPECT_EQ(Achievements(), 35);
  Shot("comic_ending_in_the_game");
  ASSERT_TRUE(WaitForTop(WND_CREDITS, 60 * 180));
  EXPECT_THAT(Stack(), ElementsAre(WND_CREDITS));
  Settle(60 * 3);
  Click(400, 300);
  ASSERT_TRUE(WaitForTop(WND_MENU, 60 * 5));
  EXPECT_THAT(Stack(), ElementsAre(WND_MENU));
}

}  // namespace
