// The town's ambient birds: a click scares the birds near it, two that meet drop a coin for
// the current player, and the coin falls, fades and goes back to the pool.
#include <gtest/gtest.h>

#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_resource_manager.h"
#include "engine/k_user_profile.h"
#include "game/k_chain_bird.h"
#include "game/k_object_pools.h"
#include "support/engine_globals.h"
#include "support/test_env.h"
#include "town/k_ambient_birds.h"
#include "town/k_town.h"

namespace {

class AmbientBirdsTest : public EngineGlobalsTest {
 protected:
  void SetUp() override {
    EngineGlobalsTest::SetUp();
    if (g_animations.empty()) AddSharedAnimations();
    PreallocateBirds(10);
    birds = new K_AmbientBirds;
    // Every bird parked far from the others, in the sky, standing still.
    for (int i = 0; i < K_AmbientBirds::kBirdCount; ++i) Place(i, 60.0f + 110.0f * i, 60);
  }
  void TearDown() override {
    delete birds;
    g_profile = nullptr;
    EngineGlobalsTest::TearDown();
  }
  void Place(int i, float x, float y) {
    K_AmbientBirds::Bird& b = birds->GetBird(i);
    b.sprite->X() = x;
    b.sprite->Y() = y;
    b.speed = 0;
    b.pauseTimer = 0;
    b.flying = 1;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) birds->UpdateDraw(1.0f / 60);
  }
  K_AmbientBirds::Bird& Bird(int i) { return birds->GetBird(i); }

  K_AmbientBirds* birds = nullptr;
};

TEST_F(AmbientBirdsTest, AClickScaresOnlyTheBirdsNearIt) {
  const float x = Bird(2).sprite->X(), y = Bird(2).sprite->Y();
  birds->Flee(x + 5, y + 3, true);
  EXPECT_EQ(Bird(2).flying, -1);
  EXPECT_EQ(Bird(2).fleeX, -1);
  EXPECT_EQ(Bird(2).fleeY, -1);
  for (int i : {0, 1, 3, 4, 5, 6}) EXPECT_GT(Bird(i).flying, 0) << i;
  EXPECT_EQ(birds->FleeEffectCount(), 1u);
  // It flies away from the click at 80 px a second until its flee animation is over.
  Frames(6);
  EXPECT_NEAR(Bird(2).sprite->X(), x - 8, 0.5f);
  EXPECT_NEAR(Bird(2).sprite->Y(), y - 8, 0.5f);
  for (int f = 0; f < 600 && Bird(2).flying < 0; ++f) Frames(1);
  EXPECT_GT(Bird(2).flying, 0);
  // The flee effect lives 2 s.
  Frames(130);
  EXPECT_EQ(birds->FleeEffectCount(), 0u);
  // 9 px away is too far.
  birds->Flee(Bird(4).sprite->X() + 9, Bird(4).sprite->Y(), true);
  EXPECT_GT(Bird(4).flying, 0);
}

TEST_F(AmbientBirdsTest, AClickBetweenTwoBirdsScaresBothApart) {
  Place(0, 300, 60);
  Place(1, 310, 60);
  birds->Flee(305, 62, true);
  EXPECT_EQ(Bird(0).flying, -1);
  EXPECT_EQ(Bird(1).flying, -1);
  EXPECT_EQ(Bird(0).fleeX, -1);
  EXPECT_EQ(Bird(1).fleeX, 1);
}

TEST_F(AmbientBirdsTest, ALowBirdAlwaysFleesUpwards) {
  Place(3, 500, 130);
  birds->Flee(500, 125, true);  // clicked from above
  EXPECT_EQ(Bird(3).fleeY, -1);
  Frames(6);
  EXPECT_LE(Bird(3).sprite->Y(), 120);
}

TEST_F(AmbientBirdsTest, TwoBirdsThatMeetDropACoinForTheCurrentPlayer) {
  K_UserProfile player;
  player.totalScore = 7;
  g_profile = &player;
  const size_t pool = g_birdPool.size();
  Place(0, 400, 100);
  Place(1, 410, 100);
  Frames(1);
  EXPECT_EQ(birds->CoinCount(), 1u);
  EXPECT_EQ(player.totalScore, 8);
  EXPECT_EQ(Bird(0).flying, -1);
  EXPECT_EQ(Bird(1).flying, -1);
  EXPECT_EQ(Bird(0).fleeX, -1);  // away from each other
  EXPECT_EQ(Bird(1).fleeX, 1);
  // The coin jumps, falls, fades out below y 150 and goes back to the pool.
  const K_ChainBird* coin = birds->Coins()[0];
  const float startY = const_cast<K_ChainBird*>(coin)->ScreenY();
  Frames(10);
  EXPECT_LT(const_cast<K_ChainBird*>(coin)->ScreenY(), startY);
  for (int f = 0; f < 600 && birds->CoinCount() > 0; ++f) Frames(1);
  EXPECT_EQ(birds->CoinCount(), 0u);
  EXPECT_EQ(g_birdPool.size(), pool);
  EXPECT_EQ(player.totalScore, 8);

  // Without a player the coin still falls, and nobody is paid.
  g_profile = nullptr;
  Place(4, 600, 80);
  Place(5, 605, 85);
  Frames(1);
  EXPECT_EQ(birds->CoinCount(), 1u);
  EXPECT_EQ(player.totalScore, 8);
}

TEST_F(AmbientBirdsTest, BirdsOutsideTheSkyWaitAtItsEdgeBeforeCrossing) {
  Place(6, 900, 60);
  Bird(6).direction = -1;
  Frames(1);
  EXPECT_FLOAT_EQ(Bird(6).sprite->X(), 845);
  EXPECT_EQ(Bird(6).direction, -1);
  EXPECT_GE(Bird(6).pauseTimer, 9.9f);
  EXPECT_LE(Bird(6).pauseTimer, 50);
  EXPECT_GE(Bird(6).speed, 50);
}

TEST_F(AmbientBirdsTest, TheTownPassesClicksToItsBirdsEvenWhileBuilding) {
  K_Town* town = GetTown();
  town->QueueBuild(1);
  town->Update();
  ASSERT_FALSE(town->IsFlockIdle());
  K_AmbientBirds::Bird& b = town->Birds().GetBird(0);
  b.sprite->X() = 200;
  b.sprite->Y() = 50;
  b.flying = 1;
  town->OnMouseDown(202, 52);
  EXPECT_EQ(b.flying, -1);
  ReleaseTown();
}

}  // namespace
