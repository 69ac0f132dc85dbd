// The player list as the game runs it: the real window under the real router and game-flow
// handler, on the baked data, with players on disk in a private user folder. The yes/no
// question is a stand-in that answers as the test says.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/k_message_codes.h"
#include "engine/k_profile_store.h"
#include "engine/k_settings.h"
#include "engine/k_text_object.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_id.h"
#include "screens/k_change_user_wnd.h"
#include "screens/k_dialog_wnd.h"
#include "support/routed_window.h"
#include "support/screen_fixture.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

constexpr int kSlideFrames = 20;
constexpr int kCloseFrames = 40;
// Fully in: the rows' tops at 176 + 34 i around x 400, the buttons' middles below.
float RowY(int i) { return 176.0f + 34.0f * float(i) + 8.0f; }
constexpr float kNewX = 324, kDeleteX = 474, kTopRowY = 464;
constexpr float kOkX = 323, kCancelX = 473, kBottomRowY = 521;

class ChangeUserTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    question = new RoutedWindow(WND_RESTART, &log);
    g_windowManager->AddWindow(WND_RESTART, question);
  }
  // The current player: loaded, and the settings' last user.
  void MakeCurrent(const std::string& name) {
    SavePlayer(name, 3);
    ASSERT_TRUE(K_ProfileStore::GetInstance()->Load(g_profileRecord, name));
    K_ProfileStore::Release();
    g_settings.SetLastUser(name.c_str());
  }
  void Open() {
    g_windowManager->Show(WND_CHANGE);
    Frames(kSlideFrames);
  }
  // The question's answer, as the yes/no window would give it after closing.
  void Answer(bool yes) {
    ASSERT_TRUE(Shown(WND_RESTART));
    question->answer = yes ? 1 : 0;
    question->Send(MSG_CLOSED);
  }
  K_ChangeUserWnd* List() const { return Get<K_ChangeUserWnd>(WND_CHANGE); }

  std::vector<std::string> log;
  RoutedWindow* question = nullptr;
};

TEST_F(ChangeUserTest, ListsOnlyValidProfileFilesSortedAndStartsOnTheCurrentPlayer) {
  MakeCurrent("Ann");
  SavePlayer("wren");
  SavePlayer("Bob");
  SavePlayer("my.name");  // cut at the last dot only
  WriteFile(saveFolder / "...usr", "x");  // the stem ".." is no name
  WriteFile(saveFolder / "notes.txt", "x");
  WriteFile(saveFolder / "Bob.sav", "x");
  fs::create_directory(saveFolder / "Folder.usr");
  fs::create_symlink(saveFolder / "Ann.usr", saveFolder / "Link.usr");
  Open();
  EXPECT_THAT(List()->GetNames(), ElementsAre("Ann", "Bob", "my.name", "wren"));
  EXPECT_EQ(List()->GetSelected(), 0);
  EXPECT_STREQ(List()->GetRow(2)->GetText(), "my.name");
  EXPECT_FLOAT_EQ(const_cast<K_TextObject*>(List()->GetRow(3))->Y(), 176.0f + 3 * 34.0f);

  MakeCurrent("wren");
  g_windowManager->Show(WND_CHANGE);
  EXPECT_EQ(List()->GetSelected(), 3);
  g_profileRecord.SetName("Nobody");  // no row of the current player: the first row
  g_windowManager->Show(WND_CHANGE);
  EXPECT_EQ(List()->GetSelected(), 0);
}

TEST_F(ChangeUserTest, ClickingARowSelectsItAndBesideOrBelowTheRowsNothing) {
  MakeCurrent("Ann");
  SavePlayer("Bob");
  SavePlayer("Cid");
  Open();
  Click(400, RowY(2));
  EXPECT_EQ(List()->GetSelected(), 2);
  Click(400, RowY(1));
  EXPECT_EQ(List()->GetSelected(), 1);
  Click(460, RowY(0));        // beside the short name "Ann"
  Click(400, RowY(3) + 12);   // below the last row
  EXPECT_EQ(List()->GetSelected(), 1);
}

// A name is as tall as the gold font at 0.8: the rows must not share a point, or a click
// there picks a row the player did not point at; the last row stays clear of the buttons.
TEST_F(ChangeUserTest, NoPointOfTheListLiesOnTwoRowsAndTheRowsEndAboveTheButtons) {
  MakeCurrent("Ann");
  for (const char* name : {"Bea", "Cid", "Dot", "Eve", "Fay", "Gus"}) SavePlayer(name);
  Open();
  ASSERT_EQ(List()->GetVisibleCount(), 7);
  for (int i = 0; i < 7; ++i) {
    auto* row = const_cast<K_TextObject*>(List()->GetRow(i));
    ASSERT_GT(row->GetHeight(), 30.0f) << "the baked gold font";
    if (i < 6) {
      auto* next = const_cast<K_TextObject*>(List()->GetRow(i + 1));
      EXPECT_LT(row->Y() + row->GetHeight(), next->Y()) << "rows " << i << " and " << i + 1;
      // Just inside the top of the lower row: that row, and only that row.
      Click(400, next->Y() + 1);
      EXPECT_EQ(List()->GetSelected(), i + 1);
      Click(400, row->Y() + row->GetHeight() - 1);
      EXPECT_EQ(List()->GetSelected(), i);
    } else {
      EXPECT_LT(row->Y() + row->GetHeight(), 436.0f) << "the last row reaches the buttons' tops";
    }
  }
}

TEST_F(ChangeUserTest, OkSwitchesToTheSelectedPlayerAndTheListSlidesOut) {
  MakeCurrent("Ann");
  SavePlayer("Bob", 9);
  g_profileRecord.totalScore = 300;  // Ann's progress, not written yet
  Open();
  Click(400, RowY(1));
  Click(kOkX, kBottomRowY);
  EXPECT_STREQ(g_profileRecord.name, "Bob");
  EXPECT_EQ(g_profileRecord.level, 9);
  EXPECT_STREQ(g_settings.lastUser, "Bob");
  K_UserProfile ann;
  ASSERT_TRUE(K_ProfileStore::GetInstance()->Load(ann, "Ann"));
  K_ProfileStore::Release();
  EXPECT_EQ(ann.totalScore, 300);
  EXPECT_FALSE(List()->IsVisible());
  Frames(kCloseFrames);
  EXPECT_FALSE(Shown(WND_CHANGE));
  EXPECT_FALSE(Shown(WND_ENTER_NAME));
}

TEST_F(ChangeUserTest, NewOpensTheNameEntryAfterTheSlideAndAClickWhileSlidingDoesNothing) {
  MakeCurrent("Ann");
  SavePlayer("Bob", 9);
  Open();
  Click(kNewX, kTopRowY);
  EXPECT_EQ(List()->GetResult(), K_ChangeUserWnd::kNewUser);
  EXPECT_FALSE(Shown(WND_ENTER_NAME));
  Frames(2);
  Click(400, RowY(1));
  Click(kOkX, kBottomRowY);  // the panel has hardly moved: the buttons are still under it
  EXPECT_EQ(List()->GetResult(), K_ChangeUserWnd::kNewUser);
  EXPECT_STREQ(g_profileRecord.name, "Ann");
  Frames(kCloseFrames);
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_ENTER_NAME));
}

TEST_F(ChangeUserTest, SevenPlayersLeaveNoRoomForANewOneAndOnlySevenAreShown) {
  MakeCurrent("Ann");
  for (const char* name : {"B", "C", "D", "E", "F"}) SavePlayer(name);
  Open();
  Click(kNewX, kTopRowY);  // six players: room for one more
  EXPECT_FALSE(List()->IsVisible());
  Frames(kCloseFrames);
  g_windowManager->Hide(WND_ENTER_NAME);

  SavePlayer("G");
  SavePlayer("H");
  Open();
  EXPECT_EQ(List()->GetNames().size(), 8u);
  EXPECT_EQ(List()->GetVisibleCount(), 7);
  Click(kNewX, kTopRowY);
  EXPECT_TRUE(List()->IsVisible());
  Click(kCancelX, kBottomRowY);
  EXPECT_EQ(List()->GetResult(), K_ChangeUserWnd::kCancelled);
  Frames(kCloseFrames);
  EXPECT_FALSE(Shown(WND_CHANGE));
  EXPECT_FALSE(Shown(WND_ENTER_NAME));
}

TEST_F(ChangeUserTest, DeleteRemovesExactlyTheSelectedPlayersFilesAfterAYes) {
  MakeCurrent("Ann");
  SavePlayer("Bob");
  SavePlayer("Cid");
  WriteFile(saveFolder / "Cid.sav", "saved game");
  WriteFile(saveFolder / "Cid.usr.bak", "x");
  WriteFile(saveFolder.parent_path() / "x.usr", "outside");  // Save/../x.usr
  WriteFile(saveFolder / "...usr", "x");
  Open();
  Click(400, RowY(2));
  Click(kDeleteX, kTopRowY);
  EXPECT_EQ(question->mode, 3);
  Answer(false);
  EXPECT_TRUE(fs::exists(saveFolder / "Cid.usr"));

  Click(kDeleteX, kTopRowY);
  Answer(true);
  EXPECT_FALSE(fs::exists(saveFolder / "Cid.usr"));
  EXPECT_FALSE(fs::exists(saveFolder / "Cid.sav"));
  for (const fs::path& kept : {saveFolder / "Ann.usr", saveFolder / "Bob.usr",
                               saveFolder / "Cid.usr.bak", saveFolder.parent_path() / "x.usr",
                               saveFolder / "...usr"})
    EXPECT_TRUE(fs::exists(kept)) << kept;
  // The bottom row went: the selection moves up to the row above.
  EXPECT_THAT(List()->GetNames(), ElementsAre("Ann", "Bob"));
  EXPECT_EQ(List()->GetSelected(), 1);
  EXPECT_TRUE(List()->IsVisible());  // the list stays open for more
}

TEST_F(ChangeUserTest, TheCurrentPlayerCannotBeDeleted) {
  MakeCurrent("Ann");
  SavePlayer("Bob");
  Open();
  Click(kDeleteX, kTopRowY);  // Ann is selected: the message box says no
  EXPECT_EQ(List()->GetResult(), K_ChangeUserWnd::kDeleteRefused);
  EXPECT_FALSE(Shown(WND_RESTART));
  ASSERT_TRUE(Shown(WND_DIALOG));
  EXPECT_EQ(Get<K_DialogWnd>(WND_DIALOG)->GetMode(), DIALOG_CANNOT_DELETE_CURRENT);
  EXPECT_STREQ(Get<K_DialogWnd>(WND_DIALOG)->GetTextView()->GetText(),
               "Can't delete active player");
  // Asked for all the same (as a yes to an earlier question would): the check is repeated.
  List()->DeleteSelectedUser();
  EXPECT_TRUE(fs::exists(saveFolder / "Ann.usr"));
  EXPECT_THAT(List()->GetNames(), ElementsAre("Ann", "Bob"));
}

TEST_F(ChangeUserTest, AnEmptyFolderListsNothingAndOnlyNewAndCancelAct) {
  Open();
  EXPECT_TRUE(List()->GetNames().empty());
  EXPECT_EQ(List()->GetSelected(), -1);
  Click(kOkX, kBottomRowY);
  Click(kDeleteX, kTopRowY);
  EXPECT_TRUE(List()->IsVisible());
  EXPECT_FALSE(Shown(WND_RESTART));
  EXPECT_FALSE(Shown(WND_DIALOG));
  for (uint8_t key : {13, 27, 8}) Key(key, key);  // the list has no keys
  EXPECT_TRUE(List()->IsVisible());
  Click(kNewX, kTopRowY);
  Frames(kCloseFrames);
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_ENTER_NAME));
}

}  // namespace
