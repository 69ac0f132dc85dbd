// The language table: the line forms of lang.lng, joined slots, bounds and the shared
// instance.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/k_lang_table.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder, removed afterwards with everything written into it.
class LangTableTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = MakeTempDir("lang"); }
  void TearDown() override { fs::remove_all(dir); }

  // Every call replaces the same lang.lng, so a test that needs two files at once must write the
  // second under another name.
  fs::path Write(const std::string& content) {
    fs::path p = dir / "lang.lng";
    WriteFile(p, content);
    return p;
  }

  fs::path dir;
};

}  // namespace

// The number follows the first "=", and the text follows the first blank. A leading "name" and the
// run of "=" and blanks after it are dropped, so "name==  Spaced out" gives "Spaced out". An "&"
// becomes a line break.
TEST_F(LangTableTest, LineForms) {
  struct Case {
    const char* line;
    int id;
    const char* text;
  };
  const Case cases[] = {
      {"id=3 name=Play", 3, "Play"},
      {"id=3 name = Play", 3, "Play"},
      {"id = 3 name=Play", 3, "3 name=Play"},  // the text starts after the first blank
      {"id=4 name=Line one&Line two", 4, "Line one\nLine two"},
      {"id=7 Caption", 7, "Caption"},
      {"id=8    name==  Spaced out", 8, "Spaced out"},
      {"id=9 name=", 9, ""},
      {"id=x name=No number", 0, "No number"},  // an unreadable number is 0
      {"id=299 name=Last", 299, "Last"},
      {"id=12 name=Caf\xE9 \xFC", 12, "Caf\xE9 \xFC"},  // 8-bit text passes untouched
  };
  for (const Case& c : cases) {
    // A new table for each case, because lines with the same id are joined and id 3 occurs three
    // times.
    K_LangTable table(Write(std::string(c.line) + "\n").c_str());
    EXPECT_STREQ(table.GetText(c.id), c.text) << c.line;
  }
}

TEST_F(LangTableTest, LinesThatCarryNoText) {
  const char* lines[] = {
      "ID=6 name=X",       // upper case is not "id"
      " id=6 name=X",      // must begin the line
      "id6 nameX",         // no "="
      "id=6",              // no blank
      "id=300 name=X",     // outside the table
      "id=-1 name=X",      // outside the table
      "id=99999999999999999999 name=X",
      "# id=6 name=X",
  };
  for (const char* line : lines) {
    K_LangTable table(Write(std::string(line) + "\n").c_str());
    // Searches the whole table, since a misread id could put the text into another slot. ASSERT
    // ends the test at the first hit instead of reporting slot after slot.
    for (int i = 0; i < K_LANG_SLOTS; ++i) ASSERT_STREQ(table.GetText(i), "") << line;
  }
}

TEST_F(LangTableTest, FileWithMixedLineBreaksAndJoinedSlots) {
  // Slot 5 is filled by two lines with another id between them: "Good" and "bye" join without a
  // separator. Runs of mixed breaks count as one, and the comment line adds nothing.
  K_LangTable table(Write("\r\n\r\nid=5 name=Good\r\r\n\nid=1 name=One\nid=5 name=bye\r"
                          "comment line\nid=2 name=Two")
                        .c_str());
  EXPECT_STREQ(table.GetText(5), "Goodbye");
  EXPECT_STREQ(table.GetText(1), "One");
  EXPECT_STREQ(table.GetText(2), "Two");  // last line without a break
  EXPECT_STREQ(table.GetText(0), "");
}

TEST_F(LangTableTest, IdsOutsideTheTableAnswerEmpty) {
  K_LangTable table(Write("id=0 name=Zero\n").c_str());
  EXPECT_STREQ(table.GetText(0), "Zero");
  EXPECT_STREQ(table.GetText(-1), "");
  EXPECT_STREQ(table.GetText(300), "");
  EXPECT_STREQ(table.GetText(1 << 30), "");
}

TEST_F(LangTableTest, MissingFileGivesAnEmptyTable) {
  K_LangTable table((dir / "none.lng").c_str());
  EXPECT_STREQ(table.GetText(3), "");
}

// Two limits apply. The line with id 10 is cut to 1023 bytes, and its header takes 11, leaving
// 1012 letters. Slot 11 would hold 600 + 600 = 1200, so it keeps all 600 of "b" and the first 423
// of "c".
TEST_F(LangTableTest, OverlongLinesAndSlotsAreCutAt1023Bytes) {
  std::string longText(3000, 'a');
  std::string content = "id=10 name=" + longText + "&&&\nid=11 name=" + std::string(600, 'b') +
                        "\nid=11 name=" + std::string(600, 'c') + "\nid=12 name=after\n";
  K_LangTable table(Write(content).c_str());
  // The line is cut to 1023 bytes, the header included.
  EXPECT_EQ(std::strlen(table.GetText(10)), 1023u - std::strlen("id=10 name="));
  EXPECT_EQ(std::strlen(table.GetText(11)), 1023u);
  EXPECT_EQ(table.GetText(11)[599], 'b');
  EXPECT_EQ(table.GetText(11)[600], 'c');
  EXPECT_STREQ(table.GetText(12), "after");  // the rest of the long line was dropped
}

TEST(ReadTextLine, StepsOverRunsOfBreaksAndEndsWithNull) {
  const std::string src = "one\r\n\r\ntwo\nthree";
  const char* p = src.data();
  const char* end = p + src.size();
  char line[K_LANG_SLOT_SIZE];
  p = ReadTextLine(p, end, line);
  EXPECT_STREQ(line, "one");
  ASSERT_NE(p, nullptr);
  // The returned pointer is already past the whole run of breaks, at the start of "two".
  EXPECT_EQ(*p, 't');
  p = ReadTextLine(p, end, line);
  EXPECT_STREQ(line, "two");
  p = ReadTextLine(p, end, line);
  EXPECT_STREQ(line, "three");
  // The last line returns the end itself, not null; only the next call gives null. A reading loop
  // therefore still handles a last line without a break.
  EXPECT_EQ(p, end);
  EXPECT_EQ(ReadTextLine(p, end, line), nullptr);
}

TEST(ConvertAmpersands, StopsAtTheEndOfTheText) {
  char text[16] = "a&b&&";
  // The text has five characters and its terminator at index 5, so index 6 lies just behind it.
  text[6] = '&';  // beyond the terminator: untouched
  ConvertAmpersands(text);
  EXPECT_STREQ(text, "a\nb\n\n");
  EXPECT_EQ(text[6], '&');
}

// Each GetInstance adds a user and each Release takes one away. Three calls and two releases leave
// one user; the GetInstance inside the check makes it two, so two more releases are needed before
// a new file can be loaded.
TEST_F(LangTableTest, SharedInstanceKeepsItsFirstFileAndCountsUsers) {
  fs::path first = Write("id=1 name=First\n");
  K_LangTable* a = K_LangTable::GetInstance(first.c_str());
  WriteFile(dir / "other.lng", "id=1 name=Other\n");
  K_LangTable* b = K_LangTable::GetInstance((dir / "other.lng").c_str());
  K_LangTable* c = K_LangTable::GetInstance("");
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, c);
  EXPECT_STREQ(b->GetText(1), "First");
  K_LangTable::Release();
  K_LangTable::Release();
  EXPECT_STREQ(K_LangTable::GetInstance("")->GetText(1), "First");  // still alive
  K_LangTable::Release();
  K_LangTable::Release();  // the last user deletes it
  K_LangTable* fresh = K_LangTable::GetInstance((dir / "other.lng").c_str());
  EXPECT_STREQ(fresh->GetText(1), "Other");
  K_LangTable::Release();
}
