// Reading the town map: every field of a record, the replacements for missing values, the
// tree of parents and children, and records the town cannot place.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/test_env.h"
#include "support/town_map_bytes.h"
#include "town/k_town.h"

namespace {

class TownMapTest : public ::testing::Test {
 protected:
  void Parse(const std::vector<TownRecordFields>& records, const std::string& magic = "KELPGAME") {
    bytes = TownMapBytes(records, magic);
    town.ParseMap(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  bool InTree(const K_TownObject* o) const { return o->inTree; }
  static float ScaleX(const K_TownObject* o) { return const_cast<K_ObjectEx&>(o->Sprite()).ScaleX(); }

  K_Town town;
  std::string bytes;
};

TEST_F(TownMapTest, ARecordGivesItsObjectEveryField) {
  Parse({{7, -1, 5, 3, 4, 2, 30, 20, 2, 3, 100, 50}, {8, 7, 0, 3, 1, 1, 10, 10, 0, 1, 10, 5}});
  ASSERT_EQ(town.Roots().size(), 1u);
  const K_TownObject* root = town.Roots()[0];
  EXPECT_EQ(root->id, 7);
  EXPECT_EQ(root->group, 3);
  EXPECT_EQ(root->Sprite().GetTextureId(), 28);  // file value + 23
  EXPECT_FLOAT_EQ(root->GetBaseX(), 100);
  EXPECT_FLOAT_EQ(root->GetBaseY(), 50);
  EXPECT_FLOAT_EQ(root->Sprite().GetWidth(), 30);
  EXPECT_FLOAT_EQ(root->Sprite().GetHeight(), 20);
  const K_AnimationDesc* a = root->Sprite().GetAnimation();
  EXPECT_EQ(a->firstFrame, 2);
  EXPECT_EQ(a->lastFrame, 4);
  EXPECT_EQ(a->columns, 4);
  EXPECT_EQ(a->rows, 2);
  // The child hangs under its parent, placed relative to it, in the same group list.
  ASSERT_EQ(root->Children().size(), 1u);
  const K_TownObject* child = root->Children()[0];
  EXPECT_FLOAT_EQ(child->GetBaseX(), 110);
  EXPECT_FLOAT_EQ(child->GetBaseY(), 55);
  EXPECT_EQ(town.Group(3).size(), 2u);
  // Only the base town is shown after reading.
  EXPECT_FALSE(root->shown);
}

TEST_F(TownMapTest, MissingValuesAreReplaced) {
  struct Case {
    double texture, columns, rows, frames;
    int textureId, wantColumns, wantRows, lastFrame;
  };
  const Case cases[] = {
      {26, 0, -2, 0, 50, 5, 5, 0},   // 49 is drawn from the decoration sheet
      {27, 3, 4, -1, 50, 3, 4, 0},
      {28, 1, 1, 4, 51, 1, 1, 3},
      {0, 2, 2, 1, 23, 2, 2, 0},
  };
  for (const Case& c : cases) {
    K_Town t;
    const std::string b = TownMapBytes({{0, -1, c.texture, 0, c.columns, c.rows, 10, 10, 0, c.frames, 0, 0}});
    t.ParseMap(reinterpret_cast<const uint8_t*>(b.data()), b.size());
    ASSERT_EQ(t.Roots().size(), 1u);
    const K_ObjectEx& s = t.Roots()[0]->Sprite();
    EXPECT_EQ(s.GetTextureId(), c.textureId) << c.texture;
    EXPECT_EQ(s.GetAnimation()->columns, c.wantColumns) << c.texture;
    EXPECT_EQ(s.GetAnimation()->rows, c.wantRows) << c.texture;
    EXPECT_EQ(s.GetAnimation()->lastFrame, c.lastFrame) << c.texture;
  }
}

TEST_F(TownMapTest, RecordsTheTownCannotPlace) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Parse({
      {0, -1, 1, 1},    // a root
      {200, -1, 1, 1},  // id beyond the table: refused
      {-1, -1, 1, 1},   // refused
      {nan, -1, 1, 1},  // refused
      {5, -1, 1, 36},   // group beyond the town: refused
      {6, -1, 1, -1},   // refused
      {9, 9, 1, 2},     // its own parent: kept in its group, out of the tree
      {10, 11, 1, 2},   // the parent comes later: out of the tree
      {11, -1, 1, 2},
      {12, 250, 1, 2},  // no such parent: out of the tree
      {13, nan, 1, 2},  // out of the tree
      {14, 10, 1, 2},   // under an object that is itself out of the tree
      {15, 0, 1, 1},    // a good child
  });
  EXPECT_EQ(town.ObjectCount(), 8u);
  EXPECT_EQ(town.Roots().size(), 2u);
  EXPECT_EQ(town.Group(1).size(), 2u);
  ASSERT_EQ(town.Group(2).size(), 6u);
  for (const K_TownObject* o : town.Group(2)) EXPECT_EQ(InTree(o), o->id == 11) << o->id;
  for (const K_TownObject* o : town.Group(2)) EXPECT_NE(o->Parent(), o);
  // Nothing of it is drawn, and the town still runs and frees it all.
  town.SetUpgradeCount(0);
  town.ShowGroup(2);
  town.Update();
}

TEST_F(TownMapTest, ACutLastRecordIsCompletedWithZeros) {
  Parse({{0, -1, 1, 0, 2, 2, 10, 10, 0, 3, 4, 4}, {1, -1, 2, 0, 3, 3, 20, 20, 1, 2, 5, 5}});
  bytes.resize(16 + 96 + 40);  // five doubles of the second record
  K_Town cut;
  cut.ParseMap(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  ASSERT_EQ(cut.Roots().size(), 2u);
  const K_TownObject* last = cut.Roots()[1];
  EXPECT_EQ(last->id, 1);
  EXPECT_EQ(last->Sprite().GetAnimation()->columns, 3);  // field 5 was there
  EXPECT_EQ(last->Sprite().GetAnimation()->rows, 5);     // zero, then the default
  EXPECT_EQ(last->Sprite().GetAnimation()->lastFrame, 0);
  EXPECT_FLOAT_EQ(last->GetBaseX(), 0);
}

TEST_F(TownMapTest, AFileWithoutTheMagicLoadsNothing) {
  Parse({{0, -1, 1, 0}}, "KELPGAMX");
  EXPECT_EQ(town.ObjectCount(), 0u);
  town.ParseMap(nullptr, 0);
  EXPECT_EQ(town.ObjectCount(), 0u);
  const std::string shortFile = "KELPGAME";
  town.ParseMap(reinterpret_cast<const uint8_t*>(shortFile.data()), shortFile.size());
  EXPECT_EQ(town.ObjectCount(), 0u);
  town.LoadMap("no/such/town.kelptwn");
  EXPECT_EQ(town.ObjectCount(), 0u);
}

TEST_F(TownMapTest, ALaterRecordTakesAnIdOver) {
  Parse({{3, -1, 1, 0, 1, 1, 10, 10, 0, 1, 0, 0},
         {3, -1, 1, 0, 1, 1, 10, 10, 0, 1, 200, 0},
         {4, 3, 1, 0, 1, 1, 10, 10, 0, 1, 1, 1}});
  ASSERT_EQ(town.Roots().size(), 2u);
  EXPECT_TRUE(town.Roots()[0]->Children().empty());
  ASSERT_EQ(town.Roots()[1]->Children().size(), 1u);
  EXPECT_FLOAT_EQ(town.Roots()[1]->Children()[0]->GetBaseX(), 201);
  // Reading a map again replaces the objects of the first.
  Parse({{0, -1, 1, 0}});
  EXPECT_EQ(town.ObjectCount(), 1u);
}

TEST_F(TownMapTest, SwayingFlowersStartAnywhereAtTheirOwnSizeAndTwoInFiveAreMirrored) {
  std::vector<TownRecordFields> records;
  for (int i = 0; i < 10; ++i) records.push_back({double(i), -1, 27, 0, 16, 16, 64, 64, 27, 16, 0, 0});
  records.push_back({10, -1, 27, 0, 16, 16, 64, 64, 28, 4, 0, 0});  // not the flowers' frame
  Parse(records);
  int mirrored = 0;
  for (int i = 0; i < 10; ++i) {
    const float scale = ScaleX(town.Roots()[static_cast<size_t>(i)]);
    EXPECT_GE(std::fabs(scale), 0.5f);
    EXPECT_LE(std::fabs(scale), 0.7f);
    mirrored += scale < 0;
  }
  EXPECT_EQ(mirrored, 4);
  EXPECT_FLOAT_EQ(ScaleX(town.Roots()[10]), 1.0f);
}

}  // namespace

namespace {

TEST(TownObjectConstruction, GrowthStartsFromTheFootprintWithinZeroToOne) {
  struct Case {
    float height, startHeight, growth;
  };
  const Case cases[] = {
      {100, 40, 0.6f},
      {100, 0, 1.0f},    // nothing to raise: complete at once
      {100, 250, 0.0f},  // a footprint taller than the building starts from the ground
      {0, 50, 1.0f},     // a building of no height is complete
  };
  for (const Case& c : cases) {
    K_TownObject o(30, 10, 20, 1, 1, 50, c.height, 0, 1, K_GroupRect{50, c.startHeight, 10});
    o.StartConstruction(nullptr, true);
    EXPECT_FLOAT_EQ(o.GetGrowth(), c.growth) << c.height << " " << c.startHeight;
    EXPECT_EQ(o.IsShown(), c.growth >= 1) << c.height << " " << c.startHeight;
  }
  // A fade-in takes the children along and counts as complete from alpha 200.
  K_TownObject parent(30, 0, 0, 1, 1, 10, 10, 0, 1, K_GroupRect{});
  auto* child = new K_TownObject(30, 1, 1, 1, 1, 10, 10, 0, 1, K_GroupRect{});
  parent.AddChild(child);
  parent.StartConstruction(nullptr, false);
  EXPECT_EQ(child->GetAlpha(), 0);
  EXPECT_FALSE(parent.IsShown());
  for (int i = 0; i < 3; ++i) parent.UpdateDraw(1.0f);
  EXPECT_TRUE(parent.IsShown());
  delete child;  // the tree does not own
}

}  // namespace
