// The town at a fixed frame delta: which groups a player's count shows, replaced buildings,
// the build queue and the builder flock from a purchase to its salute, builds that bad map
// data would lock, the hall's stages and the town's effects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_user_profile.h"
#include "game/k_object_pools.h"
#include "support/draw_frames.h"
#include "support/engine_globals.h"
#include "support/test_env.h"
#include "support/town_map_bytes.h"
#include "town/k_builder_flock.h"
#include "town/k_firework_sound.h"
#include "town/k_town.h"
#include "town/k_town_hall.h"

namespace {

constexpr int kFps = 60;

// A building of group g the size of its construction footprint.
TownRecordFields Building(int id, int group, double height = 100) {
  return {double(id), -1, 3, double(group), 1, 1, 100, height, 0, 1, 50.0 * id, 300};
}

class TownTest : public EngineGlobalsTest {
 protected:
  void SetUp() override {
    EngineGlobalsTest::SetUp();
    if (g_animations.empty()) AddSharedAnimations();
    g_profile = &profile;
    hge->System_SetState(HGE_FRAMEFUNC, &DrawTownFrame);
    town = GetTown();
  }
  void TearDown() override {
    ReleaseTown();
    g_profile = nullptr;
    EngineGlobalsTest::TearDown();
  }
  void Load(const std::vector<TownRecordFields>& records) {
    const std::string bytes = TownMapBytes(records);
    town->ParseMap(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  void Buy(int count) {
    profile.upgradesBought = count;
    town->SetUpgradeCount(count);
  }
  void Seconds(float s) { ASSERT_TRUE(hge->System_RunFrames(static_cast<int>(s * kFps + 0.5f))); }
  // Frames until the condition holds, at most `limit` seconds; the seconds it took, or -1.
  float Until(const std::function<bool()>& done, float limit) {
    for (int f = 0; f <= limit * kFps; ++f) {
      if (done()) return static_cast<float>(f) / kFps;
      if (!hge->System_RunFrames(1)) return -1;
    }
    return -1;
  }
  bool Shown(int group) const {
    for (const K_TownObject* o : town->Group(group))
      if (!o->shown) return false;
    return !town->Group(group).empty();
  }

  K_UserProfile profile;
  K_Town* town = nullptr;
};

TEST_F(TownTest, QueueBuildTakesOnlyGroupNumbers) {
  for (int n : {-1, 36, 99}) town->QueueBuild(n);
  EXPECT_EQ(town->QueuedBuilds(), 0u);
  for (int n : {0, 35}) town->QueueBuild(n);
  EXPECT_EQ(town->QueuedBuilds(), 2u);
}

TEST_F(TownTest, APlayersCountShowsTheGroupsBoughtAndTheHallsStage) {
  std::vector<TownRecordFields> map;
  for (int g = 0; g <= 35; ++g) map.push_back(Building(g, g));
  Load(map);
  struct Case {
    int bought, stage;
  };
  for (const Case& c : {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{12, 2}, Case{34, 6}, Case{35, 7}}) {
    Buy(c.bought);
    for (int g = 0; g <= 35; ++g) EXPECT_EQ(town->Group(g)[0]->shown, g <= c.bought) << c.bought << " " << g;
    EXPECT_EQ(town->GetHallStage(), c.stage) << c.bought;
    EXPECT_EQ(town->Hall().IsComplete(), c.stage == 7);
  }
  // Counts no profile can hold change nothing.
  town->SetUpgradeCount(36);
  town->SetUpgradeCount(-1);
  EXPECT_TRUE(Shown(35));
  EXPECT_EQ(town->GetHallStage(), 7);
}

TEST_F(TownTest, ReplacedBuildingsGoBeforeTheNextFrameIsDrawn) {
  std::vector<TownRecordFields> map;
  for (int g = 0; g <= 35; ++g) map.push_back(Building(g, g));
  Load(map);
  Buy(30);
  for (int g : {1, 4, 20, 25}) EXPECT_TRUE(Shown(g));
  Seconds(1.0f / kFps);
  for (int g : {1, 4, 20, 25}) EXPECT_FALSE(Shown(g)) << g;
  for (int g : {26, 27, 29, 30, 2, 3}) EXPECT_TRUE(Shown(g)) << g;
  // One replacement not bought yet keeps the old building.
  Buy(28);
  Seconds(1.0f / kFps);
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(Shown(4));
  EXPECT_TRUE(Shown(20));
  EXPECT_TRUE(Shown(25));
}

TEST_F(TownTest, ABoughtUpgradeIsBuiltFromTheFlightInToTheSalute) {
  // Upgrade 1 rises from nothing: its building is as tall as its footprint's start height.
  const float start = town->GroupRect(1).startHeight;
  Load({Building(0, 0), Building(1, 1, start), Building(2, 2)});
  Buy(0);
  g_fireworkSound = SND_FIREWORK3;
  profile.upgradesBought = 2;
  town->QueueBuild(1);
  town->QueueBuild(2);
  K_BuilderFlock& flock = town->Flock();
  K_TownObject* target = town->Group(1)[0];
  Seconds(1.0f / kFps);
  EXPECT_EQ(flock.GetUpgrade(), 1);
  EXPECT_EQ(flock.GetTarget(), target);
  EXPECT_FLOAT_EQ(flock.GetX(), town->BuildSiteX(1));
  EXPECT_EQ(town->QueuedBuilds(), 1u);
  EXPECT_FALSE(town->IsFlockIdle());

  // The birds arrive at 2.2 s and work; at 4 s the building starts to rise and is shown.
  EXPECT_NEAR(Until([&] { return flock.GetState() == 2; }, 5), 2.2f, 0.05f);
  EXPECT_FALSE(target->shown);
  EXPECT_NEAR(Until([&] { return !flock.IsActive(); }, 5) + 2.2f, 4.0f, 0.05f);
  EXPECT_TRUE(target->shown);
  EXPECT_LT(target->GetGrowth(), 0.05f);
  const size_t dust = static_cast<size_t>((town->GroupRect(1).dustWidth + 15) / 16);
  EXPECT_EQ(target->DustCount(), dust);

  // It takes 5 s to rise; the next build waits for the whole crew, salutes included.
  EXPECT_NEAR(Until([&] { return target->IsShown(); }, 6), 5.0f, 0.1f);
  EXPECT_EQ(target->DustCount(), 0u);
  EXPECT_EQ(flock.GetUpgrade(), 1);
  EXPECT_EQ(town->QueuedBuilds(), 1u);
  EXPECT_NEAR(Until([&] { return flock.GetState() == 4; }, 3), 2.0f, 0.1f);
  Seconds(1.0f / kFps);
  EXPECT_EQ(flock.GetSaluteCount(), 1);  // the flock's first burst comes at once
  EXPECT_NEAR(Until([&] { return town->IsFlockIdle(); }, 2), 0.8f, 0.05f);
  EXPECT_EQ(g_fireworkSound, SND_FIREWORK);  // 11, 12, then back to the first
  Seconds(1.0f / kFps);
  EXPECT_EQ(flock.GetUpgrade(), 2);
  EXPECT_EQ(town->QueuedBuilds(), 0u);
}

TEST_F(TownTest, BadMapDataNeverLocksTheTown) {
  struct Case {
    const char* what;
    std::vector<TownRecordFields> map;
    int group;
    float notBefore, finishedBy;
  };
  const Case cases[] = {
      {"the group's first object hangs under a shown root",
       {Building(0, 0), {1, 0, 3, 3, 1, 1, 50, 50, 0, 1, 0, 0}}, 3, 8, 14},
      {"an empty group", {Building(0, 0)}, 4, 5, 8},
      {"the target hangs under a root never shown",
       {Building(0, 0), Building(6, 6), {1, 6, 3, 5, 1, 1, 50, 50, 0, 1, 0, 0}}, 5, 70, 84},
      {"the target is outside the tree", {Building(0, 0), {1, 77, 3, 5, 1, 1, 50, 50, 0, 1, 0, 0}}, 5, 70, 84},
      {"a fade-in upgrade", {Building(0, 0), Building(1, 31), Building(2, 31)}, 31, 8, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReleaseTown();
    town = GetTown();
    Load(c.map);
    Buy(c.group - 1);
    profile.upgradesBought = c.group;
    town->QueueBuild(c.group);
    town->QueueBuild(0);  // waits behind it
    const float took = Until([&] { return town->IsFlockIdle() && town->QueuedBuilds() == 0; }, 90);
    EXPECT_GT(took, c.notBefore);
    EXPECT_LT(took, c.finishedBy);
    for (const K_TownObject* o : town->Group(c.group)) EXPECT_TRUE(o->IsShown()) << o->id;
  }
}

TEST_F(TownTest, AMapReadAgainDuringABuildLetsTheFlockFinish) {
  Load({Building(0, 0), Building(1, 1)});
  Buy(0);
  profile.upgradesBought = 1;
  town->QueueBuild(1);
  Seconds(3);
  Load({Building(0, 0), Building(1, 1)});  // the old building is gone
  EXPECT_EQ(town->Flock().GetTarget(), nullptr);
  EXPECT_GT(Until([&] { return town->IsFlockIdle(); }, 10), 0);
}

TEST_F(TownTest, AFadeInUpgradeStartsInvisibleAndFadesInWhole) {
  Load({Building(0, 0), Building(1, 31), Building(2, 31)});
  Buy(30);
  profile.upgradesBought = 31;
  town->QueueBuild(31);
  Seconds(1.0f / kFps);
  for (const K_TownObject* o : town->Group(31)) EXPECT_EQ(o->GetAlpha(), 0);
  Seconds(4.5f);
  for (const K_TownObject* o : town->Group(31)) {
    EXPECT_TRUE(o->shown);
    EXPECT_NEAR(o->GetAlpha(), 35, 4);  // 70 a second since 4 s
    EXPECT_FLOAT_EQ(o->GetGrowth(), 1);
  }
}

TEST_F(TownTest, TheHallsFlockBuildsEachNewLook) {
  // A hall shown at its stage has its flock stay away: it never flew in.
  Buy(12);
  Seconds(0.5f);
  EXPECT_EQ(town->Hall().Flock().GetState(), 0);
  EXPECT_TRUE(town->IsHallIdle());
  // No map at all: the hall still runs, so the town window's wait for it ends.
  Buy(4);
  EXPECT_EQ(town->GetHallStage(), 0);
  EXPECT_TRUE(town->IsHallIdle());
  profile.upgradesBought = 5;
  town->UpdateHallStage();
  EXPECT_EQ(town->GetHallStage(), 1);
  EXPECT_FALSE(town->IsHallIdle());
  const K_ObjectEx& sheet = town->Hall().Sheet();
  Seconds(4.9f);
  EXPECT_EQ(sheet.GetAlpha(), 0);
  EXPECT_EQ(sheet.GetFrame(), 0);
  Seconds(0.6f);
  EXPECT_GT(sheet.GetAlpha(), 0);  // the first look fades in from 5 s
  const float idle = Until([&] { return town->IsHallIdle(); }, 10);
  EXPECT_GT(idle, 2);
  EXPECT_GE(sheet.GetAlpha(), 255);
  // The same stage again starts nothing.
  town->UpdateHallStage();
  EXPECT_TRUE(town->IsHallIdle());

  // The second look replaces the first once the change's 5 s are over.
  profile.upgradesBought = 10;
  town->UpdateHallStage();
  Seconds(4.9f);
  EXPECT_EQ(sheet.GetFrame(), 0);
  EXPECT_GT(Until([&] { return town->IsHallIdle(); }, 10), 0);
  EXPECT_EQ(sheet.GetFrame(), 1);
  EXPECT_FALSE(town->Hall().IsComplete());
  // The progress bar follows the player's count at once.
  profile.upgradesBought = 14;
  Seconds(1.0f / kFps);
  EXPECT_FLOAT_EQ(town->Hall().Bar().GetScaleX(), 14.0f / 35.0f);
}

TEST_F(TownTest, ClearingTheEffectsLetsGoOfTheDust) {
  const float start = town->GroupRect(1).startHeight;
  Load({Building(0, 0), Building(1, 1, start)});
  Buy(0);
  profile.upgradesBought = 1;
  town->QueueBuild(1);
  Seconds(4.2f);
  K_TownObject* target = town->Group(1)[0];
  ASSERT_GT(target->DustCount(), 0u);
  ASSERT_GT(town->Particles().KeptCount(), 0u);
  town->ClearParticles();
  EXPECT_EQ(target->DustCount(), 0u);
  EXPECT_EQ(town->Particles().KeptCount(), 0u);
  EXPECT_EQ(town->Particles().List().Size(), 0u);
  // The build goes on to its end without the effects.
  EXPECT_GT(Until([&] { return town->IsFlockIdle(); }, 12), 0);
  EXPECT_TRUE(target->IsShown());
}

TEST_F(TownTest, AKeptEffectIsReachedOnlyWhileItRuns) {
  K_TownParticles& particles = town->Particles();
  K_Emitter* e = particles.Add(FX_BUILDING, 0.5f, 10, 10);
  ASSERT_NE(e, nullptr);
  const K_TownEffectTicket ticket = particles.TicketOf(e);
  EXPECT_EQ(particles.Find(ticket), e);
  particles.Update(0.6f);
  EXPECT_EQ(particles.Find(ticket), nullptr);  // stopped: fading out, no longer the owner's
  particles.Clear();
  // The same emitter handed out again is another effect.
  K_Emitter* again = particles.Add(FX_BUILDING, 5, 10, 10);
  EXPECT_EQ(particles.Find(ticket), nullptr);
  EXPECT_EQ(particles.Find(particles.TicketOf(again)), again);
  EXPECT_EQ(particles.Add(-1, 5, 0, 0), nullptr);
}

}  // namespace
