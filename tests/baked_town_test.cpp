// The baked town map and upgrade table against what the town relies on, and the prices
// against a player who wins the baked levels in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/k_user_profile.h"
#include "game/k_level_data.h"
#include "support/test_env.h"
#include "town/k_town.h"

namespace {

constexpr char kMapPath[] = "source/maps/nw.kelptwn";

// The fields of one map object that the rule checks need. In the file all of them are doubles, so
// ids, parents, texture numbers and groups are cut to int when read.
struct Record {
  int id, parent, texture, group;
  double width, height;
};

// Skips the 16-byte header and reads each 96-byte record as twelve doubles, keeping slots 0 to 3,
// 6 and 7. A tail shorter than a record is dropped: 218 bytes give two records, at 16 and 112, and
// the last 10 bytes are ignored. That is why the map test checks the file length separately.
std::vector<Record> ReadRecords(const std::string& bytes) {
  std::vector<Record> out;
  for (size_t at = 16; at + 96 <= bytes.size(); at += 96) {
    double f[12];
    std::memcpy(f, bytes.data() + at, sizeof f);  // the build machine is little-endian too
    out.push_back({int(f[0]), int(f[1]), int(f[2]), int(f[3]), f[6], f[7]});
  }
  return out;
}

class BakedTownData : public ::testing::Test {
 protected:
  // A skip raised in SetUp also keeps the test body from running, so no test here goes on to open
  // a missing map.
  void SetUp() override {
    if (!std::filesystem::exists(kMapPath)) GTEST_SKIP() << "run from the build folder";
  }
};

TEST_F(BakedTownData, TheMapKeepsTheTownsRules) {
  const std::string bytes = ReadFile(kMapPath);
  ASSERT_GE(bytes.size(), 16u);
  EXPECT_EQ(bytes.substr(0, 8), "KELPGAME");
  EXPECT_EQ((bytes.size() - 16) % 96, 0u);
  const std::vector<Record> records = ReadRecords(bytes);
  K_Town town;  // for the construction footprints
  // The pointers lead into `records`, which is const and outlives the map, so they stay valid.
  std::map<int, const Record*> byId;
  // Indexed by group, 0 to 35; -1 means that no object of the group has been met yet.
  std::vector<int> first(36, -1);
  int roots = 0;
  for (const Record& r : records) {
    SCOPED_TRACE("object " + std::to_string(r.id));
    EXPECT_GE(r.id, 0);
    EXPECT_LE(r.id, 199);
    EXPECT_EQ(byId.count(r.id), 0u) << "ids are unique";
    // Fatal, unlike the id checks, because the group indexes `first` below.
    ASSERT_GE(r.group, 0);
    ASSERT_LE(r.group, 35);
    if (r.parent == -1) {
      ++roots;
    } else {
      // Fatal, because looking up an absent id with [] would insert a null pointer that the walk
      // then follows. With unique ids each link leads to an earlier record, so the walk to the
      // root ends.
      ASSERT_TRUE(byId.count(r.parent)) << "the parent comes first";
      const Record* root = byId[r.parent];
      while (root->parent != -1) root = byId[root->parent];
      EXPECT_EQ(root->group, r.group) << "a child is in its root's group";
    }
    // Only a group's first object in file order is held to the building rules; group 0 is exempt
    // from them.
    if (first[static_cast<size_t>(r.group)] < 0) {
      first[static_cast<size_t>(r.group)] = r.id;
      if (r.group > 0) {
        EXPECT_EQ(r.parent, -1) << "an upgrade starts with its building";
        EXPECT_GE(r.height, town.GroupRect(r.group).startHeight) << "it rises from the ground";
      }
    }
    // Registered last, so an object can neither count as its own duplicate nor pass as its own
    // parent.
    byId[r.id] = &r;
  }
  for (int g = 1; g <= 35; ++g) EXPECT_GE(first[static_cast<size_t>(g)], 0) << "upgrade " << g;
  EXPECT_GE(roots, 28) << "the hall is drawn after the 28th root";

  // The town takes every object into its tree.
  town.LoadMap(kMapPath);
  EXPECT_EQ(town.ObjectCount(), records.size());
  for (int g = 0; g <= 35; ++g)
    for (const K_TownObject* o : town.Group(g)) EXPECT_TRUE(o->inTree) << o->id;
}

TEST_F(BakedTownData, EveryPriceIsWellFormedAndPricesRiseSmoothly) {
  K_Town town;  // reads source/maps/upgrades.txt
  int lastBirds = 0, lastCoins = 0;
  for (int n = 1; n <= 35; ++n) {
    SCOPED_TRACE("upgrade " + std::to_string(n));
    const K_UpgradeRow& row = town.GetUpgradeCosts()[static_cast<size_t>(n - 1)];
    ASSERT_FALSE(row.empty());
    ASSERT_EQ(row.size() % 2, 0u);
    int birdPairs = 0, gemPairs = 0, coinPairs = 0, birds = 0, coins = 0;
    bool seen[10] = {};
    int lastResource = -1;
    for (const K_UpgradeCost& c : CostPairs(row)) {
      ASSERT_GE(c.resource, 0);
      // The two range checks are fatal since the resource indexes `seen`.
      ASSERT_LE(c.resource, 9);
      EXPECT_FALSE(seen[c.resource]) << "resource " << c.resource << " named twice";
      seen[c.resource] = true;
      EXPECT_GT(c.resource, lastResource) << "birds first, then gems, then coins";
      lastResource = c.resource;
      EXPECT_GT(c.amount, 0);
      // The comma keeps both updates under the one if. Birds are summed over all their kinds,
      // while coins come from a single pair.
      if (c.resource < 8) ++birdPairs, birds += c.amount;
      if (c.resource == 8) ++gemPairs;
      if (c.resource == 9) ++coinPairs, coins = c.amount;
    }
    EXPECT_GE(birdPairs, 1);
    EXPECT_LE(birdPairs, 6);
    EXPECT_LE(gemPairs, 1);
    EXPECT_EQ(coinPairs, 1);
    EXPECT_GE(birds, lastBirds);
    EXPECT_GE(coins, lastCoins);
    // The first upgrade has no predecessor, and limits taken from zero would reject any price.
    // Later, 10 birds allow at most 16 next, and 101 coins at most 131.
    if (n > 1) {
      EXPECT_LE(birds, lastBirds * 1.6) << "no sudden jump";
      EXPECT_LE(coins, lastCoins * 1.3) << "no sudden jump";
    }
    lastBirds = birds;
    lastCoins = coins;
  }
}

// The town sheets are baked no larger than their cells: every frame of every object must still
// be cut from inside its sheet, or it would draw the sheet's clamped edge.
TEST_F(BakedTownData, EveryCellTheMapCutsLiesInsideItsSheet) {
  const std::string bytes = ReadFile(kMapPath);
  int cells = 0;
  for (size_t at = 16; at + 96 <= bytes.size(); at += 96) {
    double f[12];
    std::memcpy(f, bytes.data() + at, sizeof f);
    int texture = int(f[2]) + 23;
    if (texture == 49) texture = 50;  // as the town reads it
    // A column count or frame count that is not positive falls back to 5 and 1, which also keeps
    // the divisions below from dividing by zero.
    const int columns = int(f[4]) > 0 ? int(f[4]) : 5, first = int(f[8]);
    const int count = int(f[9]) > 0 ? int(f[9]) : 1;
    const std::string sheet = ReadFile("source/tiles/" + std::to_string(texture) + ".kelp");
    // The height occupies bytes 20 to 23, so 24 bytes must be there.
    ASSERT_GE(sheet.size(), 24u) << texture;
    auto be32 = [&](size_t i) {
      return int(uint8_t(sheet[i])) << 24 | int(uint8_t(sheet[i + 1])) << 16 |
             int(uint8_t(sheet[i + 2])) << 8 | int(uint8_t(sheet[i + 3]));
    };
    // Packing alters only the first 12 bytes, so the size can be read without unpacking the sheet.
    const int width = be32(16), height = be32(20);  // the PNG's IHDR
    // With 5 columns, frame 7 sits in column 2 of row 1, so the sheet must be at least 3 cells
    // wide and 2 high.
    for (int frame = first; frame < first + count; ++frame, ++cells) {
      SCOPED_TRACE("object " + std::to_string(int(f[0])) + " frame " + std::to_string(frame));
      EXPECT_LE((frame % columns + 1) * f[6], width) << "sheet " << texture;
      EXPECT_LE((frame / columns + 1) * f[7], height) << "sheet " << texture;
    }
  }
  // Without this a map with no records would pass, as the loops would check nothing.
  EXPECT_GT(cells, 100);
}

// A cautious player who wins each baked level in order with just its goal (split evenly over
// its colours, ten points a bird, one gem where gems are laid) and buys whatever they can.
TEST_F(BakedTownData, APlayerWinningInOrderBuysAboutOneUpgradeEveryLevelOrTwo) {
  K_Town town;
  K_UserProfile p;
  // Entry i holds the level after which upgrade i + 1 was bought.
  std::vector<int> boughtAt;
  for (int level = 1; level <= 122 && boughtAt.size() < 35; ++level) {
    K_LevelData data;
    const std::string path = "source/maps/level" + std::to_string(level) + ".kelplvl";
    const K_LevelMode mode = level % 15 == 0 ? K_LevelMode::Variant : K_LevelMode::Main;
    ASSERT_TRUE(ReadLevelData(path.c_str(), mode, data)) << path;
    ASSERT_FALSE(data.colours.empty());
    const int goal = data.goal.value_or(30);
    // Colours count from 1. The division drops the remainder: a goal of 40 over three colours
    // banks 13 of each, though the score still counts all 40.
    for (int c : data.colours) p.bankedBirds[c - 1] += goal / static_cast<int>(data.colours.size());
    p.totalScore += goal * 10;
    if (data.upgrades && data.upgrades->gemEggsPerPeriod > 0) p.bankedBirds[8] += 1;
    // Several upgrades may be bought after one level, but strictly in order: the first one out of
    // reach ends the buying, even if a later one were affordable.
    while (boughtAt.size() < 35) {
      const K_UpgradeRow& row = town.GetUpgradeCosts()[boughtAt.size()];
      if (!IsCostAffordable(row, p)) break;
      PayUpgradeCost(row, p);
      boughtAt.push_back(level);
    }
    EXPECT_LE(static_cast<int>(boughtAt.size()), level + 1) << "level " << level;
  }
  ASSERT_EQ(boughtAt.size(), 35u);
  // The first upgrade must come by level 4 and the last by level 72.
  for (int n = 1; n <= 35; ++n) EXPECT_LE(boughtAt[static_cast<size_t>(n - 1)], 2 * n + 2) << n;
}

}  // namespace
