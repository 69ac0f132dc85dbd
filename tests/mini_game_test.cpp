// The multi-chain variant on a headless engine with a fixed 1/60-s delta: the level load, the
// start delay, the chains' speeds, shots meeting birds and cells, a run flying off, the clock
// and the end of the level, and clearing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/k_animation_table.h"
#include "engine/k_bezier_path.h"
#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "game/k_chain_bird.h"
#include "game/k_game_event.h"
#include "game/k_game_globals.h"
#include "game/k_launcher.h"
#include "game/k_mini_game.h"
#include "game/k_object_pools.h"
#include "support/draw_frames.h"
#include "support/level_fixture.h"
#include "support/resource_fixture.h"

namespace {

std::vector<K_GameEvent> g_events;
void Record(K_GameEvent* e) { g_events.push_back(*e); }

int CountEvents(int id) {
  return int(std::count_if(g_events.begin(), g_events.end(),
                           [id](const K_GameEvent& e) { return e.id == id; }));
}

using ShownGame = GameOnScreen<K_MiniGame>;

class MiniGameTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    LoadParticles();
    if (g_animations.empty()) AddSharedAnimations();
    PreallocateBirds(130);
    g_events.clear();
    game = new K_MiniGame();
    game->SetEventCallback(&Record);
    ShownGame::shown = game;
    hge->System_SetState(HGE_FRAMEFUNC, &ShownGame::Frame);
  }
  void TearDown() override {
    ShownGame::shown = nullptr;
    delete game;
    FreeObjectPools();
    ReleaseParticles();
    ResourceTest::TearDown();
  }
  void Frames(int n) { ASSERT_TRUE(hge->System_RunFrames(n)); }

  // Two straight paths left to right, at y 200 and y 300, colours 2 and 5.
  void LoadTwoPaths(double minutes = 1.5) {
    LevelFixture f;
    f.Record(1, {22}).Record(5, {70, 0});
    f.Record(4, {0, 200, 800, 200, 266, 200, 533, 200});
    f.Record(4, {0, 300, 800, 300, 266, 300, 533, 300});
    f.Record(6, {2}).Record(6, {5}).Record(10, {0, minutes});
    game->LoadLevel(f.Write((work / "level.kelplvl").string()).c_str());
  }

  K_ChainBird* AddBird(size_t chain, int colour, float pathPosition, int state = 0) {
    K_ChainBird* bird = TakeBird();
    bird->SetColour(colour);
    SetBirdAnimation(bird, 1, 1, 1);
    bird->pathPosition = pathPosition;
    bird->direction = 1;
    bird->state = state;
    bird->strikeMark = int(chain);
    game->chains[chain].push_back(bird);
    return bird;
  }

  // Fires the loaded bird straight up from x.
  void FireFrom(float x, int colour) {
    game->launcher->LoadBird(colour);
    game->launcher->SetX(x);
    game->launcher->MoveTo(x, K_MiniGame::kLauncherY);
    game->OnMouseDown(x, 500, 1);
    ASSERT_NE(game->shot, nullptr);
  }

  size_t BirdsInChains() const {
    size_t n = 0;
    for (const auto& c : game->chains) n += c.size();
    return n;
  }

  K_MiniGame* game = nullptr;
};

TEST_F(MiniGameTest, LevelLoadMakesOneChainPerPathAndFillsTheSharedLists) {
  g_levelBonusKind = 3;  // the main level before handed out bonuses of kind 3
  LoadTwoPaths();
  ASSERT_EQ(game->paths.size(), 2u);
  EXPECT_EQ(game->chains.size(), 2u);
  ASSERT_EQ(game->runCounters.size(), 2u);
  for (int n : game->runCounters) {
    EXPECT_GE(n, 2);
    EXPECT_LE(n, 5);
  }
  EXPECT_GT(game->paths[0]->GetCount(), 780);
  EXPECT_FLOAT_EQ(game->chainSpeed, 70);
  EXPECT_FLOAT_EQ(game->totalTime, 90);
  EXPECT_FLOAT_EQ(game->timeLeft, 90);
  EXPECT_FLOAT_EQ(game->startDelay, 3);
  EXPECT_EQ(game->levelColours, (std::vector<int>{2, 5}));
  EXPECT_EQ(g_levelColours, (std::vector<int>{1, 4, 8}));
  EXPECT_EQ(g_levelBonusKind, -1);
  for (int c : {game->launcher->GetLoadedColour(), game->launcher->GetNextColour()})
    EXPECT_TRUE(c == 2 || c == 5) << c;
  EXPECT_FALSE(game->launcher->IsAimBeamOn());
}

TEST_F(MiniGameTest, ALevelWithoutColoursOrTimeLimitPlaysTheDefaults) {
  LevelFixture f;
  f.Record(4, {0, 200, 800, 200, 266, 200, 533, 200});
  game->LoadLevel(f.Write((work / "bare.kelplvl").string()).c_str());
  EXPECT_EQ(game->levelColours, (std::vector<int>{3, 1, 2, 4}));
  EXPECT_EQ(g_levelColours, (std::vector<int>{2, 0, 1, 3, 8}));
  EXPECT_FLOAT_EQ(game->totalTime, K_MiniGame::kDefaultMinutes * 60);
  EXPECT_FLOAT_EQ(game->timeLeft, game->totalTime);
}

TEST_F(MiniGameTest, ANewLevelForgetsTheLastLevelsChainsAndBags) {
  LoadTwoPaths();
  Frames(400);  // play has started: birds walk, a run counter and the colour bag moved on
  ASSERT_GT(BirdsInChains(), 0u);
  LevelFixture f;
  f.Record(4, {0, 200, 800, 200, 266, 200, 533, 200}).Record(6, {7}).Record(10, {0, 1});
  game->LoadLevel(f.Write((work / "one.kelplvl").string()).c_str());
  EXPECT_EQ(game->chains.size(), 1u);
  EXPECT_EQ(game->runCounters.size(), 1u);
  EXPECT_EQ(BirdsInChains(), 0u);
  EXPECT_EQ(game->colourBag, (std::vector<int>{7}));
  EXPECT_TRUE(game->gemBag.empty());
}

TEST_F(MiniGameTest, StartDelayHoldsTheBirdsThenPlayStartsOnce) {
  LoadTwoPaths();
  game->BeginPlay();  // does nothing: the delay already runs
  Frames(170);
  EXPECT_EQ(BirdsInChains(), 0u);
  EXPECT_EQ(CountEvents(MSG_PLAY_STARTED), 0);
  Frames(20);
  EXPECT_EQ(CountEvents(MSG_PLAY_STARTED), 1);
  Frames(120);
  EXPECT_FALSE(game->chains[0].empty());
  EXPECT_FALSE(game->chains[1].empty());
  EXPECT_EQ(CountEvents(MSG_PLAY_STARTED), 1);
  // Every unpaused frame reports the share of time left.
  ASSERT_FALSE(g_events.empty());
  EXPECT_EQ(g_events.back().id, MSG_GAME_PROGRESS);
  EXPECT_NEAR(g_events.back().progress, game->timeLeft / 90.0f, 1e-5);
  EXPECT_EQ(g_events.back().count, 0);
}

TEST_F(MiniGameTest, EachLaterChainWalksAThirdFasterAndPushedBirdsFourTimes) {
  LoadTwoPaths();
  game->startDelay = 1000;  // no spawning
  K_ChainBird* walking = AddBird(0, 2, 600);
  K_ChainBird* pushed = AddBird(0, 5, 100, 100);
  K_ChainBird* second = AddBird(1, 2, 300);
  Frames(60);
  EXPECT_NEAR(walking->pathPosition, 670, 0.1);
  EXPECT_NEAR(second->pathPosition, 300 + 70 + 70.0 / 3, 0.1);
  EXPECT_NEAR(pushed->pathPosition, 100 + 280, 0.1);
  // On their paths, facing the way they walk (right: a negative scale).
  EXPECT_NEAR(walking->x, 670, 4);  // samples lie a little over 1 px apart
  EXPECT_NEAR(walking->y, 200, 0.5);
  EXPECT_LT(walking->ScaleX(), 0);
}

TEST_F(MiniGameTest, APushedBirdAheadIsPulledBackToFortyPixels) {
  LoadTwoPaths();
  game->startDelay = 1000;
  K_ChainBird* farAhead = AddBird(0, 3, 278, 100);  // touching the next: goes with it
  K_ChainBird* ahead = AddBird(0, 2, 238, 100);
  K_ChainBird* behind = AddBird(0, 2, 200);
  Frames(1);  // the pushed birds open the gap past 40 px at once
  EXPECT_EQ(ahead->state, 0);
  EXPECT_EQ(farAhead->state, 0);
  EXPECT_NEAR(ahead->pathPosition - behind->pathPosition, 40, 0.01);
  Frames(30);
  EXPECT_NEAR(ahead->pathPosition - behind->pathPosition, 40, 0.01);
  EXPECT_NEAR(farAhead->pathPosition - ahead->pathPosition, 40, 0.01);
}

TEST_F(MiniGameTest, AShotBesideTwoOfItsColourLandsAndTheRunFliesOff) {
  LoadTwoPaths();
  game->startDelay = 1000;
  // Placed so that the tail walks under the shot as it arrives (0.55 s later).
  AddBird(0, 3, 362);
  AddBird(0, 2, 322);
  AddBird(0, 2, 282);
  Frames(1);
  FireFrom(330, 2);
  K_ChainBird* shot = game->shot;
  for (int i = 0; i < 120 && game->chains[0].size() != 1; ++i) Frames(1);

  ASSERT_EQ(game->chains[0].size(), 1u);
  EXPECT_EQ(game->chains[0][0]->GetKind(), 3);
  EXPECT_EQ(game->flyingBirds.size(), 3u);
  EXPECT_NE(std::find(game->flyingBirds.begin(), game->flyingBirds.end(), shot),
            game->flyingBirds.end());
  EXPECT_EQ(game->fallingGems.size(), 1u);
  EXPECT_EQ(game->activeTexts.size(), 1u);
  const auto run = std::find_if(g_events.begin(), g_events.end(),
                                [](const K_GameEvent& e) { return e.count > 0; });
  ASSERT_NE(run, g_events.end());
  EXPECT_EQ(run->count, 3);
  EXPECT_EQ(run->multiplier, 1);
  EXPECT_EQ(run->counterIndex, 1);
  EXPECT_EQ(game->shot, nullptr);
}

// The variant tells the side by the logical x (not the drawn one, as the main mode does), and
// the birds ahead make room in state 100 without moving.
TEST_F(MiniGameTest, AShotGoesInBesideTheBirdItHitOnTheSideOfItsLogicalX) {
  struct Case {
    const char* name;
    std::vector<float> positions;
    int hit;
    float facing;   // the hit bird's horizontal scale: below 0 it walks right
    float shotDx;   // the shot's logical x against the hit bird's
    int index;      // where the shot stands afterwards
    float position;
    bool pushes;    // the bird ahead was set to make room
    bool copiesFollower;
  };
  const Case cases[] = {
      {"walking right, ahead", {400, 360}, 0, -0.5f, 10, 0, 440, false, false},
      {"walking right, level", {400, 360}, 1, -0.5f, 0, 1, 400, true, false},
      {"walking right, behind the tail", {400, 360}, 1, -0.5f, -10, 2, 320, false, false},
      {"walking left, ahead", {400, 360}, 1, 0.5f, -10, 1, 400, true, false},
      {"walking left, behind", {400, 300}, 0, 0.5f, 10, 1, 360, false, false},
      {"behind, follower beyond 80 px", {400, 300}, 0, -0.5f, -10, 1, 360, false, false},
      {"behind, follower within 80 px", {400, 330}, 0, -0.5f, -10, 1, 370, true, true},
      {"near the path start", {20}, 0, -0.5f, -10, 1, 0, true, false},
  };
  LoadTwoPaths();
  game->startDelay = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& chain : game->chains) {
      for (K_ChainBird* bird : chain) ReturnBird(bird);
      chain.clear();
    }
    for (float p : c.positions) AddBird(1, 3, p);
    std::vector<K_ChainBird*>& chain = game->chains[1];
    K_ChainBird* h = chain[std::size_t(c.hit)];
    h->ScaleX() = c.facing;
    h->x = 300;
    h->speed = 70;
    if (c.copiesFollower) {
      K_ChainBird* follower = chain[std::size_t(c.hit) + 1];
      follower->state = 112;
      follower->direction = -1;
      follower->speed = 55;
    }
    K_ChainBird* shot = TakeBird();
    shot->SetColour(2);
    game->shot = shot;
    shot->x = 300 + c.shotDx;
    shot->ScreenX() = 300 - 5 * c.shotDx;  // the drawn x says the other side
    const float aheadBefore = c.index > 0 ? chain[std::size_t(c.index) - 1]->pathPosition : 0;

    game->OnShotHit(1, c.hit);

    EXPECT_EQ(game->shot, nullptr);
    ASSERT_EQ(chain.size(), c.positions.size() + 1);
    ASSERT_EQ(chain[std::size_t(c.index)], shot);
    EXPECT_FLOAT_EQ(shot->pathPosition, c.position);
    EXPECT_TRUE(shot->landing);
    EXPECT_EQ(shot->strikeMark, 1);  // it walks in the chain it hit
    EXPECT_EQ(shot->state, c.copiesFollower ? 112 : 0);
    EXPECT_FLOAT_EQ(shot->speed, c.copiesFollower ? 55 : 70);
    if (c.index > 0) {
      const K_ChainBird* ahead = chain[std::size_t(c.index) - 1];
      EXPECT_EQ(ahead->state, c.pushes ? 100 : 0);
      EXPECT_FLOAT_EQ(ahead->pathPosition, aheadBefore);  // room is made by running, not a jump
    }
    EXPECT_TRUE(game->chains[0].empty());
  }
}

TEST_F(MiniGameTest, CellsUnderTheShotDecideWhatItMeets) {
  struct Case {
    int cell;
    bool hits;
    bool knockedAway;
  };
  for (const Case c : {Case{0, true, false}, Case{3, false, false}, Case{2, false, true}}) {
    SCOPED_TRACE(c.cell);
    LoadTwoPaths();
    game->startDelay = 1000;
    // Every cell across the band just below the first path.
    for (int column = 0; column < 40; ++column)
      for (int row = 9; row <= 11; ++row) game->cellGrid.Set(column, row, c.cell);
    AddBird(0, 3, 362);  // under the shot as it arrives
    Frames(1);
    const int next = game->launcher->GetNextColour();
    FireFrom(400, 2);
    K_ChainBird* shot = game->shot;
    for (int i = 0; i < 120 && game->shot != nullptr; ++i) Frames(1);
    const bool inserted = game->chains[0].size() == 2;
    EXPECT_EQ(inserted, c.hits);
    const bool knocked = std::find(game->flyingBirds.begin(), game->flyingBirds.end(), shot) !=
                         game->flyingBirds.end();
    EXPECT_EQ(knocked, c.knockedAway);
    EXPECT_EQ(game->shot, nullptr);  // gone off the top, into the chain, or knocked away
    // The launcher reloads with the colour it showed next.
    EXPECT_EQ(game->launcher->GetLoadedColour(), next);
  }
}

TEST_F(MiniGameTest, BirdsReachingTheirPathEndLeaveAndCostNothing) {
  LoadTwoPaths();
  game->startDelay = 1000;
  const size_t pool = g_birdPool.size();
  AddBird(1, 2, float(game->paths[1]->GetCount()) - 2);
  Frames(5);
  EXPECT_TRUE(game->chains[1].empty());
  EXPECT_EQ(g_birdPool.size(), pool);
  for (const K_GameEvent& e : g_events) EXPECT_EQ(e.count, 0);
  EXPECT_EQ(CountEvents(MSG_LEVEL_LOST), 0);
}

TEST_F(MiniGameTest, TimeUpStopsTheRunsAndTheLevelEndsOnceTheFieldIsEmpty) {
  LoadTwoPaths(0.1);  // six seconds, three of them the start delay
  int birdsAtTimeUp = -1;
  int lastCount = 0;
  bool grewAfterTimeUp = false;
  bool endedEarly = false;
  for (int i = 0; i < 60 * 30 && CountEvents(MSG_LEVEL_COMPLETE) == 0; ++i) {
    Frames(1);
    const int birds = int(BirdsInChains());
    if (game->timeLeft < 0) {
      if (birdsAtTimeUp < 0) birdsAtTimeUp = birds;
      grewAfterTimeUp = grewAfterTimeUp || birds > lastCount;
    }
    lastCount = birds;
    if (CountEvents(MSG_LEVEL_COMPLETE) > 0) endedEarly = !game->FieldEmpty();
  }
  EXPECT_GT(birdsAtTimeUp, 0) << "birds were walking when the time ran out";
  EXPECT_FALSE(grewAfterTimeUp);
  ASSERT_EQ(CountEvents(MSG_LEVEL_COMPLETE), 1);
  EXPECT_FALSE(endedEarly);
  EXPECT_EQ(CountEvents(MSG_LEVEL_LOST), 0);
  // It is repeated on every frame the game still runs, until the shell pauses it.
  Frames(2);
  EXPECT_EQ(CountEvents(MSG_LEVEL_COMPLETE), 3);
  game->SetPaused(true);
  Frames(2);
  EXPECT_EQ(CountEvents(MSG_LEVEL_COMPLETE), 3);
}

TEST_F(MiniGameTest, PausedTheFieldStandsButStillDraws) {
  LoadTwoPaths();
  Frames(300);
  ASSERT_GT(BirdsInChains(), 0u);
  game->SetPaused(true);
  const float timeLeft = game->timeLeft;
  const float head = game->chains[0][0]->pathPosition;
  const size_t events = g_events.size();
  Frames(30);
  EXPECT_FLOAT_EQ(game->timeLeft, timeLeft);
  EXPECT_FLOAT_EQ(game->chains[0][0]->pathPosition, head);
  EXPECT_EQ(g_events.size(), events);
  game->OnMouseDown(400, 500, 1);
  EXPECT_EQ(game->shot, nullptr);
  const int loaded = game->launcher->GetLoadedColour();
  game->OnMouseDown(400, 500, 2);  // swapping works while paused
  EXPECT_EQ(game->launcher->GetNextColour(), loaded);
}

TEST_F(MiniGameTest, ClearingALevelGivesEveryBirdBackToThePool) {
  LoadTwoPaths();
  const size_t pool = g_birdPool.size();
  Frames(400);
  game->launcher->SetX(400);
  game->OnMouseDown(400, 500, 1);
  Frames(2);
  ASSERT_GT(BirdsInChains(), 0u);
  game->ClearLevel();
  // The launcher's loaded bird went with the shot; it took a new one.
  EXPECT_EQ(g_birdPool.size() + (game->launcher->GetLoadedBird() != nullptr ? 1 : 0), pool + 1);
  EXPECT_TRUE(game->chains.empty());
  EXPECT_TRUE(game->paths.empty());
  EXPECT_TRUE(game->runCounters.empty());
  EXPECT_TRUE(game->colourBag.empty());
  EXPECT_TRUE(game->flyingBirds.empty());
  EXPECT_TRUE(game->fallingGems.empty());
  EXPECT_TRUE(game->activeTexts.empty());
  EXPECT_EQ(game->shot, nullptr);
}

}  // namespace
