// The launcher: rolling after the mouse, loading and swapping colours, shots and their
// cooldown, the cannonball and the aim beam, all on a headless engine with a fixed delta.
#include <gtest/gtest.h>

#include <functional>

#include "engine/k_animation_table.h"
#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_int_grid.h"
#include "game/k_chain_bird.h"
#include "game/k_object_pools.h"
#include "game/k_launcher.h"
#include "support/resource_fixture.h"

namespace {

std::function<void()> g_frameBody;

bool LauncherFrame() {
  if (g_hge->Gfx_BeginScene()) {
    g_hge->Gfx_Clear(0);
    if (g_frameBody) g_frameBody();
    g_hge->Gfx_EndScene();
  }
  return false;
}

class LauncherTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    // No effect files here: every effect is a pool over an empty effect, so spawns succeed.
    LoadParticles();
    if (g_animations.empty()) AddSharedAnimations();
    launcher = new K_Launcher();
    launcher->SetY(560);
    launcher->SetX(400);
    hge->System_SetState(HGE_FRAMEFUNC, &LauncherFrame);
    g_frameBody = [this] { launcher->Render(); };
  }
  void TearDown() override {
    g_frameBody = nullptr;
    delete launcher;
    FreeObjectPools();
    ReleaseParticles();
    ResourceTest::TearDown();
  }
  void Frames(int n) { ASSERT_TRUE(hge->System_RunFrames(n)); }

  K_Launcher* launcher = nullptr;
};

TEST_F(LauncherTest, RollsToTheMouseInATenthOfASecond) {
  launcher->MoveTo(600, 560);
  EXPECT_EQ(launcher->GetBodyStep(), 1);  // the wheel turns the way it rolls
  Frames(3);
  EXPECT_NEAR(launcher->GetX(), 500, 0.5f);
  Frames(3);
  EXPECT_FLOAT_EQ(launcher->GetX(), 600);
  EXPECT_FLOAT_EQ(launcher->GetRollProgress(), 1);

  // The same target again restarts nothing.
  launcher->MoveTo(600, 560);
  EXPECT_FLOAT_EQ(launcher->GetRollProgress(), 1);

  // Only a different y: a roll with the wheel stepping backwards.
  launcher->MoveTo(600, 500);
  EXPECT_EQ(launcher->GetBodyStep(), -1);
  Frames(6);
  EXPECT_FLOAT_EQ(launcher->GetY(), 500);
  EXPECT_FLOAT_EQ(launcher->GetX(), 600);
}

TEST_F(LauncherTest, ShortFramesCountAsOneHundredthForRolling) {
  hge->System_SetFixedDelta(0.002f);
  launcher->MoveTo(500, 560);
  Frames(1);
  EXPECT_NEAR(launcher->GetRollProgress(), 0.1f, 1e-5f);
  EXPECT_NEAR(launcher->GetX(), 410, 1e-3f);
}

TEST_F(LauncherTest, StandingWheelDoesNotTurnButARollingOneDoes) {
  const int frame = launcher->GetBodyFrame();
  Frames(10);
  EXPECT_EQ(launcher->GetBodyFrame(), frame);
  launcher->MoveTo(800, 560);
  Frames(2);
  EXPECT_NE(launcher->GetBodyFrame(), frame);
}

TEST_F(LauncherTest, LoadsSwapsAndRecolours) {
  EXPECT_EQ(launcher->GetLoadedColour(), -1);
  launcher->LoadBird(2);
  launcher->SetNextColour(5);
  EXPECT_EQ(launcher->GetLoadedColour(), 2);
  EXPECT_EQ(launcher->GetNextColour(), 5);
  EXPECT_FLOAT_EQ(launcher->GetNextIcon().GetTextureRectX(), 150);
  EXPECT_FLOAT_EQ(launcher->GetNextIcon().GetTextureRectY(), 700);

  launcher->SwapColours();
  EXPECT_EQ(launcher->GetLoadedColour(), 5);
  EXPECT_EQ(launcher->GetNextColour(), 2);
  EXPECT_FLOAT_EQ(launcher->GetNextIcon().GetTextureRectX(), 60);

  // A loaded bird is reused by the next load.
  K_ChainBird* held = launcher->GetLoadedBird();
  launcher->LoadBird(7);
  EXPECT_EQ(launcher->GetLoadedBird(), held);
  EXPECT_EQ(launcher->GetLoadedColour(), 7);

  launcher->RecolourLoaded(3);
  EXPECT_EQ(launcher->GetLoadedColour(), 3);
  EXPECT_EQ(launcher->GetNextColour(), 3);
}

TEST_F(LauncherTest, CannonballKeepsItsColourThroughSwapAndRecolour) {
  launcher->LoadBird(1);
  launcher->SetNextColour(4);
  launcher->LoadCannonball();
  ASSERT_EQ(launcher->GetLoadedBird()->GetFrame(), K_Launcher::kCannonballFrame);
  ASSERT_NE(launcher->GetLoadedBird()->effect, nullptr);
  EXPECT_EQ(launcher->GetLoadedBird()->effect->active, 0);  // drawn with the bird

  launcher->SwapColours();
  EXPECT_EQ(launcher->GetLoadedColour(), 1);
  EXPECT_EQ(launcher->GetNextColour(), 4);

  launcher->RecolourLoaded(6);
  EXPECT_EQ(launcher->GetLoadedColour(), 1);
  EXPECT_EQ(launcher->GetNextColour(), 6);
  EXPECT_EQ(launcher->GetLoadedBird()->GetFrame(), K_Launcher::kCannonballFrame);
}

TEST_F(LauncherTest, CannonballAskedForWithoutABirdComesWithTheNextLoad) {
  launcher->LoadCannonball();
  EXPECT_TRUE(launcher->IsGlowPending());
  launcher->LoadBird(3);
  EXPECT_FALSE(launcher->IsGlowPending());
  EXPECT_EQ(launcher->GetLoadedBird()->GetFrame(), K_Launcher::kCannonballFrame);
  EXPECT_NE(launcher->GetLoadedBird()->effect, nullptr);

  // Pausing drops a pending request.
  K_ChainBird* shot = launcher->Shoot();
  ReturnBird(shot);
  launcher->LoadCannonball();
  launcher->SetPaused(true);
  launcher->LoadBird(3);
  EXPECT_NE(launcher->GetLoadedBird()->GetFrame(), K_Launcher::kCannonballFrame);
}

TEST_F(LauncherTest, ShotsLeaveAtTheirSpeedsWithAHalfSecondCooldown) {
  // Without a bird there is nothing to fire, and nothing starts.
  EXPECT_EQ(launcher->Shoot(), nullptr);
  EXPECT_FALSE(launcher->IsFlashPlaying());
  EXPECT_LE(launcher->GetCooldown(), 0);

  launcher->ShowAimBeam(false);
  launcher->LoadBird(2);
  K_ChainBird* shot = launcher->Shoot();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(launcher->GetLoadedBird(), nullptr);
  EXPECT_EQ(shot->flightSpeed, 600);
  EXPECT_EQ(shot->GetAnimationId(), 8);
  EXPECT_TRUE(launcher->IsFlashPlaying());
  ReturnBird(shot);

  launcher->LoadBird(2);
  EXPECT_EQ(launcher->Shoot(), nullptr);  // within 0.5 s
  Frames(18);  // nine flash frames, one every second frame at 60 per second
  EXPECT_FALSE(launcher->IsFlashPlaying());
  EXPECT_EQ(launcher->Shoot(), nullptr);
  Frames(13);
  launcher->ShowAimBeam(true);
  shot = launcher->Shoot();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->flightSpeed, 1500);  // the beam makes shots faster
  ReturnBird(shot);

  Frames(31);
  launcher->LoadBird(4);
  launcher->LoadCannonball();
  shot = launcher->Shoot();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->flightSpeed, 700);
  EXPECT_EQ(shot->GetFrame(), K_Launcher::kCannonballFrame);
  EXPECT_EQ(shot->effect, nullptr);  // the glow stays behind and fades on the launcher's list
  ReturnBird(shot);
}

TEST_F(LauncherTest, KindsOutsideTheEightColoursShowNoIconAndAWhiteBeam) {
  launcher->ShowAimBeam(true);
  launcher->LoadBird(2);
  launcher->SetNextColour(3);
  Frames(1);
  EXPECT_TRUE(launcher->IsNextIconShown());
  EXPECT_EQ(launcher->GetBeamColour(), GetBirdColour(1));

  launcher->SetNextColour(66);
  EXPECT_FALSE(launcher->IsNextIconShown());
  launcher->LoadBird(66);
  Frames(1);
  EXPECT_EQ(launcher->GetBeamColour(), 0xFFFFFFFFu);
}

TEST_F(LauncherTest, NoKindBelowOneIsEverLoaded) {
  EXPECT_EQ(launcher->GetLoadedColour(), -1);
  launcher->LoadBird(-1);
  launcher->LoadBird(0);
  EXPECT_EQ(launcher->GetLoadedBird(), nullptr);
  EXPECT_EQ(launcher->Shoot(), nullptr);
  launcher->LoadBird(4);
  launcher->LoadBird(-1);
  EXPECT_EQ(launcher->GetLoadedColour(), 4);
}

TEST_F(LauncherTest, BeamNeverGetsANegativeHeight) {
  launcher->ShowAimBeam(true);
  launcher->SetBeamTop(100);
  Frames(1);
  EXPECT_FLOAT_EQ(launcher->GetAimBeam().GetHeight(), 450);
  EXPECT_FLOAT_EQ(launcher->GetAimBeam().GetScaledWidth(), 40);
  launcher->SetBeamTop(580);
  Frames(1);
  EXPECT_FLOAT_EQ(launcher->GetAimBeam().GetHeight(), 0);
}

TEST_F(LauncherTest, BeamBlinksInItsLastSecondsAndFadesBeforeSwitchingOff) {
  // A fresh launcher has the beam flag set with no time left: it fades out at once.
  EXPECT_TRUE(launcher->IsAimBeamOn());
  Frames(40);
  EXPECT_FALSE(launcher->IsAimBeamOn());

  // Switched on while paused, it keeps its 20 s until unpaused.
  launcher->SetPaused(true);
  launcher->ShowAimBeam(true);
  Frames(60);
  EXPECT_FLOAT_EQ(launcher->GetBeamTime(), 20);
  EXPECT_FLOAT_EQ(launcher->GetAimBeam().GetAlpha(), 255);
  launcher->SetPaused(false);

  launcher->RestoreBeamTime(5.5f);
  Frames(30);
  EXPECT_FLOAT_EQ(launcher->GetAimBeam().GetAlpha(), 255);  // still steady
  Frames(30);                                               // 4.5 s left: blinking
  EXPECT_LT(launcher->GetAimBeam().GetAlpha(), 255);
  EXPECT_TRUE(launcher->IsAimBeamOn());

  // Time up at full alpha: it fades at 500 per second before it switches off.
  launcher->RestoreBeamTime(0.001f);
  launcher->ShowAimBeam(true);
  launcher->RestoreBeamTime(0.001f);
  Frames(1);
  EXPECT_TRUE(launcher->IsAimBeamOn());
  Frames(29);
  EXPECT_TRUE(launcher->IsAimBeamOn());
  Frames(2);
  EXPECT_FALSE(launcher->IsAimBeamOn());
}

}  // namespace

namespace {

// The beam stops under the lowest blocked cell of the launcher's column; the column and the
// starting row are clamped into the grid.
TEST(BeamTopGrid, FindsTheLowestBlockedCellOfAColumn) {
  K_IntGrid grid;
  grid.Allocate(80, 60);
  grid.Set(20, 5, 2);
  grid.Set(20, 12, 2);
  grid.Set(20, 40, 3);  // hidden, not blocked
  grid.Set(79, 59, 2);
  struct Case {
    int column, from, row;
  } cases[] = {{20, 0, 12}, {20, 13, -1}, {20, 6, 12}, {21, 0, -1},
               {500, 0, 59}, {-3, 0, -1}, {79, 100, 59}, {20, -7, 12}};
  for (const Case& c : cases) {
    EXPECT_EQ(grid.FindLowestBlocked(c.column, c.from), c.row)
        << "column " << c.column << " from " << c.from;
  }
  K_IntGrid empty;
  EXPECT_EQ(empty.FindLowestBlocked(0, 0), -1);
}

}  // namespace
