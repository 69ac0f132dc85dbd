// The upgrade cost table: reading its lines, and what a row asks of a player and takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/k_user_profile.h"
#include "support/test_env.h"
#include "town/k_town.h"
#include "town/k_upgrade_cost.h"

namespace {

TEST(UpgradeCostTable, LinesBecomeRowsOfPairs) {
  struct Case {
    const char* line;
    std::vector<int> row;
  };
  const Case cases[] = {
      {"1 5 9 200", {1, 5, 9, 200}},
      {"3 10 x 4 5", {3, 10}},       // a word ends the row
      {"2 7 4", {2, 7}},             // an odd number belongs to no pair
      {"  0\t3  8 1\r", {0, 3, 8, 1}},
      {"10 5 1 3", {1, 3}},          // no resource 10: dropped, the rest stays
      {"-1 4 9 20", {9, 20}},
      {"4 -6", {4, 0}},              // a negative amount takes nothing
      {"12abc 5", {}},               // the number reads, the word after it ends the row
      {"99999999999 1 2 2", {}},     // too large for an int
      {"", {}},
  };
  for (const Case& c : cases) {
    const K_UpgradeTable t = ParseUpgradeCosts(std::string(c.line) + "\n1 1\n");
    EXPECT_EQ(t[0], c.row) << c.line;
    EXPECT_EQ(t[1], (K_UpgradeRow{1, 1})) << "the next line still counts after: " << c.line;
  }
}

TEST(UpgradeCostTable, LineCountsAndLongLines) {
  // Ten lines: upgrades 11 to 35 cost nothing; the last line needs no line feed.
  std::string ten;
  for (int i = 0; i < 9; ++i) ten += "0 " + std::to_string(i + 1) + "\n";
  ten += "9 500";
  const K_UpgradeTable t = ParseUpgradeCosts(ten);
  EXPECT_EQ(t[9], (K_UpgradeRow{9, 500}));
  for (int i = 10; i < kUpgradeRows; ++i) EXPECT_TRUE(t[static_cast<size_t>(i)].empty());

  // A line longer than any buffer is read whole, and the lines after it keep their rows.
  std::string pairs;
  for (int i = 0; i < 60; ++i) pairs += "9 1000000 ";
  const K_UpgradeTable longLine = ParseUpgradeCosts(pairs + "\n2 2\n");
  EXPECT_EQ(longLine[0].size(), 120u);
  EXPECT_EQ(longLine[1], (K_UpgradeRow{2, 2}));

  // Lines beyond the 35th are not read.
  std::string many;
  for (int i = 0; i < 40; ++i) many += "0 " + std::to_string(i) + "\n";
  const K_UpgradeTable t40 = ParseUpgradeCosts(many);
  EXPECT_EQ(t40[34], (K_UpgradeRow{0, 34}));
}

TEST(UpgradeCostTable, TheTownReadsItsFileWholeOrNotAtAll) {
  const std::filesystem::path dir = MakeTempDir("upgrades");
  WriteFile(dir / "upgrades.txt", "1 5 9 200\r\n\n2 3");
  K_Town town;
  town.LoadUpgrades((dir / "upgrades.txt").string());
  EXPECT_EQ(town.GetUpgradeCosts()[0], (K_UpgradeRow{1, 5, 9, 200}));
  EXPECT_TRUE(town.GetUpgradeCosts()[1].empty());
  EXPECT_EQ(town.GetUpgradeCosts()[2], (K_UpgradeRow{2, 3}));
  town.LoadUpgrades((dir / "none.txt").string());
  for (const K_UpgradeRow& row : town.GetUpgradeCosts()) EXPECT_TRUE(row.empty());
  std::filesystem::remove_all(dir);
}

TEST(UpgradeCost, AffordableWhenEveryResourceCoversItsTotal) {
  K_UserProfile p;
  p.bankedBirds[1] = 8;
  p.bankedBirds[8] = 2;  // gems
  p.totalScore = 300;
  struct Case {
    K_UpgradeRow row;
    bool affordable;
  };
  const Case cases[] = {
      {{}, true},
      {{1, 8, 8, 2, 9, 300}, true},
      {{1, 9}, false},
      {{9, 301}, false},
      {{8, 3}, false},
      {{1, 5, 1, 5}, false},  // one resource named twice asks for both amounts
      {{1, 4, 1, 4}, true},
      {{0, 1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsCostAffordable(c.row, p), c.affordable) << ::testing::PrintToString(c.row);
  }
}

TEST(UpgradeCost, PayingTakesTheAmountsAndNeverGoesBelowZero) {
  K_UserProfile p;
  p.bankedBirds[0] = 10;
  p.bankedBirds[7] = 3;
  p.bankedBirds[8] = 1;
  p.totalScore = 250;
  p.levelBirds[0] = 4;
  PayUpgradeCost({0, 6, 7, 5, 8, 1, 9, 200, 0, 1}, p);
  EXPECT_EQ(p.bankedBirds[0], 3);
  EXPECT_EQ(p.bankedBirds[7], 0);
  EXPECT_EQ(p.bankedBirds[8], 0);
  EXPECT_EQ(p.totalScore, 50);
  EXPECT_EQ(p.levelBirds[0], 4);  // only banks are paid from
  // A corrupt bank below zero and a huge price stay at 0, without overflow.
  p.totalScore = -5;
  PayUpgradeCost({9, 2147483647}, p);
  EXPECT_EQ(p.totalScore, 0);
}

}  // namespace
