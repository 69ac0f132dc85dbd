// The settings and profile files byte for byte, bad files, player names and the user folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include "app/settings_file.h"
#include "app/user_folder.h"
#include "engine/k_byte_io.h"
#include "engine/k_engine.h"
#include "engine/k_player_name.h"
#include "engine/k_profile_store.h"
#include "engine/k_results_export.h"
#include "engine/k_settings.h"
#include "engine/k_user_profile.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Builds raw bytes from numbers; 200 becomes the byte 0xC8. Joined with F32, I32 and NameField by
// +, it lets a test spell out a whole file in the order of its fields.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(char(v));
  return out;
}
std::string F32(float v) {
  uint8_t b[4];
  PutF32(b, v);
  // The length is passed because the bytes may include zeros: 70.0f has two, and a string built
  // without a length would end at the first.
  return std::string(reinterpret_cast<char*>(b), 4);
}
std::string I32(int32_t v) {
  uint8_t b[4];
  PutI32(b, v);
  return std::string(reinterpret_cast<char*>(b), 4);
}
// Pads with NULs to the 16 bytes of the field, so "Ann" gets 13 of them. A name of 16 bytes or
// more would fill the field and leave no NUL.
std::string NameField(const std::string& name) {
  std::string field = name;
  field.resize(16, '\0');
  return field;
}

// A user folder of its own, the store pointed at its Save folder, and clean globals.
class UserFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The member temp exists before SetUp runs, so the folder is built under its root and not in
    // the real user folder.
    folder = BuildUserFolder();
    store = K_ProfileStore::GetInstance();
    store->SetFolder(folder + "/Save/");
    g_settings = K_Settings();
    g_profileRecord = K_UserProfile();
    g_profile = nullptr;
    g_resultsPath.clear();
  }
  void TearDown() override {
    K_ProfileStore::Release();
    // Save and Load point g_profile at the record they are given, often a local of the test, so
    // the pointer must not outlive the test.
    g_profile = nullptr;
    // An empty path switches the achievements file off; a test that wants one sets the path
    // itself.
    g_resultsPath.clear();
  }
  // With an empty file name this is the Save folder itself, which the tests use to check that it
  // exists or is empty.
  fs::path Save(const std::string& file) const { return fs::path(folder) / "Save" / file; }

  TempUserFolder temp;
  std::string folder;
  K_ProfileStore* store = nullptr;
};

TEST_F(UserFiles, UserFolderLivesUnderXdgDataHomeWithItsSaveFolder) {
  EXPECT_EQ(fs::path(folder), temp.Root() / "Ambervale" / "Nestwick");
  EXPECT_TRUE(fs::is_directory(Save("")));
  EXPECT_EQ(SettingsPath(), folder + "/nest_wick.ini");
}

// Does not use UserFiles, whose SetUp would already have called BuildUserFolder: the leftovers
// have to lie there before that call.
TEST(UserFolder, StartUpRemovesTheTemporariesOfKilledSavesAndNothingElse) {
  TempUserFolder temp;
  const fs::path user = UserFolderPath();
  fs::create_directories(user / "Save" / "kept.tmp");  // a folder is no temporary
  WriteFile(user / "nest_wick.ini.tmp", "half");
  WriteFile(user / "Save" / "Ann.usr.tmp", "half");
  WriteFile(user / "Save" / "Ann.usr", "whole");
  WriteFile(user / "Save" / "Ann.sav", "whole");
  BuildUserFolder();
  EXPECT_FALSE(fs::exists(user / "nest_wick.ini.tmp"));
  EXPECT_FALSE(fs::exists(user / "Save" / "Ann.usr.tmp"));
  EXPECT_TRUE(fs::is_directory(user / "Save" / "kept.tmp"));
  EXPECT_EQ(ReadFile(user / "Save" / "Ann.usr"), "whole");
  EXPECT_EQ(ReadFile(user / "Save" / "Ann.sav"), "whole");
}

TEST(UserFolder, FallsBackToTheHomeDataFolderWhenXdgIsUnsetEmptyOrRelative) {
  TempUserFolder temp;
  // Copied into a string before HOME is changed, because the pointer from getenv need not survive
  // setenv.
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("HOME", temp.Root().c_str(), 1);
  // The cast is needed for the list to have one element type: a bare nullptr does not match the
  // string literals. The three values stand for unset, empty and relative, and all must lead to
  // the folder under HOME.
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/data"}) {
    if (xdg)
      setenv("XDG_DATA_HOME", xdg, 1);
    else
      unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(UserFolderPath(), temp.Root().string() + "/.local/share/Ambervale/Nestwick");
  }
  EXPECT_TRUE(fs::is_directory(fs::path(BuildUserFolder()) / "Save"));
  setenv("HOME", home.c_str(), 1);
}

TEST_F(UserFiles, DefaultSettingsAreWrittenAs28BytesInTheirLayout) {
  g_settings.SetLastUser("Ann");
  SaveSettings();  // no engine: the windowed byte stays as it is
  // Four single bytes with windowed first and the cursor second, two floats and the 16 bytes of
  // the name: 4 + 4 + 4 + 16 = 28.
  EXPECT_EQ(ReadFile(SettingsPath()),
            Bytes({0, 1, 0, 0}) + F32(70.0f) + F32(100.0f) + NameField("Ann"));
  // The temporary file used for writing must not be left behind after a good save.
  EXPECT_FALSE(fs::exists(SettingsPath() + ".tmp"));
}

TEST_F(UserFiles, SettingsReadBackAsWritten) {
  // Every value here differs from its default (0, 1, 70, 100 and no user), so after the reset
  // below a match can only come from the file.
  g_settings.windowed = 1;
  g_settings.ownCursor = 0;
  g_settings.musicVolume = 12.5f;
  g_settings.soundVolume = 0.0f;
  g_settings.SetLastUser("Bo_9");
  SaveSettings();
  g_settings = K_Settings();
  EXPECT_TRUE(LoadSettings());
  EXPECT_EQ(g_settings.windowed, 1);
  EXPECT_EQ(g_settings.ownCursor, 0);
  EXPECT_FLOAT_EQ(g_settings.musicVolume, 12.5f);
  EXPECT_FLOAT_EQ(g_settings.soundVolume, 0.0f);
  EXPECT_STREQ(g_settings.lastUser, "Bo_9");
}

TEST_F(UserFiles, MissingOrEmptySettingsFileKeepsTheDefaultsButWindowedOff) {
  for (bool empty : {false, true}) {
    if (empty) WriteFile(SettingsPath(), "");
    // Set to 1 so that loading has to turn it off. The loop first runs with no file at all and
    // then with an empty one.
    g_settings.windowed = 1;
    EXPECT_TRUE(LoadSettings());
    EXPECT_EQ(g_settings.windowed, 0);
    EXPECT_EQ(g_settings.ownCursor, 1);
    EXPECT_FLOAT_EQ(g_settings.musicVolume, 70.0f);
    EXPECT_FLOAT_EQ(g_settings.soundVolume, 100.0f);
    EXPECT_FALSE(g_settings.HasLastUser());
  }
}

TEST_F(UserFiles, AnEightByteSettingsFileLeavesTheMissingFieldsZero) {
  // The file ends right after the music volume. The sound volume then becomes 0, not its default
  // of 100 as with an empty file: once there are bytes, absent ones count as zero.
  WriteFile(SettingsPath(), Bytes({1, 1, 0, 0}) + F32(40.0f));
  LoadSettings();
  EXPECT_EQ(g_settings.windowed, 1);
  EXPECT_EQ(g_settings.ownCursor, 1);
  EXPECT_FLOAT_EQ(g_settings.musicVolume, 40.0f);
  EXPECT_FLOAT_EQ(g_settings.soundVolume, 0.0f);
  EXPECT_FALSE(g_settings.HasLastUser());
}

TEST_F(UserFiles, GarbageSettingsAreClampedAndAnUnsafeLastUserCountsAsNone) {
  struct Case {
    float music, sound;
    std::string lastUser;
    float wantMusic, wantSound;
    const char* wantUser;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A volume that is not a number falls back to its default, 70 for music and 100 for sound.
  // Others are pulled into 0 to 100: -3 gives 0, 1e9 and infinity give 100, minus infinity gives
  // 0. The last row shows that a good name passes through.
  const Case cases[] = {
      {nan, -3.0f, "../../evil", 70.0f, 0.0f, ""},
      {1e9f, inf, "..", 100.0f, 100.0f, ""},
      {-inf, nan, "a/b", 0.0f, 100.0f, ""},
      {50.0f, 60.0f, "x\\y", 50.0f, 60.0f, ""},
      {50.0f, 60.0f, "tab\there", 50.0f, 60.0f, ""},
      {50.0f, 60.0f, "what?", 50.0f, 60.0f, ""},
      {50.0f, 60.0f, ".", 50.0f, 60.0f, ""},
      {50.0f, 60.0f, "Zoe", 50.0f, 60.0f, "Zoe"},
  };
  for (const Case& c : cases) {
    // The flag bytes 7 and 200 are neither 0 nor 1 and must both read as 1. What follows byte 28
    // has no effect.
    WriteFile(SettingsPath(), Bytes({7, 200, 9, 9}) + F32(c.music) + F32(c.sound) +
                                  NameField(c.lastUser) + "tail beyond 28 bytes");
    LoadSettings();
    EXPECT_EQ(g_settings.windowed, 1) << c.lastUser;
    EXPECT_EQ(g_settings.ownCursor, 1);
    EXPECT_FLOAT_EQ(g_settings.musicVolume, c.wantMusic) << c.lastUser;
    EXPECT_FLOAT_EQ(g_settings.soundVolume, c.wantSound) << c.lastUser;
    EXPECT_STREQ(g_settings.lastUser, c.wantUser);
  }
}

TEST_F(UserFiles, ALastUserFieldWithoutNulIsCutToFifteenBytes) {
  // Sixteen letters fill the field with no NUL. The last byte has to give way to one, which leaves
  // 15.
  WriteFile(SettingsPath(), Bytes({0, 1, 0, 0}) + F32(1) + F32(2) + std::string(16, 'q'));
  LoadSettings();
  EXPECT_EQ(std::string(g_settings.lastUser), std::string(15, 'q'));
}

TEST(PlayerName, OnlySafeFileNamesOfOneToFifteenBytesAreValid) {
  // "..." is allowed because only "." and ".." stand for folders. Fifteen bytes is the longest
  // name, as the field of 16 must keep one for the NUL; bytes above 0x7F are fine.
  for (const char* good : {"a", "Ann", "bob_1", "ab@^", "\xC4\xD6\xDC", "a.b", "...",
                           "123456789012345"})
    EXPECT_TRUE(IsValidPlayerName(good)) << good;
  // Refused are the empty name, the two folder names, path separators, control characters, 16
  // bytes, and the characters Windows does not take in file names.
  for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "1234567890123456", "a\"b",
                          "a*b", "a:b", "a<b", "a>b", "a?b", "a|b", "a\nb", "a\x7f"})
    EXPECT_FALSE(IsValidPlayerName(bad)) << bad;
  EXPECT_FALSE(IsValidPlayerName(nullptr));
}

// Gives the counters values of their own and sets only some of the flags, so a field written to a
// wrong place shows up in the byte comparison. Also serves as a previous player whose values must
// not leak into another profile.
K_UserProfile DistinctProfile() {
  K_UserProfile p;
  p.SetName("Ann");
  p.level = 17;
  for (int i = 0; i < 9; ++i) {
    p.bankedBirds[i] = 100 + i;
    p.levelBirds[i] = 200 + i;
  }
  p.levelScore = 300;
  p.totalScore = 400;
  p.upgradesBought = 5;
  p.levelCombos = 6;
  p.levelPlayTime = 7.5f;
  p.continueSaved = 1;
  p.introSeen = 1;
  p.townTutorialDone = 1;
  p.lessonDone[0] = p.lessonDone[2] = 1;
  p.bonusIntroduced[1] = p.bonusIntroduced[6] = 1;
  p.randomLevel = 77.0f;
  return p;
}

TEST_F(UserFiles, AProfileIsWrittenAs212BytesInItsLayout) {
  K_UserProfile profile = DistinctProfile();
  ASSERT_TRUE(store->Save(profile, "Ann"));
  std::string expected = NameField("Ann") + I32(17);
  for (int i = 0; i < 9; ++i) expected += I32(100 + i);
  for (int i = 0; i < 9; ++i) expected += I32(200 + i);
  // The two scores, the upgrades, a number DistinctProfile leaves at 0, the combos and the play
  // time. With the name, level and 18 counters before them they end at byte 116.
  expected += I32(300) + I32(400) + I32(5) + I32(0) + I32(6) + F32(7.5f);
  // The first three bytes are continueSaved, introSeen and townTutorialDone, the next three
  // lessonDone (1, 0, 1). bonusIntroduced starts at the seventh byte, so its entries 1 and 6 land
  // on the eighth and the thirteenth.
  expected += Bytes({1, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0}) + F32(77.0f);
  expected += std::string(76, '\0');
  ASSERT_EQ(expected.size(), 212u);
  EXPECT_EQ(ReadFile(Save("Ann.usr")), expected);
  EXPECT_FALSE(fs::exists(Save("Ann.usr.tmp")));
  EXPECT_EQ(g_profile, &profile);
}

TEST_F(UserFiles, AProfileReadsBackFieldForField) {
  K_UserProfile saved = DistinctProfile();
  ASSERT_TRUE(store->Save(saved, "Ann"));
  K_UserProfile loaded;
  ASSERT_TRUE(store->Load(loaded, "Ann"));
  uint8_t a[212], b[212];
  saved.ToBytes(a);
  loaded.ToBytes(b);
  // Comparing the written form covers every field of the layout at once, with no list of fields to
  // keep up to date here.
  EXPECT_EQ(std::memcmp(a, b, 212), 0);
  EXPECT_EQ(g_profile, &loaded);
}

TEST_F(UserFiles, AFifteenCharacterNameKeepsOneNulAtTheEndOfItsField) {
  K_UserProfile profile;
  profile.SetName("ABCDEFGHIJKLMNO");
  ASSERT_TRUE(store->Save(profile, "ABCDEFGHIJKLMNO"));
  const std::string bytes = ReadFile(Save("ABCDEFGHIJKLMNO.usr"));
  // The + '\0' appends a real NUL byte, so the comparison is over all 16 bytes of the field.
  EXPECT_EQ(bytes.substr(0, 16), std::string("ABCDEFGHIJKLMNO") + '\0');
}

TEST_F(UserFiles, SavingUnderAnEmptyNameWritesNothingAndKeepsTheCurrentProfile) {
  K_UserProfile other;
  // Set to a known record first, so that a save which changed the current profile would be
  // noticed.
  g_profile = &g_profileRecord;
  // An empty name is no error: Save returns true and simply does nothing.
  EXPECT_TRUE(store->Save(other, ""));
  EXPECT_EQ(g_profile, &g_profileRecord);
  EXPECT_TRUE(fs::is_empty(Save("")));
}

TEST_F(UserFiles, NamesThatLeaveTheSaveFolderAreRefused) {
  K_UserProfile profile = DistinctProfile();
  EXPECT_FALSE(store->Save(profile, "../escape"));
  EXPECT_FALSE(store->Save(profile, "sub/dir"));
  EXPECT_FALSE(fs::exists(fs::path(folder) / "escape.usr"));
  EXPECT_TRUE(fs::is_empty(Save("")));
  EXPECT_EQ(g_profile, nullptr);
  // A profile placed outside Save/ is not reachable by name either.
  WriteFile(fs::path(folder) / "outside.usr", std::string(212, 'x'));
  // The file placed above has the full profile size, so a failed load is due to the name and not
  // to an absent or short file. The level stays at the 1 of a new record.
  K_UserProfile loaded;
  EXPECT_FALSE(store->Load(loaded, "../outside"));
  EXPECT_EQ(loaded.level, 1);
}

TEST_F(UserFiles, ALastUserOfDotDotInTheSettingsFileSavesNothingOutsideSave) {
  WriteFile(SettingsPath(), Bytes({0, 1, 0, 0}) + F32(70) + F32(100) + NameField("../../x"));
  LoadSettings();
  ASSERT_FALSE(g_settings.HasLastUser());
  g_profileRecord.SetName(g_settings.lastUser);
  // SaveSettings also saves g_profileRecord under the name in that record. Loading has emptied the
  // last user, so the name is empty here and no profile is written.
  SaveSettings();
  EXPECT_TRUE(fs::is_empty(Save("")));
  for (const auto& entry : fs::recursive_directory_iterator(temp.Root()))
    EXPECT_NE(entry.path().extension(), ".usr") << entry.path();
}

TEST_F(UserFiles, AShortProfileFileFillsTheRestFromAFreshRecordNotThePreviousPlayer) {
  // 16 bytes of name, then level 9 and the first bird counter 3. All later fields have to come
  // from a fresh record.
  WriteFile(Save("Bob.usr"), NameField("Bob") + I32(9) + I32(3));  // 24 bytes
  K_UserProfile profile = DistinctProfile();  // the previous player's values
  ASSERT_TRUE(store->Load(profile, "Bob"));
  EXPECT_STREQ(profile.name, "Bob");
  EXPECT_EQ(profile.level, 9);
  EXPECT_EQ(profile.bankedBirds[0], 3);
  EXPECT_EQ(profile.bankedBirds[1], 0);
  EXPECT_EQ(profile.totalScore, 0);
  EXPECT_EQ(profile.upgradesBought, 0);
  EXPECT_EQ(profile.introSeen, 0);
  EXPECT_FLOAT_EQ(profile.randomLevel, 0.0f);
}

TEST_F(UserFiles, AMissingOrEmptyProfileFileLoadsNothing) {
  WriteFile(Save("Empty.usr"), "");
  K_UserProfile profile = DistinctProfile();
  EXPECT_FALSE(store->Load(profile, "Empty"));
  EXPECT_FALSE(store->Load(profile, "Nobody"));
  // A failed load leaves the record as it was and does not make it the current profile.
  EXPECT_EQ(profile.level, 17);
  EXPECT_EQ(g_profile, nullptr);
}

TEST_F(UserFiles, GarbageProfileValuesAreClampedAndTheNameIsTheOneLoadedBy) {
  struct Case {
    int32_t level, upgrades;
    float playTime, randomLevel;
    int32_t wantLevel, wantUpgrades;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Levels below 1 become 1, while 130 is within range and stays. Upgrades are held to 0 to 35: 36
  // and 1000000 give 35, and -1 gives 0. Of the two floats only finiteness is checked.
  const Case cases[] = {{0, 36, nan, nan, 1, 35},
                        {-5, -1, 3.0f, 50.0f, 1, 0},
                        {130, 1000000, std::numeric_limits<float>::infinity(), 41.0f, 130, 35},
                        {4, 35, 1.0f, 0.0f, 4, 35}};
  for (const Case& c : cases) {
    // Follows the layout of 212 bytes: the 80 zeros are the 18 bird counters and the two scores,
    // the 16 zeros the flags. The 0xEE filler at the end must not matter.
    std::string bytes = std::string(16, 'Z') + I32(c.level) + std::string(80, '\0') +
                        I32(c.upgrades) + I32(0) + I32(0) + F32(c.playTime) +
                        std::string(16, '\0') + F32(c.randomLevel) + std::string(76, '\xEE');
    ASSERT_EQ(bytes.size(), 212u);
    WriteFile(Save("Cat.usr"), bytes);
    K_UserProfile profile;
    ASSERT_TRUE(store->Load(profile, "Cat"));
    EXPECT_STREQ(profile.name, "Cat");  // not the sixteen Z of the file
    EXPECT_EQ(profile.level, c.wantLevel);
    EXPECT_EQ(profile.upgradesBought, c.wantUpgrades);
    EXPECT_TRUE(std::isfinite(profile.levelPlayTime));
    EXPECT_TRUE(std::isfinite(profile.randomLevel));
  }
}

TEST_F(UserFiles, ADoctoredNameFieldCannotRedirectLaterSaves) {
  K_UserProfile doctored = DistinctProfile();
  doctored.SetName("../../evil");
  uint8_t bytes[212];
  doctored.ToBytes(bytes);
  WriteFile(Save("Dan.usr"), std::string(reinterpret_cast<char*>(bytes), 212));
  ASSERT_TRUE(store->Load(g_profileRecord, "Dan"));
  // Saves the loaded profile under the name in its record. Had Load kept the name from the file,
  // this would write to another path; it puts in the name it was called with, so Dan.usr is
  // rewritten.
  SaveSettings();
  EXPECT_EQ(ReadFile(Save("Dan.usr")).substr(0, 4), std::string("Dan") + '\0');
  for (const auto& entry : fs::recursive_directory_iterator(temp.Root()))
    if (entry.path().extension() == ".usr") {
      EXPECT_EQ(entry.path().filename(), "Dan.usr");
    }
}

TEST_F(UserFiles, AFailedWriteReturnsFalseAndKeepsTheCurrentProfile) {
  // The folder is not created, so the file cannot be opened, although the name itself is valid.
  store->SetFolder(folder + "/NoSuchFolder/");
  K_UserProfile profile = DistinctProfile();
  EXPECT_FALSE(store->Save(profile, "Ann"));
  EXPECT_EQ(g_profile, nullptr);
}

TEST_F(UserFiles, SaveAndLoadRewriteTheAchievementsFile) {
  const fs::path results = temp.Root() / "results.txt";
  g_resultsPath = results.string();
  K_UserProfile profile = DistinctProfile();
  // One line is expected for each upgrade bought, numbered from 1.
  profile.upgradesBought = 3;
  ASSERT_TRUE(store->Save(profile, "Ann"));
  EXPECT_EQ(ReadFile(results), "[achievments]\nAchivenmentId1\nAchivenmentId2\nAchivenmentId3\n");
  profile.upgradesBought = 0;
  ASSERT_TRUE(store->Save(profile, "Eve"));
  // With no upgrades only the heading is left, which shows that the file is written anew and not
  // added to.
  EXPECT_EQ(ReadFile(results), "[achievments]\n");
  K_UserProfile loaded;
  ASSERT_TRUE(store->Load(loaded, "Ann"));
  // Loading rewrites the file as well: Ann's three lines replace Eve's bare heading.
  EXPECT_EQ(ReadFile(results), "[achievments]\nAchivenmentId1\nAchivenmentId2\nAchivenmentId3\n");
}

TEST_F(UserFiles, WithoutAResultsPathNoAchievementsFileIsWritten) {
  K_UserProfile profile = DistinctProfile();
  ASSERT_TRUE(store->Save(profile, "Ann"));
  for (const auto& entry : fs::recursive_directory_iterator(temp.Root()))
    EXPECT_TRUE(entry.is_directory() || entry.path().extension() == ".usr") << entry.path();
}

TEST(UserProfile, WinningBanksTheLevelsBirdsAndLosingTakesTheLevelsScoreOut) {
  K_UserProfile won = DistinctProfile();
  won.OnLevelWon();
  for (int i = 0; i < 9; ++i) {
    // Banked 100 + i plus the level's 200 + i; for i = 8 that is 108 + 208 = 316.
    EXPECT_EQ(won.bankedBirds[i], 300 + 2 * i);
    EXPECT_EQ(won.levelBirds[i], 0);
  }
  // Winning leaves the total alone, because the level's score is already part of it. That is why
  // losing takes it out again: 400 - 300 = 100.
  EXPECT_EQ(won.totalScore, 400);
  EXPECT_EQ(won.levelScore, 0);
  EXPECT_EQ(won.levelCombos, 0);
  EXPECT_FLOAT_EQ(won.levelPlayTime, 0.0f);

  K_UserProfile lost = DistinctProfile();
  lost.OnLevelLost();
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(lost.bankedBirds[i], 100 + i);
    EXPECT_EQ(lost.levelBirds[i], 0);
  }
  EXPECT_EQ(lost.totalScore, 100);
  EXPECT_EQ(lost.levelScore, 0);
  EXPECT_EQ(lost.levelCombos, 0);
  EXPECT_FLOAT_EQ(lost.levelPlayTime, 0.0f);

  K_UserProfile reset = DistinctProfile();
  reset.Reset();
  // Reset clears the progress but keeps the player's name.
  EXPECT_STREQ(reset.name, "Ann");
  EXPECT_EQ(reset.level, 1);
  EXPECT_EQ(reset.totalScore, 0);
  EXPECT_EQ(reset.bonusIntroduced[6], 0);
}

// Counters near INT_MAX (or below 0) in a doctored file: clamped on load, and the first
// booking of a level saturates instead of overflowing.
TEST(UserProfile, DoctoredCountersAreClampedOnLoadAndSaturateWhenBooked) {
  const int32_t max = K_UserProfile::kMaxCount;
  std::string bytes = NameField("Max") + I32(std::numeric_limits<int32_t>::max());
  // Even places hold -7 and must load as 0; odd ones hold a number near the top of the range and
  // must load as kMaxCount.
  for (int i = 0; i < 9; ++i) bytes += I32(i % 2 ? std::numeric_limits<int32_t>::max() - 1 : -7);
  for (int i = 0; i < 9; ++i) bytes += I32(std::numeric_limits<int32_t>::max());
  bytes += I32(std::numeric_limits<int32_t>::max()) + I32(std::numeric_limits<int32_t>::min()) +
           I32(0) + I32(0) + I32(std::numeric_limits<int32_t>::min());
  // Fills the flags and the rest of the record with zeros, since FromBytes is handed the full 212
  // bytes.
  bytes.resize(212, '\0');
  K_UserProfile p;
  p.FromBytes(reinterpret_cast<const uint8_t*>(bytes.data()));
  EXPECT_EQ(p.level, K_UserProfile::kMaxLevel);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(p.bankedBirds[i], i % 2 ? max : 0) << i;
    EXPECT_EQ(p.levelBirds[i], max) << i;
  }
  EXPECT_EQ(p.levelScore, max);
  EXPECT_EQ(p.totalScore, 0);
  EXPECT_EQ(p.levelCombos, 0);

  // A copy, so that the lost level and the won level below both start from the same clamped
  // values.
  K_UserProfile lost = p;
  lost.OnLevelLost();  // the whole level score out of an empty total
  EXPECT_EQ(lost.totalScore, 0);
  p.OnLevelWon();      // a full level's birds onto full banks
  for (int i = 0; i < 9; ++i) EXPECT_EQ(p.bankedBirds[i], max) << i;

  // A plain 32-bit sum of these two would overflow, which is undefined for signed numbers; the
  // result has to stop at the maximum.
  EXPECT_EQ(AddCount(max - 1, std::numeric_limits<int32_t>::max()), max);
  // Widened before it is multiplied, as ten times the largest int32_t does not fit 32 bits. The
  // amount to add is therefore taken as 64 bits, and a sum below zero gives 0.
  EXPECT_EQ(AddCount(5, -int64_t{std::numeric_limits<int32_t>::max()} * 10), 0);
  EXPECT_EQ(AddCount(5, 7), 12);
}

class SettingsWithEngine : public HeadlessEngine {};

TEST_F(SettingsWithEngine, TheWindowedByteWrittenIsTheEnginesState) {
  // SaveSettings asks the engine for the windowed state only when this is set; the layout test
  // runs without one.
  g_hge = hge;  // the fixture runs windowed
  BuildUserFolder();
  g_settings = K_Settings();
  // Set against the engine's state on purpose: the byte in the file must be 1, so it cannot have
  // come from here.
  g_settings.windowed = 0;  // what the options window stored meanwhile
  g_profileRecord = K_UserProfile();
  SaveSettings();
  EXPECT_EQ(ReadFile(SettingsPath()).at(0), '\x01');
  // Cleared again because other tests count on there being no engine.
  g_hge = nullptr;
}

}  // namespace
