// The upgrade cost hint: the rows it builds from a cost table of its own, their colours and
// layout, opening, lingering and rolling up, its row effects, and paying.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/k_effect_ids.h"
#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_particle_list.h"
#include "engine/k_resource_manager.h"
#include "engine/k_user_profile.h"
#include "platform/pyro_format.h"
#include "screens/k_hint_town.h"
#include "support/draw_frames.h"
#include "support/engine_globals.h"
#include "support/test_env.h"
#include "town/k_town.h"

namespace {

class HintTownTest : public EngineGlobalsTest {
 protected:
  void SetUp() override {
    EngineGlobalsTest::SetUp();
    folder = MakeTempDir("hint_town");
    WriteFile(folder / "upgrades.txt",
              "0 3 9 100\n"
              "\n"
              "0 1 1 1 2 1 8 2 9 5\n"
              "9 10\n"
              "0 2 0 2\n");
    GetTown()->LoadUpgrades((folder / "upgrades.txt").string());
    g_profileRecord = K_UserProfile();
    g_profileRecord.bankedBirds[0] = 3;
    g_profileRecord.bankedBirds[1] = 1;
    g_profileRecord.bankedBirds[2] = 1;
    g_profileRecord.bankedBirds[8] = 2;
    g_profileRecord.totalScore = 100;
    g_profile = &g_profileRecord;
    hint = new K_HintTown();
  }
  void TearDown() override {
    delete hint;
    g_profile = nullptr;
    ReleaseTown();
    std::filesystem::remove_all(folder);
    EngineGlobalsTest::TearDown();
  }
  void Frames(int n) {
    ASSERT_TRUE(DrawFrames(hge, n, [this] { hint->Render(); }));
  }
  int Until(int limit, const std::function<bool()>& done) {
    return DrawFramesUntil(
        hge, limit, [this] { hint->Render(); }, done);
  }
  void Open(int index) {
    hint->SetIndex(index);
    hint->Show();
    ASSERT_GT(Until(120, [&] { return hint->GetUnroll() >= K_HintTown::kFullUnroll; }), 0);
    Frames(1);  // the counters and their effects come with the first fully open frame
  }

  std::filesystem::path folder;
  K_HintTown* hint = nullptr;
};

TEST_F(HintTownTest, RowsColoursAndLayoutFollowTheCostRow) {
  struct Case {
    int index, bought;
    bool affordable;
    int birdRows, otherRows;
    float firstBirdX, firstOtherX;  // from the board's left edge
    uint32_t firstColour;
  } cases[] = {
      {0, 0, true, 1, 1, 180 + 30, 170 + 30, K_HintTown::kCovered},
      {1, 1, true, 0, 0, 0, 0, 0},  // an empty row is free
      {2, 2, true, 3, 2, 100 + 30, 100 + 30, K_HintTown::kCovered},
      {2, 0, true, 3, 2, 100 + 30, 100 + 30, K_HintTown::kShort},  // not the next one: red
      {3, 3, true, 0, 1, 0, 170 + 30, K_HintTown::kCovered},
      {4, 4, false, 2, 0, 180 + 30, 0, K_HintTown::kShort},  // 2 + 2 of colour 1 from 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " with " + std::to_string(c.bought) + " bought");
    g_profileRecord.upgradesBought = c.bought;
    hint->Close();
    Open(c.index);
    EXPECT_EQ(hint->IsAffordable(), c.affordable);
    EXPECT_EQ(hint->BirdRows(), c.birdRows);
    EXPECT_EQ(hint->OtherRows(), c.otherRows);
    const float bx = hint->Board().GetX();
    EXPECT_FLOAT_EQ(bx, (800 - 1.1f * 512) / 2);
    if (c.birdRows > 0) {
      EXPECT_FLOAT_EQ(hint->BirdCounter(0).GetX(), bx + c.firstBirdX);
      EXPECT_FLOAT_EQ(hint->BirdCounter(0).GetY(), 50 + 220);
      EXPECT_EQ(hint->BirdCounter(0).GetColor(), c.firstColour);
      for (int i = 1; i < c.birdRows; ++i)
        EXPECT_EQ(hint->BirdCounter(i).GetColor(), hint->BirdCounter(0).GetColor());
    }
    if (c.otherRows > 0) {
      EXPECT_FLOAT_EQ(hint->OtherCounter(0).GetX(), bx + c.firstOtherX);
      EXPECT_FLOAT_EQ(hint->OtherCounter(0).GetY(), 50 + 310);
    }
    if (c.birdRows >= 3) {  // two per column
      EXPECT_FLOAT_EQ(hint->BirdCounter(1).GetY() - hint->BirdCounter(0).GetY(), 40);
      EXPECT_FLOAT_EQ(hint->BirdCounter(2).GetX() - hint->BirdCounter(0).GetX(), 155);
    }
    EXPECT_EQ(hint->RowEffectCount(), size_t(c.birdRows + c.otherRows));
  }
}

TEST_F(HintTownTest, TheSameUpgradeAgainKeepsItsRowsUntilTheHintHasRolledUp) {
  Open(2);
  ASSERT_EQ(hint->RowEffectCount(), 5u);
  Frames(61);  // the row effects last a second
  EXPECT_EQ(hint->RowEffectCount(), 0u);
  hint->Hide();
  hint->Show();  // pointed at again while lingering: nothing is rebuilt or replayed
  Frames(5);
  EXPECT_EQ(hint->RowEffectCount(), 0u);
  EXPECT_EQ(hint->GetCachedIndex(), 2);

  // Hidden: a second's linger, then it rolls up (3 per second) and fades out.
  hint->Hide();
  EXPECT_EQ(hint->GetCloseDelay(), 1);
  EXPECT_NEAR(Until(70, [&] { return hint->GetCloseDelay() <= 0; }), 60, 1);
  EXPECT_EQ(hint->GetUnroll(), K_HintTown::kFullUnroll);
  ASSERT_GT(Until(200, [&] { return !hint->IsDrawn(); }), 0);
  EXPECT_EQ(hint->GetCachedIndex(), -1);
  Open(2);
  EXPECT_EQ(hint->RowEffectCount(), 5u);

  // Close skips the linger.
  hint->Close();
  EXPECT_EQ(hint->GetCloseDelay(), 0);
  Frames(1);
  EXPECT_LT(hint->GetUnroll(), K_HintTown::kFullUnroll);
}

// The row effects live in the hint's effect list: when a new upgrade clears that list, the
// hint forgets them too, so it never stops an emitter that has gone back to the pool and
// now belongs to someone else.
TEST_F(HintTownTest, ClearingTheEffectsAlsoForgetsTheRowEffects) {
  Open(2);
  ASSERT_EQ(hint->RowEffectCount(), 5u);
  hint->SetIndex(0);
  hint->Show();
  EXPECT_EQ(hint->Effects().Size(), 0u);
  EXPECT_EQ(hint->RowEffectCount(), 0u);

  // Someone else now holds the pooled emitters; the hint's next second leaves them running.
  K_ParticleList other;
  std::vector<K_Emitter*> theirs;
  for (int i = 0; i < 5; ++i) theirs.push_back(other.Spawn(FX_B8, 0));
  Frames(70);
  for (K_Emitter* e : theirs) {
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->stopping);
  }
}

TEST_F(HintTownTest, PayingTakesTheNextRowAndNeverGoesBelowZero) {
  g_profileRecord.upgradesBought = 2;
  g_profileRecord.bankedBirds[1] = 0;
  hint->PayCost();
  EXPECT_EQ(g_profileRecord.bankedBirds[0], 2);
  EXPECT_EQ(g_profileRecord.bankedBirds[1], 0);  // had none, asked 1
  EXPECT_EQ(g_profileRecord.bankedBirds[2], 0);
  EXPECT_EQ(g_profileRecord.bankedBirds[8], 0);
  EXPECT_EQ(g_profileRecord.totalScore, 95);
  g_profileRecord.upgradesBought = 35;  // no row: nothing taken
  hint->PayCost();
  EXPECT_EQ(g_profileRecord.totalScore, 95);
  g_profile = nullptr;  // no player: nothing either
  g_profileRecord.upgradesBought = 3;
  hint->PayCost();
  EXPECT_EQ(g_profileRecord.totalScore, 95);
}

// The row effects burst over the light parchment: every particle the baked effect can draw
// (its tint times its colour ramp, alpha-blended) must be light, or the counters get dark
// blotches. An additive effect only ever lightens.
TEST(HintTownEffect, TheRowEffectDrawsNoDarkParticles) {
  const std::string path = std::string("source/objs/") + EffectFileName(FX_B8);
  std::ifstream in(path);
  if (!in) GTEST_SKIP() << "no baked " << path;
  std::stringstream text;
  text << in.rdbuf();
  PyroParticles::PyroEmitterDesc desc;
  std::vector<std::string> problems;
  ASSERT_TRUE(PyroParticles::ParsePyro(text.str(), &desc, &problems));
  EXPECT_TRUE(problems.empty());
  if (desc.additive) return;
  std::vector<DWORD> tints = desc.tints;
  if (tints.empty()) tints.push_back(0xFFFFFF);
  std::vector<DWORD> ramp;
  for (const auto& key : desc.colours) ramp.push_back(key.rgb);
  if (ramp.empty()) ramp.push_back(0xFFFFFF);
  const auto channel = [](DWORD rgb, int shift) { return float((rgb >> shift) & 0xFF) / 255; };
  for (DWORD tint : tints)
    for (DWORD colour : ramp) {
      const float r = channel(tint, 16) * channel(colour, 16);
      const float g = channel(tint, 8) * channel(colour, 8);
      const float b = channel(tint, 0) * channel(colour, 0);
      EXPECT_GE(0.299f * r + 0.587f * g + 0.114f * b, 0.5f) << std::hex << tint << " x " << colour;
    }
}

}  // namespace
