// Players as the menu's greeting manages them (made, switched, deleted), the credits, and
// the menu's exit.
// Through the program's own start-up at a fixed delta, with only the engine's mouse and keys
// as input; the window stack and the files are checked after every step.
#include <filesystem>

#include "support/whole_game_steps.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

TEST_F(WholeGame, PlayersAreMadeSwitchedAndDeletedThenTheCreditsAndQuit) {
  ASSERT_NO_FATAL_FAILURE(PrepareFolder(Player("Robin", 4)));
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_TRUE(WaitForTop(WND_MENU, 60 * 30));
  auto* list = Window<K_ChangeUserWnd>(WND_CHANGE);
  ASSERT_NE(list, nullptr);

  // New player: the list, New, the name entry after the list has gone, a name.
  Click(kMenuX, kGreetingY);
  ASSERT_TRUE(WaitForTop(WND_CHANGE, 10));
  Click(kNewX, kTopRowY);
  ASSERT_TRUE(WaitForTop(WND_ENTER_NAME, 120));
  for (int i = 0; i < 6; ++i) PressKey(HGEK_BACKSPACE, 8);
  Type("Ann");
  PressKey(HGEK_ENTER, 13);
  ASSERT_TRUE(WaitForTop(WND_MENU, 120));
  EXPECT_STREQ(g_profileRecord.name, "Ann");
  K_UserProfile disk;
  ASSERT_TRUE(ReadProfile("Ann", &disk));
  EXPECT_EQ(disk.level, 1);
  EXPECT_STREQ(ReadSettings().lastUser, "Ann");

  // Switch back to Robin: select the row, OK.
  Click(kMenuX, kGreetingY);
  ASSERT_TRUE(WaitForTop(WND_CHANGE, 10));
  ASSERT_THAT(list->GetNames(), ElementsAre("Ann", "Robin"));
  Shot("player_list");
  Click(400, PlayerRowY(1));
  Click(kOkX, kBottomRowY);
  ASSERT_TRUE(WaitForTop(WND_MENU, 120));
  EXPECT_STREQ(g_profileRecord.name, "Robin");
  EXPECT_EQ(g_profileRecord.level, 4);

  // Delete Ann: the question, yes; her file goes.
  Click(kMenuX, kGreetingY);
  ASSERT_TRUE(WaitForTop(WND_CHANGE, 10));
  Click(400, PlayerRowY(0));
  Click(kDeleteX, kTopRowY);
  ASSERT_TRUE(WaitForTop(WND_RESTART, 120));
  ClickOn(Window<K_RestartWnd>(WND_RESTART)->GetYesButton());
  ASSERT_TRUE(RunUntil([] { return !g_windowManager->IsShown(WND_RESTART); }, 120));
  EXPECT_FALSE(fs::exists(SaveFolder() / "Ann.usr"));
  EXPECT_TRUE(fs::exists(SaveFolder() / "Robin.usr"));
  ASSERT_TRUE(WaitForTop(WND_CHANGE, 120)) << "the list stays open";
  EXPECT_THAT(list->GetNames(), ElementsAre("Robin"));
  Click(kCancelX, kBottomRowY);
  ASSERT_TRUE(WaitForTop(WND_MENU, 120));
  EXPECT_THAT(Stack(), ElementsAre(WND_MENU));

  // The credits roll over the town and give the menu back.
  Click(kMenuX, kCreditsY);
  ASSERT_TRUE(WaitForTop(WND_CREDITS, 120));
  EXPECT_THAT(Stack(), ElementsAre(WND_CREDITS));
  Settle(60 * 3);  // they take a click once the list has begun to roll
  Shot("credits");
  Click(400, 300);
  ASSERT_TRUE(WaitForTop(WND_MENU, 60 * 5));
  EXPECT_THAT(Stack(), ElementsAre(WND_MENU));

  Click(kMenuX, kExitY);
  EXPECT_FALSE(RunUntil([] { return false; }, 60)) << "the loop goes on after exit";
  StopProgram();
  EXPECT_STREQ(ReadSettings().lastUser, "Robin");
}

}  // namespace
