// A won level as a player meets it: the aimer plays level 1, the photo and the statistics
// follow, the town's first visit buys an upgrade, its build and thanks, then the next level.
// Through the program's own start-up at a fixed delta, with only the engine's mouse and keys
// as input; the window stack and the files are checked after every step.
#include <filesystem>
#include <set>

#include "engine/k_app_state.h"
#include "support/whole_game_steps.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

TEST_F(WholeGame, AWonLevelItsPhotoAndStatisticsThenATownBuildAndTheNextLevel) {
  K_UserProfile robin = Player("Robin", 1);
  robin.townTutorialDone = 0;  // the town's first visit is part of this road
  // Enough put by for the first upgrade whatever the level banks.
  for (int& b : robin.bankedBirds) b = 20;
  robin.totalScore = 500;
  ASSERT_NO_FATAL_FAILURE(PrepareFolder(robin));
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_TRUE(WaitForTop(WND_MENU, 60 * 30));
  EXPECT_THAT(Stack(), ElementsAre(WND_MENU));
  EXPECT_STREQ(g_profileRecord.name, "Robin");

  ASSERT_NO_FATAL_FAILURE(PlayFromTheMenu());
  EXPECT_EQ(g_game->GetLevel(), 1);
  // The aimer wins; the photo window flashes on the way.
  TakeSeen();
  ASSERT_EQ(PlayLevel(true), MSG_LEVEL_COMPLETE);
  K_UserProfile disk;
  ASSERT_TRUE(ReadProfile("Robin", &disk));
  EXPECT_EQ(disk.level, 2);
  int banked = 0;
  for (int i = 0; i < 8; ++i) banked += disk.bankedBirds[i] - 20;
  EXPECT_GT(banked, 0) << "the level's birds are banked";
  EXPECT_GT(disk.totalScore, 500);
  ASSERT_TRUE(WaitForTop(WND_STATISTICS, 60 * 20));
  Settle(60 * 3);
  const std::set<int> seen = TakeSeen();
  EXPECT_TRUE(seen.count(WND_STATISTICS));
  // The photo flashes when the winning shot posed for one; a level the aimer's last run wins
  // otherwise (a run closing up behind it, a bonus) has no photo.
  if (g_snapshotTaken) {
    EXPECT_TRUE(seen.count(WND_FOTO));
  }
  Shot("statistics");
  // The close button leads on once the board has shown everything: a photo, when one was
  // taken, comes 12.5 s after the last line (a click before then would only hurry it).
  auto* statistics = Window<K_StatisticsWnd>(WND_STATISTICS);
  ASSERT_TRUE(RunUntil([statistics] { return statistics->GetRevealState() >= 6; }, 60 * 20));
  ClickOn(statistics->GetCloseButton());
  ASSERT_TRUE(WaitForTop(WND_TOWN_INTERFACE, 60 * 10));
  EXPECT_THAT(Stack(), ElementsAre(WND_TOWN_INTERFACE));
  EXPECT_FALSE(g_inLevel.load());

  // The town's first visit: the tutorial bird points at the first upgrade; buying it.
  auto* town = Window<K_TownIntrefaceWnd>(WND_TOWN_INTERFACE);
  Settle(60 * 2);
  EXPECT_TRUE(town->IsTutorialShown());
  Shot("town_first_visit");
  const K_UpgradesButton* next = NextUpgrade(town);
  ASSERT_NE(next, nullptr);
  const int coins = g_profileRecord.totalScore;
  ClickOn(*next);
  EXPECT_EQ(g_profileRecord.upgradesBought, 1);
  EXPECT_EQ(g_profileRecord.townTutorialDone, 1);
  EXPECT_EQ(g_profileRecord.totalScore, coins - 170) << "the first upgrade's coins paid";

  // The builders build it and the thanks board celebrates until a click; the town takes
  // clicks again once its builders and hall are at rest. The purchase is on disk and in the
  // achievements.
  ASSERT_TRUE(RunUntil([] { return g_windowManager->IsShown(WND_THANKS); }, 60 * 60));
  EXPECT_THAT(Stack(), ElementsAre(WND_TOWN_INTERFACE, WND_THANKS));
  Shot("thanks_in_the_town");
  EXPECT_EQ(ThanksUntil([town] { return TownAtRest(town); }, 60 * 120), 1);
  ASSERT_TRUE(TownAtRest(town));
  ASSERT_TRUE(ReadProfile("Robin", &disk));
  EXPECT_EQ(disk.upgradesBought, 1);
  EXPECT_EQ(disk.townTutorialDone, 1);
  EXPECT_EQ(Achievements(), 1);
  EXPECT_FALSE(town->Tutorial().IsVisible()) << "the tutorial bird left at the purchase";

  // Play from the town: level 2.
  Settle(20);
  ClickOn(town->PlayButton());
  ASSERT_TRUE(RunUntil([] { return !g_windowsReady.load(); }, 600));
  ASSERT_TRUE(WaitForTop(WND_START_GAME, 60 * 30));
  EXPECT_EQ(g_game->GetLevel(), 2);
  EXPECT_FALSE(g_windowManager->IsShown(WND_TOWN_INTERFACE));
}

}  // namespace
