// The name entry, the message box and the level entry as the game runs them: real windows
// under the real router and game-flow handler, on the baked data, with a private user folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/settings_file.h"
#include "engine/k_message_codes.h"
#include "engine/k_profile_store.h"
#include "engine/k_settings.h"
#include "engine/k_text_object.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_id.h"
#include "platform/hge.h"
#include "screens/k_dialog_wnd.h"
#include "screens/k_enter_name_wnd.h"
#include "screens/k_select_level_wnd.h"
#include "support/screen_fixture.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

constexpr int kSlideFrames = 20;  // 0.25 s in and the dimmer's 0.5 s out, with room to spare
constexpr int kCloseFrames = 40;
// The OK button's middle once the name panel is fully in.
constexpr float kOkX = 400, kOkY = 191 + 115 + 28;

class NameEntryTest : public ScreenTest {
 protected:
  void OpenEntry() {
    g_windowManager->Show(WND_ENTER_NAME);
    Frames(kSlideFrames);
  }
  K_EnterNameWnd* Entry() const { return Get<K_EnterNameWnd>(WND_ENTER_NAME); }
  std::string Shown() const { return Entry()->GetTextView()->GetText(); }
  using ScreenTest::Shown;
};

TEST_F(NameEntryTest, TheKeyTableTypesLettersDigitsAndLatin1AndRefusesTheRest) {
  struct KeyCase {
    const char* what;
    uint8_t key, chr;
    const char* text;  // after the key, on a fresh entry holding the default name
  };
  const KeyCase cases[] = {
      {"lower-case letter", HGEK_A, 'a', "a"},
      {"upper-case letter", HGEK_A + 25, 'Z', "Z"},
      {"digit row", HGEK_0 + 7, '7', "7"},
      {"underscore", 0xBD, '_', "_"},
      {"at sign on the digit row", HGEK_0 + 2, '@', "@"},
      {"Latin-1 letter without a key", 0, 0xE9, "\xE9"},
      {"Latin-1 capital", 0, 0xC0, "\xC0"},
      {"keypad digit", HGEK_NUMPAD0 + 5, '5', "Player"},
      {"space", HGEK_SPACE, ' ', "Player"},
      {"question mark", 0xBF, '?', "Player"},
      {"colon without a key", 0, ':', "Player"},
      {"vertical bar without a key", 0, '|', "Player"},
      {"backslash without a key", 0, '\\', "Player"},
      {"less-than without a key", 0, '<', "Player"},
      {"delete character", HGEK_DELETE, 0x7F, "Player"},
      {"escape", HGEK_ESCAPE, 27, "Player"},
      {"backspace", HGEK_BACKSPACE, 8, ""},
  };
  OpenEntry();
  for (const KeyCase& c : cases) {
    g_windowManager->Show(WND_ENTER_NAME);  // a fresh entry: the default name again
    ASSERT_EQ(Entry()->GetText(), "Player");
    Key(c.key, c.chr);
    EXPECT_EQ(Entry()->GetText(), c.text) << c.what;
    EXPECT_EQ(Shown(), std::string(c.text) + "|") << c.what;
  }
}

// The whole name is checked at OK, whatever the keys let through and whatever the language
// table's default name holds.
TEST(NameEntryName, OneToTenBytesOfAValidPlayerName) {
  struct NameCase {
    const char* name;
    bool usable;
  };
  for (const NameCase& c : {NameCase{"Player", true}, NameCase{"abcdefghij", true},
                            NameCase{"\xE9t\xE9", true}, NameCase{"", false},
                            NameCase{"abcdefghijk", false}, NameCase{"..", false},
                            NameCase{"a:b", false}, NameCase{"a/b", false},
                            NameCase{"tab\there", false}})
    EXPECT_EQ(K_EnterNameWnd::IsUsableName(c.name), c.usable) << c.name;
}

TEST_F(NameEntryTest, FirstKeyClearsTheDefaultThenTenCharactersAtMostAndOnlyBackspaceDeletes) {
  OpenEntry();
  Key(HGEK_DELETE, 0x7F);  // refused: the default stays
  EXPECT_EQ(Entry()->GetText(), "Player");
  Key(HGEK_BACKSPACE, 8);  // the first accepted key clears the default, backspace too
  EXPECT_EQ(Entry()->GetText(), "");
  Key(HGEK_BACKSPACE, 8);
  EXPECT_EQ(Entry()->GetText(), "");
  Type("abcdefghijk");
  EXPECT_EQ(Entry()->GetText(), "abcdefghij");
  Key(HGEK_BACKSPACE, 8);
  Key(0, 0xE9);  // a character without a key of its own is typed, not taken for a delete
  EXPECT_EQ(Entry()->GetText(), "abcdefghi\xE9");
  Key(HGEK_ESCAPE, 27);  // Escape does not leave the entry
  EXPECT_TRUE(Entry()->IsVisible());
}

TEST_F(NameEntryTest, EnterBeforeAnyKeyCreatesTheDefaultPlayerAndTheEntrySlidesOut) {
  OpenEntry();
  Key(HGEK_ENTER, 13);
  EXPECT_STREQ(g_profileRecord.name, "Player");
  EXPECT_EQ(g_profile, &g_profileRecord);
  EXPECT_EQ(fs::file_size(saveFolder / "Player.usr"), 212u);
  EXPECT_STREQ(g_settings.lastUser, "Player");
  EXPECT_EQ(fs::file_size(SettingsPath()), 28u);
  EXPECT_FALSE(Entry()->IsVisible());
  EXPECT_TRUE(Shown(WND_ENTER_NAME));  // still sliding out
  Frames(kCloseFrames);
  EXPECT_FALSE(Shown(WND_ENTER_NAME));
}

TEST_F(NameEntryTest, OkActsOnItsPressOnceAndAnEmptyTextDoesNothing) {
  OpenEntry();
  Key(HGEK_BACKSPACE, 8);
  Press(kOkX, kOkY);
  Release(kOkX, kOkY);
  Key(HGEK_ENTER, 13);
  EXPECT_TRUE(Entry()->IsVisible()) << "an empty name is no answer";
  EXPECT_TRUE(fs::is_empty(saveFolder));

  Type("robin");
  Press(kOkX, kOkY);
  EXPECT_STREQ(g_profileRecord.name, "robin");
  EXPECT_FALSE(Entry()->IsVisible());
  // A second press or Enter on the sliding entry creates nobody else.
  Type("x");
  Release(kOkX, kOkY);
  Press(kOkX, kOkY);
  Key(HGEK_ENTER, 13);
  EXPECT_STREQ(g_profileRecord.name, "robin");
  EXPECT_EQ(Entry()->GetText(), "robin");
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(saveFolder))
    files.push_back(entry.path().filename().string());
  EXPECT_THAT(files, ElementsAre("robin.usr"));
}

TEST_F(NameEntryTest, ATakenNameShowsTheMessageBoxOverTheEntryWhichIgnoresTyping) {
  SavePlayer("Ann", 6);
  WriteFile(saveFolder / "Wren.usr", "");  // an empty profile counts as new
  OpenEntry();
  Type("Ann");
  Key(HGEK_ENTER, 13);
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_ENTER_NAME, WND_DIALOG));
  auto* box = Get<K_DialogWnd>(WND_DIALOG);
  EXPECT_EQ(box->GetMode(), DIALOG_NAME_TAKEN);
  EXPECT_STREQ(box->GetTextView()->GetText(), "That name is taken");
  EXPECT_TRUE(Entry()->IsVisible());
  EXPECT_STREQ(g_profileRecord.name, "");
  Frames(kSlideFrames);

  Type("zz");
  Key(HGEK_BACKSPACE, 8);
  EXPECT_STREQ(box->GetTextView()->GetText(), "That name is taken");
  EXPECT_EQ(Entry()->GetText(), "Ann") << "keys go to the box on top";
  Key(HGEK_ENTER, 13);
  EXPECT_FALSE(box->IsVisible());
  Frames(kCloseFrames);
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_ENTER_NAME));

  Key(HGEK_BACKSPACE, 8);
  Key(HGEK_BACKSPACE, 8);
  Key(HGEK_BACKSPACE, 8);
  Type("Wren");
  Key(HGEK_ENTER, 13);
  EXPECT_STREQ(g_profileRecord.name, "Wren");
  EXPECT_EQ(fs::file_size(saveFolder / "Wren.usr"), 212u);
}

TEST_F(NameEntryTest, AFailedSaveKeepsTheEntryOpenUnderTheMessageBox) {
  SavePlayer("Ann", 4);
  ASSERT_TRUE(K_ProfileStore::GetInstance()->Load(g_profileRecord, "Ann"));
  K_ProfileStore::Release();
  g_settings.SetLastUser("Ann");
  // The Save folder is gone and a file stands in its place: nothing can be written there.
  fs::remove_all(saveFolder);
  WriteFile(saveFolder, "not a folder");
  OpenEntry();
  Type("Bob");
  Key(HGEK_ENTER, 13);
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_ENTER_NAME, WND_DIALOG));
  EXPECT_TRUE(Entry()->IsVisible());
  EXPECT_EQ(Get<K_DialogWnd>(WND_DIALOG)->GetMode(), DIALOG_SAVE_FAILED);
  EXPECT_STREQ(Get<K_DialogWnd>(WND_DIALOG)->GetTextView()->GetText(),
               "Could not save this player");
  EXPECT_STREQ(g_profileRecord.name, "Ann");
  EXPECT_EQ(g_profileRecord.level, 4);
  EXPECT_STREQ(g_settings.lastUser, "Ann");
  Frames(kSlideFrames);
  Key(HGEK_ENTER, 13);  // the box closes; the entry is there to try again
  Frames(kCloseFrames);
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_ENTER_NAME));
  EXPECT_EQ(Entry()->GetText(), "Bob");
}

TEST_F(NameEntryTest, TheLevelEntryStartsEmptyTakesOneToThreeDigitsAndClosesItself) {
  g_profileRecord.level = 5;
  g_windowManager->Show(WND_SEL_LVL);
  Frames(kSlideFrames);
  auto* levels = Get<K_SelectLevel>(WND_SEL_LVL);
  EXPECT_EQ(levels->GetText(), "");
  Key(HGEK_ENTER, 13);  // nothing typed: nothing sent
  Key(HGEK_NUMPAD0 + 4, '4');
  Key(HGEK_0 + 2, '@');
  Key(HGEK_A, 'a');
  EXPECT_EQ(levels->GetText(), "");
  Type("0");
  Key(HGEK_ENTER, 13);  // level 0 is no level
  EXPECT_TRUE(levels->IsVisible());
  EXPECT_EQ(g_profileRecord.level, 5);
  Key(HGEK_BACKSPACE, 8);
  Type("1207");
  EXPECT_EQ(levels->GetText(), "120");
  Key(HGEK_ENTER, 13);
  EXPECT_EQ(g_profileRecord.level, 120);
  EXPECT_FALSE(levels->IsVisible());
  Frames(kCloseFrames);
  EXPECT_FALSE(Shown(WND_SEL_LVL));
}

TEST_F(NameEntryTest, FullyInThePanelIsDrawnOverTheDimmer) {
  OpenEntry();
  EXPECT_FLOAT_EQ(Entry()->GetFlyIn().GetProgress(), 1.0f);
  EXPECT_FLOAT_EQ(Entry()->GetFlyIn().GetDimAlpha(), 200.0f);
  // The panel's middle is drawn over the dimmed backdrop, not black.
  EXPECT_NE(hge->Gfx_ReadPixel(0, 400, 260) & 0xFFFFFF, 0u);
}

}  // namespace
