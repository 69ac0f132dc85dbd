// Checks every baked level against the rules the level designers work to.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "../tools/bake/tiles_catalogue.h"
#include "game/k_level_data.h"
#include "support/level_paths.h"

namespace {

// Reads every baked level file once and holds the result against fixed limits on counts, ranges
// and geometry. Each file is parsed twice, by the main rules and by the variant rules, and the
// number alone decides which reading supplies the paths. All tests share one list that is built on
// first use and not changed afterwards. Several tests dereference optional records or take the
// first path without a check of their own, so they lean on the presence checks made in the others.
constexpr int kLevels = 122;
constexpr float kPi = 3.14159265f;

std::string LevelPath(int n) { return "source/maps/level" + std::to_string(n) + ".kelplvl"; }
// With 122 levels this picks 15, 30, 45 and so on up to 120, eight in all.
bool IsVariant(int n) { return n % 15 == 0; }

struct Level {
  int number = 0;
  K_LevelData main;     // read by the main mode's rules
  K_LevelData variant;  // read by the variant's rules
  std::vector<std::vector<K_Point>> paths;  // one run (main) or one per segment (variant)
};

// The static is filled by the first test that asks, so a file that fails to read is reported under
// that test. A failed level is still appended, which keeps level n at index n - 1; later lookups
// by number depend on that.
const std::vector<Level>& AllLevels() {
  static std::vector<Level> levels = [] {
    std::vector<Level> all;
    for (int n = 1; n <= kLevels; ++n) {
      Level l;
      l.number = n;
      const std::string path = LevelPath(n);
      const bool ok = ReadLevelData(path.c_str(), K_LevelMode::Main, l.main) &&
                      ReadLevelData(path.c_str(), K_LevelMode::Variant, l.variant);
      EXPECT_TRUE(ok) << path;
      l.paths = LevelRuns(IsVariant(n) ? l.variant.segments : l.main.segments, IsVariant(n));
      all.push_back(std::move(l));
    }
    return all;
  }();
  return levels;
}

// Where a decoration's tile centre lands: the game turns decorations about their top-left.
K_Point DecorationCentre(const K_LevelDecoration& d) {
  // Half a 100-unit tile is scaled, then turned about the top-left corner. At x 100, y 100, scale
  // 1 and rotation 90, the centre lands at 50, 150.
  const float a = d.rotation * kPi / 180;
  return {d.x + 50 * d.scaleX * std::cos(a) - 50 * d.scaleY * std::sin(a),
          d.y + 50 * d.scaleX * std::sin(a) + 50 * d.scaleY * std::cos(a)};
}

bool Covers(const K_LevelDecoration& d, float px, float py) {
  const K_Point c = DecorationCentre(d);
  const float a = d.rotation * kPi / 180;
  // Turning the offset back by the same angle puts the point on the tile's own axes, so a plain
  // box test is enough. The absolute scale lets mirrored tiles work: scaleX -0.5 still reaches 25
  // either side, edges included.
  const float u = (px - c.x) * std::cos(a) + (py - c.y) * std::sin(a);
  const float v = -(px - c.x) * std::sin(a) + (py - c.y) * std::cos(a);
  return std::fabs(u) <= 50 * std::fabs(d.scaleX) && std::fabs(v) <= 50 * std::fabs(d.scaleY);
}

// Counts points rather than measuring distance, so the length limits below equal pixels only where
// points lie one pixel apart.
float Length(const std::vector<K_Point>& run) { return static_cast<float>(run.size()); }

TEST(Levels, EveryLevelReadsWholeWithItsRecords) {
  for (const Level& l : AllLevels()) {
    SCOPED_TRACE("level " + std::to_string(l.number));
    EXPECT_EQ(l.main.droppedRecords, 0);
    EXPECT_EQ(l.variant.droppedRecords, 0);
    if (IsVariant(l.number)) {
      EXPECT_TRUE(l.variant.timeLimit.has_value());
      // The main reading of a variant file must not pick up an upgrades record.
      EXPECT_FALSE(l.main.upgrades.has_value()) << "type 14 in a variant level";
      EXPECT_GE(l.variant.background, 14);
      EXPECT_LE(l.variant.background, 22);
      EXPECT_GE(l.variant.segments.size(), 2u);
      EXPECT_LE(l.variant.segments.size(), 4u);
    } else {
      EXPECT_NE(l.main.background, -1);
      EXPECT_TRUE(l.main.cage.has_value());
      EXPECT_TRUE(l.main.chainSpeed.has_value());
      EXPECT_TRUE(l.main.goal.has_value());
      EXPECT_TRUE(l.main.schedule.has_value());
      EXPECT_GE(l.main.background, 14);
      EXPECT_LE(l.main.background, 21);
    }
    // A set drops repeats, so equal sizes mean that no colour is listed twice. From here on the
    // checks also cover variant levels, through their main reading.
    std::set<int> distinct(l.main.colours.begin(), l.main.colours.end());
    EXPECT_EQ(distinct.size(), l.main.colours.size());
    EXPECT_GE(distinct.size(), 3u);
    EXPECT_LE(distinct.size(), 6u);
    // A missing record becomes 0 and fails the lower bound, where dereferencing an empty optional
    // would be undefined.
    EXPECT_GE(l.main.goal.value_or(0), 20);
    EXPECT_GE(l.main.chainSpeed.value_or(0), 40.0f);
    EXPECT_LE(l.main.chainSpeed.value_or(0), 110.0f);
  }
}

TEST(Levels, EachVariantLevelHasASceneOfItsOwn) {
  std::set<int> scenes;
  for (const Level& l : AllLevels())
    if (IsVariant(l.number)) {
      // insert reports false in second when an earlier variant level already used this background.
      EXPECT_TRUE(scenes.insert(l.variant.background).second) << "level " << l.number;
    }
}

TEST(Levels, PathsAreJoinedLongEnoughAndInsideTheField) {
  for (const Level& l : AllLevels()) {
    SCOPED_TRACE("level " + std::to_string(l.number));
    const auto& segs = l.main.segments;
    ASSERT_FALSE(segs.empty());
    if (!IsVariant(l.number)) {
      for (size_t i = 1; i < segs.size(); ++i) {
        EXPECT_NEAR(segs[i].start.x, segs[i - 1].end.x, 1e-3) << "segment " << i;
        EXPECT_NEAR(segs[i].start.y, segs[i - 1].end.y, 1e-3) << "segment " << i;
      }
      EXPECT_GE(Length(l.paths[0]), 1000);
      EXPECT_LE(Length(l.paths[0]), 5500);
    } else {
      // Each variant segment is a path of its own, so its length is checked alone and no joints
      // are compared.
      for (const auto& run : l.paths) {
        EXPECT_GE(Length(run), 400);
        EXPECT_LE(Length(run), 1900);
      }
    }
    for (const auto& run : l.paths) {
      for (const K_Point& p : run) {
        // ASSERT ends the whole test at the first stray point, instead of reporting thousands of
        // them.
        ASSERT_GE(p.x, 20);
        ASSERT_LE(p.x, 780);
        ASSERT_GE(p.y, 20);
        // The launcher's row (y 560) and the band above it stay free.
        ASSERT_LE(p.y, 480);
      }
    }
  }
}

TEST(Levels, CageSitsOnThePathEnd) {
  for (const Level& l : AllLevels()) {
    if (IsVariant(l.number)) continue;
    SCOPED_TRACE("level " + std::to_string(l.number));
    ASSERT_TRUE(l.main.cage.has_value());
    const K_LevelCage& c = *l.main.cage;
    const K_Point& end = l.paths[0].back();
    EXPECT_NEAR(c.x, end.x, 2);
    EXPECT_NEAR(c.y, end.y, 2);
    // The cage may be mirrored left to right but is otherwise drawn at its natural size.
    EXPECT_EQ(std::fabs(c.scaleX), 1.0f);
    EXPECT_EQ(c.scaleY, 1.0f);
    EXPECT_GE(c.x, 80);
    EXPECT_LE(c.x, 720);
    EXPECT_GE(c.y, 80);
    EXPECT_LE(c.y, 470);
  }
}

TEST(Levels, CellsFollowTheRules) {
  for (const Level& l : AllLevels()) {
    SCOPED_TRACE("level " + std::to_string(l.number));
    std::vector<K_LevelDecoration> front;
    for (const auto& d : l.main.decorations)
      if (d.layer > 0) front.push_back(d);
    for (const K_LevelCell& c : l.main.cells) {
      EXPECT_TRUE(c.value == 2 || c.value == 3) << c.value;
      EXPECT_GE(c.column, 0);
      // 40 columns by 30 rows of 20 px cells make up the 800 by 600 field.
      EXPECT_LT(c.column, 40);
      EXPECT_GE(c.row, 0);
      EXPECT_LT(c.row, 30);
      if (c.value == 2) {
        EXPECT_GE(c.row, 3);
        EXPECT_LE(c.row, 25);
      }
      if (c.value == 3) {
        // A tunnel is always under a front decoration: the player sees where birds go in.
        const float cx = c.column * 20 + 10.0f, cy = c.row * 20 + 10.0f;
        bool covered = false;
        for (const auto& d : front) covered = covered || Covers(d, cx, cy);
        EXPECT_TRUE(covered) << "hidden cell " << c.column << "," << c.row << " is not covered";
      }
    }
    // A hidden cell hides one stretch of the path: no other part of it may vanish there.
    if (IsVariant(l.number)) continue;
    const auto& run = l.paths[0];
    for (const K_LevelCell& c : l.main.cells) {
      if (c.value != 3) continue;
      int first = -1, last = -1;
      for (int i = 0; i < static_cast<int>(run.size()); ++i) {
        // Truncating and dividing by 20 gives the cell: x 119.9 becomes 119, then column 5.
        if (static_cast<int>(run[i].x) / 20 != c.column || static_cast<int>(run[i].y) / 20 != c.row) continue;
        if (first < 0) first = i;
        last = i;
      }
      if (first >= 0) {
        // The span is in point indices. A path that enters at 500 and returns at 900 gives 400 and
        // fails, while 120 leaves room for a bend inside the cell. Cells the path never touches
        // are skipped.
        EXPECT_LE(last - first, 120) << "two parts of the path meet in a tunnel";
      }
    }
  }
}

TEST(Levels, LessonTargetsAreInTheOpenOnTheFirstLevels) {
  // The shooting lesson comes on the first levels, the egg lesson on the first level with eggs.
  std::vector<int> lessonLevels{1, 2, 3};
  for (const Level& l : AllLevels()) {
    if (!IsVariant(l.number) && l.main.schedule && l.main.schedule->EnablesEggLesson()) {
      lessonLevels.push_back(l.number);
      break;
    }
  }
  // Three fixed levels plus the one the loop found; with no egg level the count stays at 3.
  ASSERT_EQ(lessonLevels.size(), 4u);
  for (int n : lessonLevels) {
    const Level& l = AllLevels()[n - 1];
    SCOPED_TRACE("level " + std::to_string(n));
    const auto& run = l.paths[0];
    // The entry run stops with the head a tenth of the way along; the egg lesson aims at the
    // second bird 40 px behind it. Neither, nor the column the shot climbs, may be covered.
    const int head = static_cast<int>(run.size()) / 10;
    // A run of 1000 points puts the head at 100 and checks points 10 to 130. The clamp matters for
    // runs under 900 points, where head - 90 would be negative.
    for (int i = std::max(0, head - 90); i <= head + 30; ++i) {
      const int column = static_cast<int>(run[i].x) / 20;
      const int row = static_cast<int>(run[i].y) / 20;
      for (const K_LevelCell& c : l.main.cells) {
        EXPECT_FALSE(c.column == column && c.row == row) << "cell on the target";
        // Rows grow downwards and the shot climbs from y 560, so a value 2 cell at or below the
        // target's row stands in its way.
        EXPECT_FALSE(c.value == 2 && c.column == column && c.row >= row) << "shot blocked";
      }
    }
  }
}

TEST(Levels, EveryPathIsShownByItsTrail) {
  for (const Level& l : AllLevels()) {
    SCOPED_TRACE("level " + std::to_string(l.number));
    std::vector<K_Point> trail;
    for (const auto& d : l.main.decorations) {
      EXPECT_GE(d.texture, 10);
      EXPECT_LE(d.texture, 13);
      EXPECT_NE(tiles::FindTileRow(d.texture, d.tile), nullptr)
          << "tile " << d.tile << " of sheet " << d.texture << " is blank";
      // The EXPECT above does not stop the test, so the row can still be null here and is checked
      // before use.
      const tiles::TileRow* row = tiles::FindTileRow(d.texture, d.tile);
      if (d.layer <= 0 && row != nullptr && row->kind == tiles::TileKind::PathPatch) {
        trail.push_back(DecorationCentre(d));
      }
    }
    for (const auto& run : l.paths) {
      int bare = 0;
      for (size_t i = 0; i < run.size(); i += 10) {
        // With no patch at all the distance stays huge, so every sampled point counts as bare.
        float best = 1e9f;
        for (const K_Point& t : trail) best = std::min(best, std::hypot(t.x - run[i].x, t.y - run[i].y));
        if (best > 22) ++bare;
      }
      EXPECT_EQ(bare, 0) << "path points without a road patch";
    }
  }
}

TEST(Levels, DifficultyRisesAndEachBonusArrivesOnItsOwnLevel) {
  std::map<int, int> firstLevelOf;  // bonus kind -> level
  double speed[3] = {}, colours[3] = {}, length[3] = {};
  int count[3] = {};
  for (const Level& l : AllLevels()) {
    if (IsVariant(l.number)) continue;
    for (int kind : l.main.bonusKinds) {
      // count looks without inserting, whereas the index operator would add the kind and spoil the
      // size check below.
      if (firstLevelOf.count(kind) != 0) continue;
      firstLevelOf[kind] = l.number;
      // Two kinds new on the same level cannot both be last, so one of them fails here.
      EXPECT_EQ(l.main.bonusKinds.back(), kind) << "level " << l.number << " brings in kind "
                                                << kind << " but does not name it last";
    }
    // Level 40 falls in the first third, 41 and 80 in the second, 81 in the last. Without variants
    // they hold 38, 37 and 39 levels, so the averages never divide by zero.
    const int third = l.number <= 40 ? 0 : (l.number <= 80 ? 1 : 2);
    speed[third] += *l.main.chainSpeed;
    colours[third] += static_cast<double>(l.main.colours.size());
    length[third] += Length(l.paths[0]);
    ++count[third];
  }
  EXPECT_EQ(firstLevelOf.size(), 7u) << "every bonus kind appears";
  std::set<int> introLevels;
  for (auto [kind, level] : firstLevelOf) introLevels.insert(level);
  EXPECT_EQ(introLevels.size(), firstLevelOf.size()) << "two kinds arrive on one level";
  for (int i = 0; i < 3; ++i) {
    speed[i] /= count[i];
    colours[i] /= count[i];
    length[i] /= count[i];
  }
  EXPECT_LT(speed[0], speed[1]);
  EXPECT_LT(speed[1], speed[2]);
  // The first two thirds may tie on colours, but the last must average more than the first.
  EXPECT_LE(colours[0], colours[1]);
  EXPECT_LT(colours[0], colours[2]);
  // Paths get shorter as difficulty rises, so this comparison runs the other way.
  EXPECT_GT(length[0], length[1]);
  EXPECT_GT(length[1], length[2]);
  // The first levels teach shooting alone: no bonuses, eggs, chained birds or tunnels.
  for (int n = 1; n <= 3; ++n) {
    const K_LevelData& d = AllLevels()[n - 1].main;
    EXPECT_TRUE(d.bonusKinds.empty());
    EXPECT_EQ(d.schedule->eggEveryN, 0);
    // A level without an upgrades record is judged by the default values of K_LevelUpgrades.
    EXPECT_EQ(d.upgrades.value_or(K_LevelUpgrades{}).chainedEveryN, 0);
    EXPECT_TRUE(d.cells.empty());
  }
}

}  // namespace
