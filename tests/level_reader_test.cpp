/*
 * Checks how ParseLevel turns a header and a run of numeric records into a K_LevelData, and how
 * ReadLevelData does the same from a path. LevelFixture builds the input in memory, Parse runs the
 * reader on it in a chosen mode, and the tests then inspect the fields and droppedRecords.
 * EveryRecord is the common sample: the main and variant tests read it in different modes, and the
 * file test writes it to disk. Records have no length of their own to skip by, so many
 * expectations depend on a later record still being read at the right position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "game/k_level_data.h"
#include "support/level_fixture.h"

namespace {

K_LevelData Parse(const LevelFixture& f, K_LevelMode mode, bool* ok = nullptr) {
  // The data is returned even when parsing fails, so a test that cares about refusal must pass ok;
  // without it a refused header just looks like a level with nothing set.
  K_LevelData d;
  const bool r = ParseLevel(f.Data().data(), f.Data().size(), mode, d);
  if (ok != nullptr) *ok = r;
  return d;
}

// One file with every record type the format knows, written for the main mode.
LevelFixture EveryRecord() {
  // Types 6 and 12 appear twice so that the tests can see their values collected in file order.
  // Types 7 and 8 are written with no fields.
  LevelFixture f;
  f.Record(1, {16})
      .Record(2, {11, 23, 90, 0.5, 0.75, 120, 130, 1, 7, 0})
      .Record(3, {0, 640, 220, -1, 1, 15})
      .Record(4, {0, 100, 300, 100, 100, 0, 200, 0})
      .Record(5, {55, 0})
      .Record(6, {3})
      .Record(6, {5})
      .Record(7)
      .Record(8)
      .Record(9, {45})
      .Record(10, {0, 2.5})
      .Record(11, {12, 7, 3})
      .Record(12, {6})
      .Record(12, {0})
      .Record(13, {25, 0, 3})
      .Record(14, {30, 2, 12.7, 1, 20.2, 2});
  return f;
}

TEST(LevelReader, MainModeTakesEveryRecord) {
  bool ok = false;
  K_LevelData d = Parse(EveryRecord(), K_LevelMode::Main, &ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(d.background, 16);
  // The sizes and optionals are asserted, not just expected, because the lines after them index or
  // dereference, which is undefined on an empty vector or optional.
  ASSERT_EQ(d.decorations.size(), 1u);
  const K_LevelDecoration& deco = d.decorations[0];
  EXPECT_EQ(deco.texture, 11);
  EXPECT_EQ(deco.tile, 23);
  EXPECT_FLOAT_EQ(deco.rotation, 90);
  EXPECT_FLOAT_EQ(deco.scaleX, 0.5f);
  EXPECT_FLOAT_EQ(deco.scaleY, 0.75f);
  EXPECT_FLOAT_EQ(deco.x, 120);
  EXPECT_FLOAT_EQ(deco.y, 130);
  EXPECT_EQ(deco.layer, 1);
  EXPECT_EQ(deco.id, 7);
  ASSERT_TRUE(d.cage.has_value());
  EXPECT_FLOAT_EQ(d.cage->x, 640);
  EXPECT_FLOAT_EQ(d.cage->y, 220);
  EXPECT_FLOAT_EQ(d.cage->scaleX, -1);
  EXPECT_FLOAT_EQ(d.cage->rotation, 15);
  ASSERT_EQ(d.segments.size(), 1u);
  // File order: start, end, first control, second control.
  EXPECT_FLOAT_EQ(d.segments[0].start.y, 100);
  EXPECT_FLOAT_EQ(d.segments[0].end.x, 300);
  EXPECT_FLOAT_EQ(d.segments[0].control1.x, 100);
  EXPECT_FLOAT_EQ(d.segments[0].control2.x, 200);
  EXPECT_EQ(d.chainSpeed, 55.0f);
  EXPECT_EQ(d.colours, (std::vector<int>{3, 5}));
  EXPECT_EQ(d.goal, 45);
  EXPECT_FALSE(d.timeLimit.has_value());  // the main mode skips type 10
  ASSERT_EQ(d.cells.size(), 1u);
  EXPECT_EQ(d.cells[0].column, 12);
  EXPECT_EQ(d.cells[0].row, 7);
  EXPECT_EQ(d.cells[0].value, 3);
  EXPECT_EQ(d.bonusKinds, (std::vector<int>{6, 0}));  // the last one is the level's own
  ASSERT_TRUE(d.schedule.has_value());
  EXPECT_EQ(d.schedule->bonusEveryN, 25);
  EXPECT_TRUE(d.schedule->EnablesEggLesson());  // run length 3 alone opens the lesson
  ASSERT_TRUE(d.upgrades.has_value());
  EXPECT_EQ(d.upgrades->chainedEveryN, 30);
  EXPECT_EQ(d.upgrades->chainedRunLength, 2);
  // The file holds 12.7, so the fraction is cut off; rounding would give 13.
  EXPECT_FLOAT_EQ(d.upgrades->coinEggPeriod, 12);  // whole seconds
  EXPECT_EQ(d.upgrades->coinEggsPerPeriod, 1);
  EXPECT_FLOAT_EQ(d.upgrades->gemEggPeriod, 20);
  EXPECT_EQ(d.upgrades->gemEggsPerPeriod, 2);
  // Neither the time limit skipped for this mode nor the types without fields count as dropped;
  // the counter is for records that were refused or cut short.
  EXPECT_EQ(d.droppedRecords, 0);
}

TEST(LevelReader, VariantTakesItsOwnAndStepsOverTheRest) {
  LevelFixture f = EveryRecord();
  // Skipped records must still consume their fields. If type 14 left its six values unread, its
  // second one, 2, would be taken as a decoration's type and swallow the ten values after it,
  // including the start of this segment.
  f.Record(4, {0, 400, 500, 400, 200, 300, 300, 300});  // after type 14: still aligned
  f.Record(1, {150});                                    // above 100: background 18
  K_LevelData d = Parse(f, K_LevelMode::Variant);
  // The sample already set background 16, so this also shows that a later type 1 record replaces
  // an earlier one.
  EXPECT_EQ(d.background, 18);
  EXPECT_EQ(d.decorations.size(), 1u);
  EXPECT_FALSE(d.cage.has_value());
  EXPECT_EQ(d.segments.size(), 2u);
  EXPECT_FLOAT_EQ(d.segments[1].start.y, 400);
  EXPECT_EQ(d.chainSpeed, 55.0f);
  EXPECT_EQ(d.colours, (std::vector<int>{3, 5}));
  EXPECT_FALSE(d.goal.has_value());
  EXPECT_EQ(d.timeLimit, 2.5f);
  EXPECT_EQ(d.cells.size(), 1u);
  EXPECT_TRUE(d.bonusKinds.empty());
  EXPECT_FALSE(d.schedule.has_value());
  EXPECT_FALSE(d.upgrades.has_value());
}

TEST(LevelReader, HeaderDecidesWhetherAnythingIsRead) {
  bool ok = true;
  Parse(LevelFixture("KELPGAMF").Record(9, {30}), K_LevelMode::Main, &ok);
  EXPECT_FALSE(ok);

  LevelFixture shortFile;
  std::vector<unsigned char> eleven(shortFile.Data().begin(), shortFile.Data().begin() + 11);
  K_LevelData d;
  // A marker value: a refused parse must leave the goal the caller already had.
  d.goal = 77;
  EXPECT_FALSE(ParseLevel(eleven.data(), eleven.size(), K_LevelMode::Main, d));
  EXPECT_EQ(d.goal, 77);

  // Exactly the header: an empty level, nothing set.
  K_LevelData empty = Parse(LevelFixture(), K_LevelMode::Main, &ok);
  // The first parse in this test left ok false, so true here can only come from this one.
  EXPECT_TRUE(ok);
  EXPECT_TRUE(empty.segments.empty());
  EXPECT_TRUE(empty.colours.empty());
  EXPECT_FALSE(empty.goal.has_value());
  EXPECT_EQ(empty.background, -1);
}

TEST(LevelReader, TruncatedFilesStopCleanly) {
  // A tail shorter than one value is ignored.
  K_LevelData a = Parse(LevelFixture().Record(9, {30}).Bytes({1, 2, 3}), K_LevelMode::Main);
  EXPECT_EQ(a.goal, 30);
  // Three stray bytes do not even make up a type, so nothing is counted, unlike the record below,
  // whose type was read before its fields ran out.
  EXPECT_EQ(a.droppedRecords, 0);
  // A record cut short is dropped, not filled with zeros.
  K_LevelData b = Parse(LevelFixture().Record(9, {30}).Record(4, {0, 100, 300}),
                        K_LevelMode::Main);
  EXPECT_EQ(b.goal, 30);
  EXPECT_TRUE(b.segments.empty());
  EXPECT_EQ(b.droppedRecords, 1);
}

TEST(LevelReader, UnknownTypesReadNoFields) {
  // Type 7 and 42 carry nothing, so the value after each is read as the next type.
  K_LevelData d = Parse(LevelFixture().Record(7).Record(42).Record(-3).Record(6, {2}),
                        K_LevelMode::Main);
  // Had -3 taken one value as a field, it would have eaten the 6, and 2 would have been read as a
  // type, leaving no colour.
  EXPECT_EQ(d.colours, (std::vector<int>{2}));
}

TEST(LevelReader, RefusesValuesThatCannotPlay) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  LevelFixture f;
  f.Record(9, {40})
      .Record(9, {0})          // goal below 1 keeps 40
      .Record(9, {-5})
      .Record(6, {0})          // colours outside 1..8, and the bomb bird
      .Record(6, {9})
      .Record(6, {66})
      .Record(6, {4.9})        // truncated to 4
      .Record(12, {7})         // bonus kinds outside 0..6
      .Record(12, {-1})
      .Record(12, {2})
      .Record(1, {15})
      .Record(1, {5})          // not a background: 15 stays
      .Record(1, {23})
      .Record(5, {0, 0})       // a chain speed not above 0 never ends the level
      .Record(5, {-70, 0})
      .Record(5, {nan, 0})     // non-finite values refuse their record
      .Record(4, {0, inf, 1, 1, 1, 1, 1, 1})
      .Record(9, {1e300})      // huge values stay inside int
      .Record(nan)             // a non-finite type is no known type
      .Record(6, {7});
  K_LevelData d = Parse(f, K_LevelMode::Main);
  // An oversized goal is clamped to the largest int and kept, whereas an oversized chain speed is
  // refused.
  EXPECT_EQ(d.goal, 2147483647);
  // The 7 comes last in the file, after the refused records and the NaN type, so finding it shows
  // that the reader stayed aligned through them.
  EXPECT_EQ(d.colours, (std::vector<int>{4, 7}));
  EXPECT_EQ(d.bonusKinds, (std::vector<int>{2}));
  EXPECT_EQ(d.background, 15);
  EXPECT_FALSE(d.chainSpeed.has_value());
  EXPECT_TRUE(d.segments.empty());
  // Two goals, three colours, two bonus kinds, two backgrounds, three speeds and one segment make
  // 13. The NaN type is not counted.
  EXPECT_EQ(d.droppedRecords, 13);
}

// Values that pass as doubles but not as the floats the game keeps: 1e-50 is a speed of 0 as
// a float, 1e300 infinity. Speeds and time limits also have a playable range.
TEST(LevelReader, ChecksValuesAsTheFloatsItKeeps) {
  struct Case {
    const char* what;
    int type;
    std::vector<double> fields;
    K_LevelMode mode;
    bool kept;
  };
  // The limits themselves are accepted: 1 and 1000 for speed, 0.1 and 600 for time. In "segment
  // 3e38" each coordinate fits a float, but the end and first control lie 6e38 apart, which does
  // not.
  const Case cases[] = {
      {"speed 1e-50", 5, {1e-50, 0}, K_LevelMode::Main, false},
      {"speed 1e300", 5, {1e300, 0}, K_LevelMode::Main, false},
      {"speed 0.5", 5, {0.5, 0}, K_LevelMode::Main, false},
      {"speed 5000", 5, {5000, 0}, K_LevelMode::Main, false},
      {"speed 1", 5, {1, 0}, K_LevelMode::Main, true},
      {"speed 1000", 5, {1000, 0}, K_LevelMode::Main, true},
      {"time 1e-50", 10, {0, 1e-50}, K_LevelMode::Variant, false},
      {"time 1e300", 10, {0, 1e300}, K_LevelMode::Variant, false},
      {"time 0.05", 10, {0, 0.05}, K_LevelMode::Variant, false},
      {"time 0.1", 10, {0, 0.1}, K_LevelMode::Variant, true},
      {"time 600", 10, {0, 600}, K_LevelMode::Variant, true},
      {"time 601", 10, {0, 601}, K_LevelMode::Variant, false},
      {"segment 1e300", 4, {0, 0, 1e300, 0, 0, 0, 0, 0}, K_LevelMode::Main, false},
      {"segment 3e38", 4, {0, 0, 3e38, 0, -3e38, 0, 0, 0}, K_LevelMode::Variant, false},
      {"segment far", 4, {-9000, 0, 9000, 600, 0, 0, 0, 0}, K_LevelMode::Main, true},
      {"decoration 1e300", 2, {11, 0, 0, 1, 1, 1e300, 0, 0, 0, 0}, K_LevelMode::Main, false},
      {"decoration scale", 2, {11, 0, 0, -1e200, 1, 10, 0, 0, 0, 0}, K_LevelMode::Main, false},
      {"cage 1e300", 3, {0, 0, 1e300, 1, 1, 0}, K_LevelMode::Main, false},
      {"cage rotation", 3, {0, 0, 0, 1, 1, 3e38}, K_LevelMode::Main, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelFixture f;
    f.Value(c.type);
    for (double v : c.fields) f.Value(v);
    const K_LevelData d = Parse(f, c.mode);
    // Each case holds a single record, so the count is 0 or 1. The time cases need the variant
    // mode: the main mode skips type 10 without counting it, so a refusal would not show.
    EXPECT_EQ(d.droppedRecords, c.kept ? 0 : 1);
    const bool stored = d.chainSpeed.has_value() || d.timeLimit.has_value() ||
                        !d.segments.empty() || !d.decorations.empty() || d.cage.has_value();
    // A refused record must leave nothing half stored, and a kept one must appear in one of these
    // fields.
    EXPECT_EQ(stored, c.kept);
    if (d.chainSpeed) {
      EXPECT_TRUE(*d.chainSpeed >= kMinChainSpeed && *d.chainSpeed <= kMaxChainSpeed);
    }
    for (const K_LevelSegment& s : d.segments) {
      EXPECT_TRUE(std::isfinite(s.start.x) && std::isfinite(s.end.x) && std::isfinite(s.end.y));
    }
  }
}

TEST(LevelReader, ReadsFilesAndRefusesMissingOnes) {
  const std::string dir = ::testing::TempDir();
  K_LevelData d;
  EXPECT_FALSE(ReadLevelData((dir + "/no_such_level.kelplvl").c_str(), K_LevelMode::Main, d));
  const std::string path = EveryRecord().Write(dir + "/every_record.kelplvl");
  // Expected rather than asserted, so that the file is still removed when reading fails.
  EXPECT_TRUE(ReadLevelData(path.c_str(), K_LevelMode::Main, d));
  EXPECT_EQ(d.goal, 45);
  std::filesystem::remove(path);
}

}  // namespace
