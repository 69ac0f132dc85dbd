// The main mode on a headless engine with a fixed 1/60-s delta: the level load and its camera,
// the start-of-level zoom-out, input, the shot's flight and exits, the screen shake, and what a
// frame draws where.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/k_animation_table.h"
#include "engine/k_app_state.h"
#include "engine/k_bezier_path.h"
#include "engine/k_effect_ids.h"
#include "engine/k_effect_table.h"
#include "engine/k_object.h"
#include "engine/k_particle_list.h"
#include "engine/k_engine.h"
#include "engine/k_path_points.h"
#include "game/k_chain_bird.h"
#include "game/k_object_pools.h"
#include "game/k_game.h"
#include "game/k_game_globals.h"
#include "game/k_launcher.h"
#include "support/level_fixture.h"
#include "support/resource_fixture.h"

namespace {

std::function<void()> g_frameBody;

bool GameFrame() {
  if (g_hge->Gfx_BeginScene()) {
    g_hge->Gfx_Clear(0);
    if (g_frameBody) g_frameBody();
    g_hge->Gfx_EndScene();
  }
  return false;
}

constexpr DWORD kBackground = 0xFF2040C0;  // blue
constexpr DWORD kRedBird = 0xFFE01010;
constexpr DWORD kLauncherColour = 0xFF10C020;  // green

class MainModeTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    LoadParticles();
    if (g_animations.empty()) AddSharedAnimations();
    // Plain one-colour sheets stand in for the art: any cell of a sheet shows its colour.
    res->LoadTexture(18, Put("bg.png", MakePng(800, 620, kBackground)).c_str(), false);
    res->LoadTexture(2, Put("bird2.png", MakePng(1000, 1000, kRedBird)).c_str(), true);
    res->LoadTexture(3, Put("bird3.png", MakePng(1000, 1000, 0xFFE0E010)).c_str(), true);
    res->LoadTexture(61, Put("obj1.png", MakePng(1000, 720, kLauncherColour)).c_str(), true);
    res->LoadTexture(62, Put("obj2.png", MakePng(1000, 1000, 0x00000000)).c_str(), true);
    game = new K_Game();
    hge->System_SetState(HGE_FRAMEFUNC, &GameFrame);
    g_frameBody = [this] { game->RunFrame(); };
  }
  void TearDown() override {
    g_frameBody = nullptr;
    delete game;
    FreeObjectPools();
    ReleaseParticles();
    ResourceTest::TearDown();
  }
  void Frames(int n) { ASSERT_TRUE(hge->System_RunFrames(n)); }

  // A level whose path runs straight along y = 200 from x 0 to 800, colours 2 and 3.
  void LoadStraightLevel(bool withColours = true) {
    LevelFixture f;
    f.Record(1, {18}).Record(4, {0, 200, 800, 200, 266, 200, 533, 200}).Record(9, {30});
    if (withColours) f.Record(6, {2}).Record(6, {3});
    game->LoadLevel(f.Write((work / "level.kelplvl").string()).c_str());
  }

  // Skips the wait, the zoom-out and the intro: the level is in play at zoom 1.
  void StartPlay() {
    game->startCountdown = -10;
    game->zoom = 1;
    game->zoomInPhase = false;
    game->cameraX = game->cameraY = 0;
    game->ApplyCamera();
    game->notInPlay = false;
    game->launcher->SetX(400);
  }

  K_ChainBird* AddChainBird(int colour, float pathPosition) {
    K_ChainBird* bird = TakeBird();
    bird->SetColour(colour);
    SetBirdAnimation(bird, 1, 1, 1);
    bird->pathPosition = pathPosition;
    // The chain runs head first: the bird goes in before the first one nearer the start.
    auto at = game->chain.begin();
    while (at != game->chain.end() && (*at)->pathPosition >= pathPosition) ++at;
    game->chain.insert(at, bird);
    return bird;
  }

  K_Game* game = nullptr;
};

TEST_F(MainModeTest, LevelLoadWaitsZoomedInThenZoomsOutInTwoThirdsOfASecond) {
  LoadStraightLevel();
  EXPECT_FLOAT_EQ(game->zoom, 3);
  EXPECT_FLOAT_EQ(game->cameraX, -800);
  EXPECT_FLOAT_EQ(game->cameraY, -1200);
  EXPECT_TRUE(game->notInPlay);
  EXPECT_EQ(game->birdsToCome, 30);
  EXPECT_GT(game->pathPoints->GetCount(), 700);
  EXPECT_NE(game->launcher->GetLoadedColour(), -1);
  EXPECT_NE(game->launcher->GetLoadedColour(), game->launcher->GetNextColour());

  // Nothing moves until the level intro has closed.
  Frames(120);
  EXPECT_FLOAT_EQ(game->zoom, 3);
  EXPECT_FLOAT_EQ(game->cameraY, -1200);

  game->BeginPlay();
  Frames(6);  // the 0.1-s countdown
  EXPECT_FLOAT_EQ(game->zoom, 3);
  Frames(20);
  EXPECT_NEAR(game->zoom, 2, 0.06f);
  EXPECT_NEAR(game->cameraX, -(800 * game->zoom - 800) / 2, 1e-3f);
  Frames(21);
  EXPECT_FLOAT_EQ(game->zoom, 1);
  EXPECT_FALSE(game->zoomInPhase);
  EXPECT_FLOAT_EQ(game->cameraX, 0);
  EXPECT_FLOAT_EQ(game->cameraY, 0);
}

TEST_F(MainModeTest, IntroSweepOpensPlayEvenWithoutItsEffect) {
  ReleaseParticles();  // no effect table at all: every spawn gives nothing
  LoadStraightLevel();
  game->BeginPlay();
  Frames(6 + 124);  // just past the countdown's -2
  EXPECT_TRUE(game->sweepActive);
  EXPECT_EQ(game->sweepEffect, nullptr);
  Frames(60);  // 800 px at 1300 px/s
  EXPECT_FALSE(game->sweepActive);
  EXPECT_FALSE(game->notInPlay);
  EXPECT_EQ(game->GetEvent().id, MSG_PLAY_STARTED);
  LoadParticles();
}

TEST_F(MainModeTest, LevelWithoutColourRecordsPlaysThreeOneTwo) {
  LoadStraightLevel(false);
  EXPECT_EQ(game->levelColours, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(g_levelColours, (std::vector<int>{8}));
  LoadStraightLevel(true);
  EXPECT_EQ(game->levelColours, (std::vector<int>{2, 3}));
  EXPECT_EQ(g_levelColours, (std::vector<int>{1, 2, 8}));
}

TEST_F(MainModeTest, MouseMovesSteerOnlyOnceTheCountdownHasRunOut) {
  LoadStraightLevel();
  game->OnMouseMove(100, 300);
  EXPECT_FLOAT_EQ(game->launcher->GetTargetX(), 400);
  game->startCountdown = -0.5f;
  game->OnMouseMove(100, 300);
  EXPECT_FLOAT_EQ(game->launcher->GetTargetX(), 100);
  EXPECT_FLOAT_EQ(game->launcher->GetTargetY(), 560);
  game->SetPaused(true);
  game->OnMouseMove(700, 300);
  EXPECT_FLOAT_EQ(game->launcher->GetTargetX(), 100);
}

TEST_F(MainModeTest, OtherButtonsSwapAlsoWhilePausedButTheLeftFiresOnlyInPlay) {
  LoadStraightLevel();
  const int loaded = game->launcher->GetLoadedColour();
  const int next = game->launcher->GetNextColour();
  game->SetPaused(true);
  game->OnMouseDown(400, 300, 2);
  EXPECT_EQ(game->launcher->GetLoadedColour(), next);
  EXPECT_EQ(game->launcher->GetNextColour(), loaded);

  game->OnMouseDown(400, 300, 1);  // paused and not in play
  EXPECT_EQ(game->shot, nullptr);
  game->SetPaused(false);
  game->OnMouseDown(400, 300, 1);  // still in the intro
  EXPECT_EQ(game->shot, nullptr);

  StartPlay();
  game->OnMouseDown(400, 300, 1);
  ASSERT_NE(game->shot, nullptr);
  EXPECT_TRUE(game->shot->inFlight);
  EXPECT_FLOAT_EQ(game->shot->x, 400);
  EXPECT_FLOAT_EQ(game->shot->y, 560);
  K_ChainBird* first = game->shot;
  game->OnMouseDown(400, 300, 1);  // one shot at a time
  EXPECT_EQ(game->shot, first);
}

TEST_F(MainModeTest, ShotFliesUpAndLeavingTheTopReloadsTheLauncher) {
  LoadStraightLevel();
  StartPlay();
  game->OnMouseDown(400, 300, 1);
  ASSERT_NE(game->shot, nullptr);
  EXPECT_EQ(game->launcher->GetLoadedColour(), -1);
  Frames(6);  // 600 px/s
  ASSERT_NE(game->shot, nullptr);
  EXPECT_NEAR(game->shot->y, 500, 0.01f);
  EXPECT_NEAR(game->shot->timer, 510, 0.01f);  // the y before this frame's move
  Frames(60);
  EXPECT_EQ(game->shot, nullptr);
  EXPECT_NE(game->launcher->GetLoadedColour(), -1);
  EXPECT_TRUE(game->dyingList.empty());
}

TEST_F(MainModeTest, BlockedCellKnocksTheShotAwayButACannonballCrossesIt) {
  LoadStraightLevel();
  StartPlay();
  game->cellGrid.Set(20, 10, 2);  // the cell over x 400..419, y 200..219
  game->OnMouseDown(400, 300, 1);
  ASSERT_NE(game->shot, nullptr);
  Frames(40);
  EXPECT_EQ(game->shot, nullptr);
  ASSERT_EQ(game->dyingList.size(), 1u);
  K_ChainBird* knocked = game->dyingList.front();
  EXPECT_GE(knocked->GetAnimationId(), 18);
  EXPECT_LE(knocked->GetAnimationId(), 21);
  EXPECT_GT(knocked->y, 199);
  EXPECT_NE(game->launcher->GetLoadedColour(), -1);

  // Past the cooldown, a cannonball flies through the same cell and leaves at the top.
  Frames(30);
  game->launcher->LoadCannonball();
  game->OnMouseDown(400, 300, 1);
  ASSERT_NE(game->shot, nullptr);
  EXPECT_EQ(game->shot->flightSpeed, 700);
  ASSERT_NE(game->shot->effect, nullptr);  // its trail rides with it
  EXPECT_EQ(game->shot->effect->active, 0);
  Frames(31);
  ASSERT_NE(game->shot, nullptr);
  EXPECT_LT(game->shot->y, 200);
  Frames(30);
  EXPECT_EQ(game->shot, nullptr);
}

// The last shot of a level under birds of its own colour slows the game to a twentieth, poses
// and asks for exactly one photo; the application's frame takes it as FrameFunc does.
TEST_F(MainModeTest, WinningShotSlowsDownPosesAndAsksForOnePhoto) {
  LoadStraightLevel();
  StartPlay();
  game->birdsToCome = 0;
  for (float p : {380.0f, 420.0f, 460.0f}) AddChainBird(2, p);
  game->launcher->LoadBird(2);
  Frames(1);  // the chain is placed
  game->OnMouseDown(400, 300, 1);
  ASSERT_NE(game->shot, nullptr);
  int photos = 0;
  float highest = 1;
  bool cued = false, posed = false;
  for (int i = 0; i < 2000 && game->shot != nullptr; ++i) {
    Frames(1);
    highest = std::fmax(highest, game->slowMotion);
    if (game->shot != nullptr) {
      cued = cued || game->shot->GetAnimationId() == 10;
      posed = posed || game->shot->GetAnimationId() >= 34;
    }
    if (g_snapshotRequested && !g_snapshotTaken) {
      ++photos;
      g_snapshotTaken = true;
      g_snapshotRequested = false;
    }
  }
  EXPECT_FLOAT_EQ(highest, 20);
  EXPECT_TRUE(cued);
  EXPECT_TRUE(posed);
  EXPECT_EQ(photos, 1);
  EXPECT_EQ(game->shot, nullptr);  // it flew on and left at the top
  EXPECT_FLOAT_EQ(game->slowMotion, 1);
}

TEST_F(MainModeTest, NoSlowMotionWhileAnotherColourOrBirdsToComeRemain) {
  LoadStraightLevel();
  StartPlay();
  struct Case {
    int birdsToCome;
    int middleColour;
  } cases[] = {{0, 3}, {5, 2}};
  for (const Case& c : cases) {
    game->birdsToCome = c.birdsToCome;
    for (K_ChainBird* bird : game->chain) game->ReleaseBird(bird);
    game->chain.clear();
    AddChainBird(2, 380);
    AddChainBird(c.middleColour, 420);
    AddChainBird(2, 460);
    game->launcher->LoadBird(2);
    Frames(31);  // past the cooldown
    game->OnMouseDown(400, 300, 1);
    ASSERT_NE(game->shot, nullptr);
    for (int i = 0; i < 200 && game->shot != nullptr; ++i) {
      Frames(1);
      ASSERT_FLOAT_EQ(game->slowMotion, 1) << "birds to come " << c.birdsToCome;
    }
    EXPECT_EQ(game->shot, nullptr);
  }
}

TEST_F(MainModeTest, KnockedAwayShotTakesOffAndIsReleasedOffTheField) {
  LoadStraightLevel();
  StartPlay();
  game->cellGrid.Set(20, 10, 2);
  game->OnMouseDown(400, 300, 1);
  Frames(40);
  ASSERT_EQ(game->dyingList.size(), 1u);
  K_ChainBird* knocked = game->dyingList.front();
  ASSERT_NE(knocked->effect, nullptr);  // its star trail, drawn by the particle list
  EXPECT_EQ(knocked->effect->active, 1);
  const size_t pooled = g_birdPool.size();
  bool tookOff = false;
  for (int i = 0; i < 900 && !game->dyingList.empty(); ++i) {
    Frames(1);
    tookOff = tookOff || (!game->dyingList.empty() && knocked->GetAnimationId() == 12);
  }
  EXPECT_TRUE(tookOff);
  EXPECT_TRUE(game->dyingList.empty());
  EXPECT_EQ(g_birdPool.size(), pooled + 1);
  EXPECT_EQ(knocked->effect, nullptr);
}

TEST_F(MainModeTest, CoreFlyingToTheLauncherTurnsItsBirdIntoACannonball) {
  LoadStraightLevel();
  StartPlay();
  K_Emitter* core = game->particles->Spawn(FX_CORE_FLY, 0);
  ASSERT_NE(core, nullptr);
  core->x = 100;
  core->y = 100;
  game->AddTimedEffect(core);
  EXPECT_EQ(core->active, 0);
  Frames(20);  // halfway after a third of a second
  EXPECT_NEAR(core->x, 100 + 0.5f * (game->launcher->GetX() - 100), 1.0f);
  EXPECT_NE(game->launcher->GetLoadedBird()->GetFrame(), K_Game::kCannonballFrame);
  Frames(21);
  EXPECT_TRUE(game->timedEffects.empty());
  EXPECT_EQ(game->launcher->GetLoadedBird()->GetFrame(), K_Game::kCannonballFrame);
}

TEST_F(MainModeTest, DecorationsTakeTheCameraAndTheirLayer) {
  LevelFixture f;
  f.Record(4, {0, 200, 800, 200, 266, 200, 533, 200})
      .Record(2, {10, 3, 0, 0.5, 0.5, 100, 50, 0, 1, 0})
      .Record(2, {10, 4, 0, 1, 1, 300, 400, 1, 2, 0});
  game->LoadLevel(f.Write((work / "decor.kelplvl").string()).c_str());
  ASSERT_EQ(game->decorationsBehind.size(), 1u);
  ASSERT_EQ(game->decorationsFront.size(), 1u);
  Frames(1);  // drawn at zoom 3 with the bottom centre kept
  const K_Object* behind = game->decorationsBehind[0].object;
  EXPECT_FLOAT_EQ(behind->GetScaleX(), 1.5f);
  EXPECT_FLOAT_EQ(behind->GetX(), 100 * 3 - 800);
  EXPECT_FLOAT_EQ(behind->GetY(), 50 * 3 - 1200);
  EXPECT_FLOAT_EQ(game->decorationsFront[0].object->GetScaleY(), 3);
  const size_t pooled = g_decorPool.size();
  game->ClearLevel();
  EXPECT_TRUE(game->decorationsBehind.empty());
  EXPECT_EQ(g_decorPool.size(), pooled + 2);
}

TEST_F(MainModeTest, ShakeOfOneHundredSwingsFourTimesAndComesToRest) {
  LoadStraightLevel();
  StartPlay();
  game->StartShake(100);
  const float expected[] = {100, 50, 25, 12.5f};
  for (float amplitude : expected) {
    EXPECT_FLOAT_EQ(game->shakeCurve->GetControl1().y, amplitude);
    Frames(15);
  }
  EXPECT_FLOAT_EQ(game->shakeProgress, 1);
  EXPECT_FLOAT_EQ(game->cameraX, 0);
  EXPECT_NEAR(game->cameraY, 0, 1e-4f);

  // During slow motion a shake waits.
  game->StartShake(40);
  game->slowMotion = 2;
  game->UpdateShake(0.1f);
  EXPECT_FLOAT_EQ(game->shakeProgress, 0);
}

TEST_F(MainModeTest, ScoreBurstIsDrivenByTheShortListThenFadesOnTheParticleList) {
  LoadStraightLevel();
  StartPlay();
  game->SpawnScoreBurst(100, 215, 2);
  ASSERT_EQ(game->shortEffects.size(), 1u);
  K_Emitter* burst = game->shortEffects[0];
  EXPECT_EQ(burst->effectId, 5);  // dust of colour 2
  EXPECT_EQ(burst->active, 0);    // the list leaves it to its owner: never driven twice
  Frames(89);
  EXPECT_EQ(game->shortEffects.size(), 1u);
  Frames(2);
  EXPECT_TRUE(game->shortEffects.empty());
  EXPECT_EQ(burst->active, 1);
  EXPECT_EQ(burst->stopping, 1);
  // The timed list refuses nothing but a missing effect.
  game->AddTimedEffect(nullptr);
  EXPECT_TRUE(game->timedEffects.empty());
}

TEST_F(MainModeTest, ClearLevelKeepsCountersAndCameraTheNextLoadResetsThem) {
  LoadStraightLevel();
  StartPlay();
  game->birdsToCome = 7;
  game->cameraX = 12;
  AddChainBird(2, 100);
  game->ClearLevel();
  EXPECT_TRUE(game->chain.empty());
  EXPECT_TRUE(game->pathSegments.empty());
  EXPECT_EQ(game->birdsToCome, 7);
  EXPECT_EQ(game->goal, 30);
  EXPECT_FLOAT_EQ(game->cameraX, 12);
  LoadStraightLevel();
  EXPECT_EQ(game->birdsToCome, 30);
  EXPECT_FLOAT_EQ(game->cameraX, -800);
}

TEST_F(MainModeTest, LevelWithoutAUsableGoalPlaysTheGoalItKeepsAfterAWonLevel) {
  struct Case {
    const char* name;
    bool goalRecord;
    double goal;
  };
  const Case cases[] = {{"no goal record", false, 0}, {"goal record refused", true, 0}};
  for (const Case& c : cases) {
    LoadStraightLevel();  // goal 30
    game->birdsToCome = -5;  // a won level leaves it below 0
    LevelFixture f;
    f.Record(1, {18}).Record(4, {0, 200, 800, 200, 266, 200, 533, 200}).Record(6, {2});
    if (c.goalRecord) f.Record(9, {c.goal});
    game->LoadLevel(f.Write((work / "nogoal.kelplvl").string()).c_str());
    EXPECT_EQ(game->goal, 30) << c.name;
    EXPECT_EQ(game->birdsToCome, 30) << c.name;
    // The intro opens play; it does not run as an outro that completes the level unplayed.
    game->BeginPlay();
    Frames(6 + 124 + 60);
    EXPECT_FALSE(game->notInPlay) << c.name;
    EXPECT_EQ(game->GetEvent().id, MSG_PLAY_STARTED) << c.name;
  }
}

TEST_F(MainModeTest, FrameDrawsBackgroundChainAndLauncherWhereTheyStand) {
  LoadStraightLevel();
  StartPlay();
  game->launcher->ShowAimBeam(false);
  AddChainBird(2, 100);
  AddChainBird(2, 140);
  AddChainBird(2, 180);
  Frames(2);
  EXPECT_EQ(hge->Gfx_ReadPixel(0, 600, 100), kBackground);
  for (float x : {100.0f, 140.0f, 180.0f}) {
    EXPECT_EQ(hge->Gfx_ReadPixel(0, int(x), 200), kRedBird) << "bird at " << x;
  }
  EXPECT_NEAR(game->chain[1]->x, 140, 1.0f);
  EXPECT_FLOAT_EQ(game->chain[1]->y, 200);
  // The launcher body right of the loaded bird, and nothing of it far to the right.
  EXPECT_EQ(hge->Gfx_ReadPixel(0, 470, 575), kLauncherColour);
  EXPECT_EQ(hge->Gfx_ReadPixel(0, 700, 575), kBackground);

  // The launcher rolls to the mouse and is drawn there.
  game->OnMouseMove(200, 0);
  Frames(8);
  EXPECT_EQ(hge->Gfx_ReadPixel(0, 270, 575), kLauncherColour);
  EXPECT_EQ(hge->Gfx_ReadPixel(0, 470, 575), kBackground);
}

}  // namespace
