// The chain of the main mode on a headless engine with a fixed 1/60-s delta, on a straight
// path along y = 200 from x 0 to x 800, with the engine clock past 3 s: entry, movement,
// danger, the cage and the loss, the shot's insertion, matches, combos, texts and the win.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/k_app_state.h"
#include "engine/k_object_ex.h"
#include "support/chain_fixture.h"

namespace {

// The shot joins the two 2s to make three, between 3s that must stay. Birds to come drop from 30
// to 27, progress is 3 / 30 = 0.1, and the text shows 10 points a bird, so +30.
TEST_F(ChainTest, AShotMakingThreeOfAColourRemovesTheRunWithItsEventTextAndSound) {
  game->goal = 30;
  game->birdsToCome = 30;
  AddBird(3, 480);
  K_ChainBird* a = AddBird(2, 440);
  K_ChainBird* b = AddBird(2, 400);
  AddBird(3, 360);
  K_ChainBird* s = Fire(2, 400);

  ASSERT_TRUE(RunUntil([] { return !Progress().empty(); }, 60));
  // The shot went in beside the bird it hit and landed before its run was resolved.
  EXPECT_EQ(game->shot, nullptr);
  ASSERT_EQ(Progress().size(), 1u);
  const K_GameEvent e = Progress()[0];
  EXPECT_EQ(e.count, 3);
  EXPECT_EQ(e.multiplier, 1);
  // The counter is the colour less one: colour 2 reports 1 here, and the run of 3s in the combo
  // test reports 2.
  EXPECT_EQ(e.counterIndex, 1);
  EXPECT_FLOAT_EQ(e.progress, 3.0f / 30.0f);
  EXPECT_EQ(game->birdsToCome, 27);
  EXPECT_EQ(game->birdsDestroyed, 3);
  EXPECT_EQ(game->combo, 1);

  // Compared as sets, because the order in which the birds of a run die is not part of the check.
  const std::set<K_ChainBird*> dying(game->dyingList.begin(), game->dyingList.end());
  EXPECT_EQ(dying, (std::set<K_ChainBird*>{a, b, s}));
  ASSERT_EQ(game->chain.size(), 2u);
  EXPECT_EQ(game->chain[0]->GetKind(), 3);
  EXPECT_EQ(game->chain[1]->GetKind(), 3);
  EXPECT_EQ(Texts(), std::vector<std::string>{"+30"});
  EXPECT_TRUE(game->fallingItems.empty());  // no combo, no gem
  EXPECT_TRUE(Played(SND_MATCH));
  EXPECT_FALSE(Played(SND_BIRD_IN_ROW));  // the shot's colour made a run
}

// Where the shot goes in: r is the bird hit, the chain walks to the right.
struct InsertCase {
  // Names the case in the failure trace.
  const char* name;
  std::vector<float> positions;
  // Index in the chain of the bird the shot hits; 0 is the head.
  int hit;
  float shotDx;  // the shot's screen x - r's
  int index;     // where the shot is inserted
  float position;
  int pushedIndex;  // the bird ahead that must make room (-1: nobody moves)
  // True when the shot must take over the movement of the bird behind the one it hit, which
  // happens with a follower up to 80 px away.
  bool copiesFollower;
};

TEST_F(ChainTest, TheShotGoesInOnTheSideItCameFromAtTheChainsSpacing) {
  // The shot lands 40 px ahead of or behind the bird hit. Level counts as ahead: hit at 360, it
  // takes 400, and the bird there must move. Behind with a follower within 80 px, it goes 40 px
  // ahead of the follower: 330 + 40 = 370, only 30 px from the bird at 400, which is pushed. At
  // exactly 80 px both rules give 360. Near the start, 20 - 40 is raised to 0, leaving 20 px, so
  // the bird hit moves.
  const InsertCase cases[] = {
      {"head from its forward side", {400, 360}, 0, 10, 0, 440, -1, false},
      {"level with the bird", {400, 360}, 1, 0, 1, 400, 0, false},
      {"behind the tail", {400, 360}, 1, -10, 2, 320, -1, false},
      {"behind, follower beyond 80 px", {400, 300}, 0, -10, 1, 360, -1, false},
      {"behind, follower within 80 px", {400, 330}, 0, -10, 1, 370, 0, true},
      {"behind, follower exactly 80 px", {400, 320}, 0, -10, 1, 360, -1, true},
      {"near the path start", {20}, 0, -10, 1, 0, 0, false},  // 20 px: the bird makes room
  };
  for (const InsertCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (K_ChainBird* bird : game->chain) ReturnBird(bird);
    game->chain.clear();
    for (float p : c.positions) AddBird(3, p);
    // The follower gets movement values unlike those of the standing birds, so a copy from the
    // wrong neighbour would show.
    if (c.copiesFollower) {
      K_ChainBird* follower = game->chain[static_cast<size_t>(c.hit) + 1];
      follower->state = 0;
      follower->direction = 1;
      follower->speed = 55;
      follower->strikeMark = 100;
    }
    K_ChainBird* r = game->chain[static_cast<size_t>(c.hit)];
    // A negative horizontal scale means facing right. The forward side of the bird is then the
    // larger x, which gives the sign of shotDx its meaning.
    ASSERT_LT(r->ScaleX(), 0);  // walks to the right
    K_ChainBird* s = Fire(2, r->ScreenX() + c.shotDx, r->y + 20);
    // Called directly, without a flight, so the bird hit and the side are exactly those of the
    // table.
    game->OnShotHit(c.hit);

    EXPECT_EQ(IndexOf(s), c.index);
    EXPECT_FLOAT_EQ(s->pathPosition, c.position);
    EXPECT_TRUE(s->landing);
    EXPECT_EQ(game->shot, nullptr);
    if (c.copiesFollower) {
      EXPECT_EQ(s->state, 0);
      EXPECT_EQ(s->direction, 1);
      EXPECT_FLOAT_EQ(s->speed, 55);
      EXPECT_EQ(s->strikeMark, 100);
    } else {
      EXPECT_EQ(s->state, 104);
    }
    for (size_t i = 0; i < game->chain.size(); ++i) {
      if (game->chain[i] == s) continue;
      const bool pushed = static_cast<int>(i) <= c.pushedIndex;
      // State 101 marks a bird making room. The push starts at pushedIndex and goes towards the
      // head, so a bird with a higher index must keep its state.
      EXPECT_EQ(game->chain[i]->state == 101, pushed) << "bird " << i;
    }
  }
}

TEST_F(ChainTest, TheClosingPartsAfterAMatchMakeAComboWithItsMultiplierGemAndSound) {
  g_profileRecord = K_UserProfile();
  g_profile = &g_profileRecord;
  game->goal = 30;
  game->birdsToCome = 30;
  FireIntoComboChain();

  ASSERT_TRUE(RunUntil([] { return Progress().size() >= 2; }, 400));
  const std::vector<K_GameEvent> p = Progress();
  EXPECT_EQ(p[0].count, 3);
  EXPECT_EQ(p[0].multiplier, 1);
  EXPECT_EQ(p[0].counterIndex, 2);
  // The part ahead walked back to the part behind and the four 2s met.
  EXPECT_EQ(p[1].count, 4);
  EXPECT_EQ(p[1].multiplier, 2);
  EXPECT_EQ(p[1].counterIndex, 1);
  EXPECT_EQ(game->combo, 2);
  EXPECT_TRUE(game->chain.empty());
  EXPECT_TRUE(Played(SND_COMBO01));
  EXPECT_FALSE(Played(SND_BIRDS_CONNECT));  // the touch made a run: no connecting sound
  // A combo drops a gem and shows the combo; the profile counts it once here.
  ASSERT_EQ(game->fallingItems.size(), 1u);
  EXPECT_EQ(game->fallingItems[0]->GetKind(), TEX_DIAMONDS);
  const std::vector<std::string> texts = Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "+40"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "x2"), texts.end());
  EXPECT_EQ(g_profileRecord.levelCombos, 1);
}

// Three birds are still due and the run takes exactly three, so the count reaches 0 with the chain
// empty. Both are met in the same match, which is what starts the outro.
TEST_F(ChainTest, ARunTakingTheWholeChainAtTheGoalClearsTheLevelAndTheOutroSweepsCoins) {
  game->goal = 30;
  game->birdsToCome = 3;
  AddBird(2, 440);
  AddBird(2, 400);
  Fire(2, 400);

  ASSERT_TRUE(RunUntil([] { return !Progress().empty(); }, 60));
  const K_GameEvent e = Progress()[0];
  EXPECT_EQ(e.count, 3);
  EXPECT_FLOAT_EQ(e.progress, 1.0f);
  EXPECT_TRUE(Played(SND_MATCH));
  // Nothing left to show off: no texts, no gem.
  EXPECT_TRUE(game->activeTexts.empty());
  EXPECT_TRUE(game->fallingItems.empty());
  ASSERT_EQ(CountEvents(MSG_LEVEL_CLEARED), 1);
  // The cleared event must come after the progress event of the same match, so a listener has the
  // final count before the level ends.
  EXPECT_EQ(g_events.back().id, MSG_LEVEL_CLEARED);
  EXPECT_TRUE(game->notInPlay);
  EXPECT_TRUE(game->sweepActive);
  const float start = game->sweepPosition;
  // The sweep starts where the last run was, somewhere among the removed birds, not at the start
  // of the path.
  EXPECT_GE(start, 360);
  EXPECT_LE(start, 440);

  // The launcher leaves, the sweep runs to the end catching a coin every 100 px, and once
  // the dying birds have flown off and the texts faded the level is complete.
  ASSERT_TRUE(RunUntil([] { return CountEvents(MSG_LEVEL_COMPLETE) > 0; }, 900));
  EXPECT_LE(game->launcher->GetX(), -1000);
  int coins = 0;
  for (const K_GameEvent& c : Progress()) {
    // Coins use the same progress event as matches and are told apart by counter 9.
    if (c.counterIndex != 9) continue;
    ++coins;
    EXPECT_EQ(c.count, 5);
    EXPECT_EQ(c.multiplier, 0);
  }
  const float run = static_cast<float>(PathCount()) - start;  // one coin per 100+ px
  // At 1000 px/s the sweep covers 16.7 px a frame, so 100 px take six frames, or seven when
  // rounding falls short, about 117 px. A 400-px run therefore gives between 3 - 1 = 2 and 4
  // coins.
  EXPECT_GE(coins, static_cast<int>(run / (1000 * kDt * 7)) - 1);
  EXPECT_LE(coins, static_cast<int>(run / 100));
  EXPECT_TRUE(Played(SND_COIN));
  EXPECT_EQ(CountEvents(MSG_LEVEL_COMPLETE), 1);
  EXPECT_EQ(g_events.back().id, MSG_LEVEL_COMPLETE);
  EXPECT_TRUE(game->dyingList.empty());
  EXPECT_TRUE(game->activeTexts.empty());
  // Half a second more shows that the completed level is not reported again on later frames.
  Frames(30);
  EXPECT_EQ(CountEvents(MSG_LEVEL_COMPLETE), 1);
}

// Whether the chain rushes depends on how long ago it last ran backwards. With -100 that is long
// past, so birds enter in state 110 at 350 px/s with a sound. With the current time they enter at
// the normal 70 px/s in silence.
TEST_F(ChainTest, BirdsEnterFromThePathStartFortyPixelsApart) {
  struct Case {
    const char* name;
    bool afterReverse;
    int firstState;
    float firstSpeed;
    bool walkSound;
  };
  const Case cases[] = {
      {"a new level's chain rushes in", false, 110, 350, true},
      {"a chain that ran back re-enters quietly", true, 0, 70, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (K_ChainBird* bird : game->chain) ReturnBird(bird);
    game->chain.clear();
    game->birdsToCome = 30;
    game->startCountdown = -10;
    game->lastReverseTime = c.afterReverse ? hge->Timer_GetTime() : -100;
    MarkSounds();
    Frames(1);
    ASSERT_EQ(game->chain.size(), 1u);
    EXPECT_EQ(game->chain[0]->state, c.firstState);
    EXPECT_FLOAT_EQ(game->chain[0]->speed, c.firstSpeed);
    EXPECT_EQ(Played(SND_BIRDS_WALK), c.walkSound);

    ASSERT_TRUE(RunUntil([&] { return game->chain.size() >= 6; }, 400));
    // Spacing must hold to a thousandth of a pixel while birds enter at speed, so an entering bird
    // is placed from the one ahead and not simply at 0.
    for (size_t i = 1; i < game->chain.size(); ++i) {
      EXPECT_NEAR(PathDistance(game->chain[i - 1], game->chain[i]), 40, 1e-3f) << i;
    }
    if (c.afterReverse) continue;
    // The entry run ends once the head has passed a tenth of the path.
    EXPECT_GE(game->chain[0]->pathPosition, static_cast<float>(PathCount() / 10));
    for (K_ChainBird* bird : game->chain) EXPECT_EQ(bird->state, 0);
  }
}

TEST_F(ChainTest, ColoursComeOutOfTheirBagsOnceEachAndInRuns) {
  game->levelColours = {2, 3, 5};
  game->spawnColourBag.clear();
  for (int round = 0; round < 5; ++round) {
    // A multiset keeps duplicates, so a colour drawn twice in one round fails the comparison.
    // Three draws empty the bag of three colours, and the next round refills it.
    std::multiset<int> drawn;
    for (int i = 0; i < 3; ++i) drawn.insert(game->DrawColour());
    EXPECT_EQ(drawn, (std::multiset<int>{2, 3, 5})) << round;
  }
  for (int round = 0; round < 3; ++round) {
    std::multiset<int> gems;
    for (int i = 0; i < 5; ++i) gems.insert(game->DrawGemKind());
    EXPECT_EQ(gems, (std::multiset<int>{1, 2, 3, 4, 5})) << round;
  }

  // Spawning straight from the bags: each new tail is moved on to make room.
  game->startCountdown = -10;
  game->birdsToCome = 100;
  // The first three birds share one colour, counting 2, 1, 0. The next four are drawn singly and
  // count on to -4, and the bird after them starts a new run.
  game->sameColourRunLeft = 3;
  std::vector<int> kinds;
  std::vector<int> runLeft;
  auto spawn = [&] {
    const size_t before = game->chain.size();
    game->SpawnBird();
    ASSERT_EQ(game->chain.size(), before + 1);
    K_ChainBird* tail = game->chain.back();
    kinds.push_back(tail->GetKind());
    runLeft.push_back(game->sameColourRunLeft);
    // Position 60 leaves more than the 40 px spacing free behind the tail, so the next bird can
    // enter without any frame being run.
    tail->pathPosition = 60;
    tail->direction = 1;
  };
  for (int i = 0; i < 8; ++i) spawn();
  EXPECT_EQ(kinds[1], kinds[0]);
  EXPECT_EQ(kinds[2], kinds[0]);
  EXPECT_EQ(runLeft[6], -4);  // four single draws after the run
  // The counter is read after the run's first bird has been taken from it, so one is added back: a
  // counter of 2 means a run of 3.
  const int run = runLeft[7] + 1;  // the fifth starts a run of 2..4
  EXPECT_GE(run, 2);
  EXPECT_LE(run, 4);
  for (int i = 0; i < run - 1; ++i) spawn();
  for (int i = 0; i < run - 1; ++i) EXPECT_EQ(kinds[static_cast<size_t>(8 + i)], kinds[7]);

  // An empty bag sends nothing.
  game->levelColours.clear();
  // The bag is emptied along with the level's colours, as it may still hold some drawn from the
  // old list.
  game->spawnColourBag.clear();
  game->sameColourRunLeft = 0;
  // Zero means that there is no colour to draw, and SpawnBird then leaves the chain as it is.
  EXPECT_EQ(game->DrawColour(), 0);
  EXPECT_EQ(game->RandomLevelColour(), 0);
  const size_t before = game->chain.size();
  game->SpawnBird();
  EXPECT_EQ(game->chain.size(), before);
}

// Eggs are due at spawns 5, 10 and 15 and a chained bird at 10. Where both fall together the
// chained one wins, so the 16 spawns hold eggs at 5 and 15 and a chained bird at 10.
TEST_F(ChainTest, EggAndChainedRunsStartOnTheirSpawnCounts) {
  game->startCountdown = -10;
  game->birdsToCome = 100;
  game->eggEveryN = 5;
  game->eggRunLength = 1;
  game->chainedEveryN = 10;
  game->chainedRunLength = 1;
  game->sameColourRunLeft = -100;  // single colours only
  std::vector<int> kinds;
  for (int i = 0; i < 16; ++i) {
    game->SpawnBird();
    K_ChainBird* tail = game->chain.back();
    kinds.push_back(tail->GetKind());
    tail->pathPosition = 60;
    tail->direction = 1;
    // A counter above -4 shows that a run of one colour has begun. Setting it back to -100 stops
    // that run from reaching the next spawn.
    if (game->sameColourRunLeft > -4) game->sameColourRunLeft = -100;
  }
  for (size_t i = 0; i < kinds.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    // The test for 10 comes first because each multiple of 10 is also a multiple of 5.
    const int expected = n % 10 == 0 ? 10002 : (n % 5 == 0 ? 10001 : 0);
    if (expected != 0) {
      EXPECT_EQ(kinds[i], expected) << "spawn " << n;
    } else {
      EXPECT_LT(kinds[i], 9) << "spawn " << n;
    }
  }
}

// Far from the cage the chain keeps 70, closer it aims at half, and close by at a quarter but not
// below 20. The lowered value is worked out afresh and must not be written to chainSpeed, or it
// would be halved again on each frame.
TEST_F(ChainTest, TheHeadNearTheCageSlowsTheWalkingChainForTheFrameOnly) {
  struct Case {
    float beforeEnd;
    float approached;
  };
  const Case cases[] = {{800, 70}, {650, 35}, {150, 20}};  // 70 / 4 = 17.5 is raised to 20
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beforeEnd);
    for (K_ChainBird* bird : game->chain) ReturnBird(bird);
    game->chain.clear();
    K_ChainBird* head = AddBird(2, static_cast<float>(PathCount()) - c.beforeEnd, 0, 1, 70);
    Frames(1);
    EXPECT_FLOAT_EQ(game->chainSpeed, 70);  // the stored speed stays
    if (c.approached < 70) {
      // One frame takes off 300 / 60 = 5 px/s, so the speed reads 65 after the first.
      EXPECT_FLOAT_EQ(head->speed, 70 - 300 * kDt);  // slowing at 300/s^2
    }
    // Getting from 70 to 35 takes 7 frames and to 20 takes 10, so 40 frames are enough. The head
    // moves less than 50 px meanwhile and stays in its zone.
    Frames(40);
    EXPECT_FLOAT_EQ(head->speed, c.approached);
    EXPECT_FLOAT_EQ(game->chainSpeed, 70);
  }
}

// The head starts 1 px before the end and crosses it almost at once. That ends play and sends the
// others on in state 112, but the loss is reported only when the chain is empty.
TEST_F(ChainTest, TheLevelIsLostWhenTheLastBirdHasEnteredTheCage) {
  game->birdsToCome = 30;
  const float end = static_cast<float>(PathCount());
  AddBird(2, end - 1, 0, 1, 70);
  AddBird(3, end - 41, 0, 1, 70);
  AddBird(2, end - 81, 0, 1, 70);
  game->pendingList.push_back(TakeBird());
  game->pendingList.push_back(TakeBird());
  // Measured after the five birds were taken. One returns with the head, making +1, then the two
  // others and the two waiting ones, making +5.
  const size_t pooled = g_birdPool.size();

  ASSERT_TRUE(RunUntil([this] { return game->chain.size() < 3; }, 10));
  EXPECT_TRUE(Played(SND_BIRDS_WALK_IN_CAGE));
  EXPECT_TRUE(game->notInPlay);
  for (K_ChainBird* bird : game->chain) EXPECT_EQ(bird->state, 112);
  EXPECT_EQ(CountEvents(MSG_LEVEL_LOST), 0);  // the head has arrived, the rest are on their way
  EXPECT_EQ(g_birdPool.size(), pooled + 1);

  ASSERT_TRUE(RunUntil([this] { return game->chain.empty(); }, 200));
  EXPECT_EQ(CountEvents(MSG_LEVEL_LOST), 1);
  EXPECT_EQ(g_events.back().id, MSG_LEVEL_LOST);
  EXPECT_EQ(game->birdsToCome, 0);
  EXPECT_TRUE(game->pendingList.empty());
  EXPECT_EQ(g_birdPool.size(), pooled + 5);  // the waiting birds go back too
  EXPECT_EQ(game->cage->GetAnimationId(), 14);
  Frames(10);
  EXPECT_EQ(CountEvents(MSG_LEVEL_LOST), 1);
  EXPECT_EQ(game->chain.size(), 0u);  // nothing enters a lost level
}

// A part walking back when the head reaches the cage used to meet the part behind it, brake
// and stand before the cage for ever: a lost level never ended.
TEST_F(ChainTest, BirdsWalkingBackWhenTheHeadReachesTheCageStillRunIntoIt) {
  game->birdsToCome = 30;
  const float end = static_cast<float>(PathCount());
  AddBird(2, end - 1, 0, 1, 70);
  AddBird(3, end - 41, 0, -1, 200);  // attracted back towards its kind behind
  AddBird(3, end - 75, 0, 1, 70);
  AddBird(4, end - 115, 105, 1, 70);
  AddBird(4, end - 155, 104, 0, 0);

  ASSERT_TRUE(RunUntil([this] { return game->chain.empty(); }, 600))
      << game->chain.size() << " birds left, the first in state " << game->chain.front()->state;
  EXPECT_EQ(CountEvents(MSG_LEVEL_LOST), 1);
}

// A part walking back that has got past the bird behind it touches it and is set back in
// front of it; read as a gap of its own colour, it used to be drawn further back for ever,
// leaving the chain out of order and the level without an end.
// A strike or the gem lesson stands every bird; during a lost level's rush into the cage
// that must not leave the rest standing before it for ever.
TEST_F(ChainTest, BirdsStoppedDuringTheRushIntoTheCageStillRunIntoIt) {
  game->birdsToCome = 30;
  const float end = static_cast<float>(PathCount());
  for (int k = 0; k < 5; ++k) AddBird(2 + k % 2, end - 1 - 40.0f * float(k), 0, 1, 70);
  ASSERT_TRUE(RunUntil([this] { return game->chain.size() < 5; }, 10));
  for (K_ChainBird* bird : game->chain) {
    bird->state = 104;
    bird->speed = 0;
    bird->direction = 0;
  }
  ASSERT_TRUE(RunUntil([this] { return game->chain.empty(); }, 600));
  EXPECT_EQ(CountEvents(MSG_LEVEL_LOST), 1);
}

// A spark or blast still under way may take the last birds of a lost level's rush into the
// cage; the cage closes then as after the last bird walks in, once (the soak found a level
// that never ended).
TEST_F(ChainTest, TheRushIntoTheCageEndsWhenABlastTakesTheLastBirds) {
  game->birdsToCome = 30;
  const float end = static_cast<float>(PathCount());
  for (int k = 0; k < 5; ++k) AddBird(2 + k % 2, end - 1 - 40.0f * float(k), 0, 1, 70);
  ASSERT_TRUE(RunUntil([this] { return game->chain.size() < 5; }, 10));
  ASSERT_FALSE(game->chain.empty());
  // As a blast takes birds: off the chain, into the dying list, then the end is looked at.
  const float at = game->chain.back()->pathPosition;
  for (K_ChainBird* bird : game->chain) game->dyingList.push_back(bird);
  game->chain.clear();
  game->CheckLevelEnd(at, true);
  RunUntil([] { return false; }, 120);
  EXPECT_EQ(CountEvents(MSG_LEVEL_LOST), 1);
  EXPECT_EQ(game->birdsToCome, 0);
}

TEST_F(ChainTest, APartThatGotPastTheBirdBehindItIsSetBackInFrontOfIt) {
  game->birdsToCome = 30;
  K_ChainBird* front = AddBird(2, 300, 0, -1, 300);
  K_ChainBird* behind = AddBird(2, 500);
  Frames(120);
  ASSERT_EQ(IndexOf(front), 0);
  ASSERT_EQ(IndexOf(behind), 1);
  EXPECT_GT(front->pathPosition, behind->pathPosition);
  EXPECT_TRUE(game->pendingList.empty());
}

TEST_F(ChainTest, RunsJoinWithinFiftyPixelsAndLoneBirdsDrawTheirKindCloser) {
  struct Case {
    const char* name;
    std::vector<int> kinds;
    std::vector<float> positions;
    int resolved;
    size_t chainAfter;
    int walksBack;  // index that turns to walk back, -1 none
  };
  // Up to 50 px apart, birds of a kind belong to one run. When the run is too short, a neighbour
  // of the kind more than 42 px away draws the front one back: 543 - 500 = 43 turns bird 1, while
  // 542 - 500 = 42 counts as touching. In the fifth case the resolved bird at 540 is itself the
  // front one and turns. Resolving the head moves nothing.
  const Case cases[] = {
      {"50 px apart join", {2, 2, 2}, {500, 450, 400}, 1, 0, -1},
      {"50.5 px apart do not, and draw closer", {2, 2, 2}, {500.5f, 450, 400}, 1, 3, 0},
      {"a neighbour 43 px ahead walks back", {3, 2, 2, 3}, {600, 543, 500, 460}, 2, 4, 1},
      {"at 42 px nothing moves", {3, 2, 2, 3}, {600, 542, 500, 460}, 2, 4, -1},
      {"a neighbour behind draws the bird back", {3, 2, 2, 3}, {600, 540, 497, 460}, 1, 4, 1},
      {"the head never attracts", {2, 2, 3}, {600, 540, 500}, 0, 3, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (K_ChainBird* bird : game->chain) ReturnBird(bird);
    game->chain.clear();
    game->birdsToCome = 30;
    for (size_t i = 0; i < c.kinds.size(); ++i) AddBird(c.kinds[i], c.positions[i]);
    // No frame is run, so the distances are those of the table when the run is resolved.
    game->ResolveMatch(c.resolved);
    EXPECT_EQ(game->chain.size(), c.chainAfter);
    for (size_t i = 0; i < game->chain.size(); ++i) {
      const bool back = static_cast<int>(i) == c.walksBack;
      EXPECT_EQ(game->chain[i]->state == 0 && game->chain[i]->direction == -1, back) << i;
    }
  }
}

// The second argument is the kind of a shot about to be added, or -1 to count the bird's own kind.
// With kinds 2, 2, 3, 2, a shot of 2 at index 1 gives 2 + 1 = 3. At index 2 it joins just the one
// 2 behind, although two more stand ahead. Indexes outside the chain, -1 and 4, answer false.
TEST_F(ChainTest, MakesMatchCountsTheKindAroundTheBirdWithoutDistances) {
  AddBird(2, 600);
  AddBird(2, 100);  // far apart: distances play no part
  AddBird(3, 60);
  AddBird(2, 20);
  EXPECT_FALSE(game->MakesMatch(1, -1));  // two of its own kind
  EXPECT_TRUE(game->MakesMatch(1, 2));    // a shot of that kind would make three
  EXPECT_FALSE(game->MakesMatch(2, 2));   // only the 2 behind counts
  EXPECT_FALSE(game->MakesMatch(2, 3));
  EXPECT_FALSE(game->MakesMatch(-1, -1));
  EXPECT_FALSE(game->MakesMatch(4, 2));
}

TEST_F(ChainTest, ARunOfEggsHatchesInPlaceAndCountsNothing) {
  game->birdsToCome = 30;
  AddBird(3, 520);
  for (int i = 0; i < 3; ++i) AddBird(10001, 480.0f - 40.0f * static_cast<float>(i));
  AddBird(3, 360);
  for (K_ChainBird* bird : game->chain) bird->visible = true;
  // Starting from 1 shows that hatching neither raises the combo nor resets it to 0.
  game->combo = 1;
  game->ResolveMatch(2);
  ASSERT_EQ(game->chain.size(), 5u);
  // The level made in SetUp has the colours 2 and 3, so the eggs must hatch into one of these. The
  // birds keep their places, and the chain keeps its five.
  for (size_t i = 1; i <= 3; ++i) {
    EXPECT_GE(game->chain[i]->GetKind(), 2);
    EXPECT_LE(game->chain[i]->GetKind(), 3);
  }
  EXPECT_EQ(game->freedBirds.size(), 3u);  // the shells
  EXPECT_EQ(game->birdsToCome, 30);
  EXPECT_EQ(game->combo, 1);
  EXPECT_TRUE(Progress().empty());
}

TEST_F(ChainTest, TheComboChoosesTheMatchSound) {
  // Needed for the case beyond the combo sounds, whose sound is handed to the fader. TearDown
  // deletes it.
  g_musicFader = new K_MusicFader();
  struct Case {
    int comboBefore;
    int sound;  // -1: the fader plays it later
  };
  // ResolveMatch raises the combo first and chooses by the new value: 0 becomes 1 and plays the
  // match sound, 1 becomes 2 and plays the first combo sound, 4 becomes 5 and plays the fourth. At
  // 7 none is played at once, and the fourth is queued in the fader at level 0.25.
  const Case cases[] = {{0, SND_MATCH}, {1, SND_COMBO01}, {4, SND_COMBO04}, {6, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comboBefore + 1);
    for (K_ChainBird* bird : game->chain) ReturnBird(bird);
    game->chain.clear();
    game->birdsToCome = 30;
    AddBird(3, 520);
    for (int i = 0; i < 3; ++i) AddBird(2, 480.0f - 40.0f * static_cast<float>(i));
    AddBird(3, 360);
    game->combo = c.comboBefore;
    MarkSounds();
    game->ResolveMatch(2);
    EXPECT_EQ(game->combo, c.comboBefore + 1);
    for (int id : {SND_MATCH, SND_COMBO01, SND_COMBO04}) {
      // Checks the silent sounds as well as the expected one, so two sounds for one match would
      // fail.
      EXPECT_EQ(Played(id), id == c.sound) << id;
    }
    const auto delayed = g_musicFader->GetDelayedSounds();
    const bool late = std::any_of(delayed.begin(), delayed.end(), [](const K_MusicFader::Record& r) {
      return r.id == SND_COMBO04 && std::fabs(r.level - 0.25f) < 1e-4f;
    });
    EXPECT_EQ(late, c.sound == -1);
  }
  // A big single run gets the praise text without any combo.
  for (K_ChainBird* bird : game->chain) ReturnBird(bird);
  game->chain.clear();
  // The old texts go back to the pool instead of being dropped, so they stay owned and can be used
  // again.
  for (K_TextObject* t : game->activeTexts) game->textPool.push_back(t);
  game->activeTexts.clear();
  game->combo = 0;
  AddBird(3, 600);
  for (int i = 0; i < 9; ++i) AddBird(2, 560.0f - 40.0f * static_cast<float>(i));
  game->ResolveMatch(3);
  // Nine birds give +90 and the praise, although the combo is just 1.
  EXPECT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Texts()[0], "+90");
}

TEST_F(ChainTest, AFloatingTextGrowsHoldsAndFadesAndStandsStillWhilePaused) {
  game->ShowText(0, 1, 30, 100, 120);
  ASSERT_EQ(game->activeTexts.size(), 1u);
  K_TextObject* t = game->activeTexts[0];
  EXPECT_STREQ(t->GetText(), "+30");
  // Four steps of 0.1 s bring the scale to 0.4, with the text still fully opaque.
  for (int i = 0; i < 4; ++i) game->UpdateTexts(0.1f);
  EXPECT_FLOAT_EQ(t->GetScale(), 0.4f);
  EXPECT_FLOAT_EQ(t->GetAlpha(), 255);

  game->SetPaused(true);
  for (int i = 0; i < 10; ++i) game->UpdateTexts(0.1f);
  EXPECT_FLOAT_EQ(t->GetScale(), 0.4f);
  EXPECT_FLOAT_EQ(t->GetAlpha(), 255);
  game->SetPaused(false);

  float gone = 0;
  // Steps of 1 ms measure the remaining life to within the 5 ms allowed, and the limit of 1 s ends
  // the loop if the text never goes.
  while (!game->activeTexts.empty() && gone < 1) {
    game->UpdateTexts(0.001f);
    gone += 0.001f;
  }
  EXPECT_NEAR(gone, 0.2875f, 0.005f);
  EXPECT_EQ(game->textPool.back(), t);  // back in the pool for the next one
}

TEST_F(ChainTest, PlayTimeGrowsOnlyWhileTheLevelIsInPlayAndUnpaused) {
  g_profileRecord = K_UserProfile();
  g_profile = &g_profileRecord;
  Frames(60);
  EXPECT_NEAR(g_profileRecord.levelPlayTime, 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(g_statPlayTime, g_profileRecord.levelPlayTime);

  game->SetPaused(true);
  Frames(30);
  game->SetPaused(false);
  game->notInPlay = true;
  Frames(30);
  EXPECT_NEAR(g_profileRecord.levelPlayTime, 1.0f, 1e-3f);

  // Without a player the statistics copy counts on its own.
  game->notInPlay = false;
  g_profile = nullptr;
  g_statPlayTime = 5;
  Frames(30);
  EXPECT_NEAR(g_statPlayTime, 5.5f, 1e-3f);
  EXPECT_NEAR(g_profileRecord.levelPlayTime, 1.0f, 1e-3f);
  g_statPlayTime = 0;
}

// Two landings finish in the same frame as a hit that inserts a bird between them, so both runs
// have to be kept for the next frame. Resolving just the latest one would leave three birds
// behind.
TEST_F(ChainTest, ALandingThatMeetsAHitOrAnotherLandingIsResolvedTheNextFrame) {
  game->birdsToCome = 30;
  AddBird(2, 600);
  AddBird(2, 560);
  K_ChainBird* landing = AddBird(2, 520);
  AddBird(3, 300);
  AddBird(3, 260);
  K_ChainBird* second = AddBird(3, 220);
  for (K_ChainBird* bird : {landing, second}) {
    bird->landing = true;
    bird->y += 0.5f;  // arrives in the next frame
  }
  // The shot reaches the bird at 300 in the same frame.
  K_ChainBird* s = Fire(5, game->chain[3]->x, game->chain[3]->y + 20);

  Frames(1);
  EXPECT_FALSE(landing->landing);
  EXPECT_FALSE(second->landing);
  EXPECT_NE(IndexOf(s), -1);  // the hit went first
  EXPECT_TRUE(game->dyingList.empty());
  Frames(1);
  // Both runs were resolved, neither dropped.
  EXPECT_EQ(game->dyingList.size(), 6u);
  EXPECT_EQ(Progress().size(), 2u);
}

TEST_F(ChainTest, PushesAndPullsReachTheTouchingBirdsAndStopAtBothEnds) {
  AddBird(2, 600);
  AddBird(2, 557);  // 43 px: moves with a push
  AddBird(3, 513);  // 44 px: stays
  AddBird(3, 468);  // 45 px: moves with a pull
  AddBird(2, 422);  // 46 px: stays
  // A push travels towards the head and passes on while the next bird is up to 43 px away. From
  // index 2 the gap is 557 - 513 = 44, so it stops there. From index 1 the gap is 43, and both
  // birds advance 5 px.
  game->PushBird(2, 105, 1, 0, 90);
  EXPECT_EQ(game->chain[2]->state, 105);
  EXPECT_EQ(game->chain[1]->state, 104);
  game->PushBird(1, 105, 1, 5, 90);
  EXPECT_EQ(game->chain[0]->state, 105);
  EXPECT_FLOAT_EQ(game->chain[0]->pathPosition, 605);
  EXPECT_FLOAT_EQ(game->chain[1]->pathPosition, 562);

  // A pull travels towards the tail and reaches a little further, up to 45 px: 513 - 468 = 45
  // takes bird 3 along by 10 px, and 468 - 422 = 46 leaves bird 4 standing.
  game->PullBird(2, 106, -1, 10, 30);
  EXPECT_EQ(game->chain[3]->state, 106);
  EXPECT_FLOAT_EQ(game->chain[3]->pathPosition, 458);
  EXPECT_EQ(game->chain[4]->state, 104);
  EXPECT_FLOAT_EQ(game->chain[3]->timer, game->chain[2]->timer);

  const std::vector<float> before = {605, 562, 503, 458, 422};
  // One below the first index, one past the last and one far beyond: the call must change nothing.
  for (int index : {-1, 5, 99}) {
    game->PushBird(index, 0, 1, 50, 1);
    game->PullBird(index, 0, 1, 50, 1);
  }
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_FLOAT_EQ(game->chain[i]->pathPosition, before[i]) << i;
  }
}

TEST_F(ChainTest, ALevelWithoutAGoalReportsFullProgress) {
  // With a goal of 0 the share of the goal would be a division by zero, so progress is reported as
  // 1 instead.
  game->goal = 0;
  game->birdsToCome = 5;
  AddBird(3, 520);
  for (int i = 0; i < 3; ++i) AddBird(2, 480.0f - 40.0f * static_cast<float>(i));
  AddBird(3, 360);
  game->ResolveMatch(2);
  ASSERT_EQ(Progress().size(), 1u);
  EXPECT_FLOAT_EQ(Progress()[0].progress, 1.0f);
  EXPECT_FLOAT_EQ(game->GoalProgress(), 1.0f);
  // Without a player nothing counts the combo, and nothing breaks.
  game->combo = 3;
  // The first match left the two 3s, so the new birds go between them at index 1, and their
  // positions are then set from 480 down to keep the chain in order.
  game->chain.insert(game->chain.begin() + 1, {TakeBird(), TakeBird(), TakeBird()});
  for (size_t i = 1; i <= 3; ++i) {
    game->chain[i]->SetColour(2);
    game->chain[i]->pathPosition = 480.0f - 40.0f * static_cast<float>(i - 1);
  }
  game->ResolveMatch(2);
  EXPECT_EQ(game->combo, 4);
}

}  // namespace

namespace {

// The ball flies between the birds at 400 and 360 and reaches both in one frame, while the one at
// 320 is 60 px to the side. A colour bird hit this way counts as a run of one, and the egg counts
// nothing, so birds to come go from 30 to 29.
TEST_F(ChainTest, ACannonballDestroysColourBirdsAndHatchesEggsAndFliesOn) {
  game->birdsToCome = 30;
  K_ChainBird* colour = AddBird(2, 400);
  K_ChainBird* egg = AddBird(10001, 360);
  K_ChainBird* far = AddBird(3, 320);
  K_ChainBird* ball = Fire(3, 380, 230);
  SetBirdAnimation(ball, 25, 1, 1);  // the cannonball look
  ball->flightSpeed = 700;
  // Guards the setup: the animation must have given the frame that belongs to the cannonball look,
  // or the shot would be tested as an ordinary bird.
  ASSERT_EQ(ball->GetFrame(), 65);
  MarkSounds();

  Frames(1);
  EXPECT_EQ(game->shot, ball);  // it flies on
  ASSERT_EQ(game->dyingList.size(), 1u);
  EXPECT_EQ(game->dyingList.front(), colour);
  ASSERT_EQ(Progress().size(), 1u);
  EXPECT_EQ(Progress()[0].count, 1);
  EXPECT_EQ(Progress()[0].multiplier, 1);
  EXPECT_EQ(Progress()[0].counterIndex, 1);
  EXPECT_EQ(game->birdsToCome, 29);
  EXPECT_EQ(IndexOf(egg), 0);
  EXPECT_LT(egg->GetKind(), 9);  // hatched into a level colour, still in the chain
  EXPECT_EQ(egg->state, 105);
  EXPECT_EQ(IndexOf(far), 1);
  EXPECT_EQ(far->GetKind(), 3);
}

// At 70 px/s a bird moves about 1.2 px a frame, so the walker at 1 crosses the start at once and
// is put back to 0. The bird ahead is kept 40 px from it.
TEST_F(ChainTest, BirdsPushedOutOfThePathStartWaitAndComeBackLastOutFirst) {
  game->birdsToCome = 30;
  K_ChainBird* ahead = AddBird(3, 41, 0, -1, 70);
  K_ChainBird* walker = AddBird(2, 1, 0, -1, 70);
  K_ChainBird* braking = AddBird(3, -30, 105, -1, 10);
  Frames(1);
  // A walking bird is set back to the start and backs off, and the bird touching it keeps
  // its spacing; a braking one leaves the chain.
  EXPECT_EQ(IndexOf(walker), 1);
  EXPECT_FLOAT_EQ(walker->pathPosition, 0);
  EXPECT_EQ(walker->state, 103);
  EXPECT_EQ(walker->direction, -1);
  EXPECT_EQ(ahead->state, 103);
  EXPECT_NEAR(ahead->pathPosition, 40, 0.01f);
  EXPECT_EQ(IndexOf(braking), -1);
  ASSERT_EQ(game->pendingList.size(), 1u);
  game->pendingList.clear();
  // A bird that left the chain belongs to the waiting list. Once that list is cleared by hand, the
  // bird has to be returned by hand too.
  ReturnBird(braking);

  // Braking birds beyond the start leave the chain.
  for (K_ChainBird* bird : game->chain) ReturnBird(bird);
  game->chain.clear();
  K_ChainBird* first = AddBird(2, 10, 105, -1, 200);
  K_ChainBird* second = AddBird(3, -2, 105, -1, 200);
  Frames(1);
  EXPECT_EQ(IndexOf(second), -1);
  ASSERT_TRUE(RunUntil([&] { return IndexOf(first) == -1; }, 30));
  ASSERT_EQ(game->pendingList.size(), 2u);
  // Each bird leaving goes to the front of the list, and entry also takes from the front. The one
  // nearest the head left last, so it enters first and the old order is restored.
  EXPECT_EQ(game->pendingList.front(), first);  // the last one out waits in front

  // They enter again before any new bird, in that order, keeping their kinds.
  for (K_ChainBird* bird : game->chain) ReturnBird(bird);
  game->chain.clear();
  game->startCountdown = -10;
  const int spawned = game->birdsSpawned;
  Frames(1);
  ASSERT_EQ(game->chain.size(), 1u);
  EXPECT_EQ(game->chain[0], first);
  EXPECT_EQ(first->GetKind(), 2);
  ASSERT_TRUE(RunUntil([this] { return game->chain.size() == 2; }, 60));
  EXPECT_EQ(game->chain[1], second);
  EXPECT_EQ(game->birdsSpawned, spawned);  // coming back is not a new bird
}

}  // namespace

namespace {

TEST_F(ChainTest, TheBombBirdTakesTheBirdItHitsAndTheNeighboursTouchingIt) {
  struct Case {
    const char* name;
    std::vector<float> positions;
    int hit;
    std::vector<int> left;  // indexes of the birds that stay
  };
  // The bomb takes the bird hit and a neighbour up to 42 px away on either side. Hit at 400, the
  // bird at 440 goes, while 357 is 43 px away and stays. The last case is the exception: the bird
  // ahead is the head and goes even from 100 px.
  const Case cases[] = {
      {"the head and one behind", {400, 360, 320}, 0, {2}},
      {"the tail and one ahead", {400, 360, 320}, 2, {0}},
      {"both neighbours within 42 px", {480, 440, 400, 360, 320}, 2, {0, 4}},
      {"a neighbour 43 px away stays", {523, 483, 440, 400, 357, 317}, 3, {0, 1, 4, 5}},
      {"the head is taken whatever the gap", {500, 400, 360}, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (K_ChainBird* bird : game->chain) ReturnBird(bird);
    game->chain.clear();
    game->birdsToCome = 30;
    game->combo = 3;
    std::vector<K_ChainBird*> birds;
    for (float p : c.positions) birds.push_back(AddBird(2, p));
    K_ChainBird* bomb = Fire(BIRD_BOMB, birds[static_cast<size_t>(c.hit)]->x, 230);
    // Counted after the bomb was taken from the pool, so its return adds one to the number of
    // birds removed.
    const size_t pooled = g_birdPool.size();
    g_events.clear();

    game->OnShotHit(c.hit);
    std::vector<K_ChainBird*> expected;
    for (int k : c.left) expected.push_back(birds[static_cast<size_t>(k)]);
    EXPECT_EQ(game->chain, expected);
    EXPECT_EQ(game->shot, nullptr);
    // Gone at once: back in the pool with the bomb, counting nothing.
    EXPECT_EQ(g_birdPool.size(), pooled + (c.positions.size() - c.left.size()) + 1);
    EXPECT_NE(std::find(g_birdPool.begin(), g_birdPool.end(), bomb), g_birdPool.end());
    EXPECT_TRUE(game->dyingList.empty());
    EXPECT_EQ(game->birdsToCome, 30);
    // The combo starts at 3 to show that a bomb ends it.
    EXPECT_EQ(game->combo, 0);
    EXPECT_TRUE(g_events.empty());
    EXPECT_FLOAT_EQ(game->shakeProgress, 0);
  }
}

TEST_F(ChainTest, ANewBirdEntersBehindTheTailOrDrawsATailOfItsKindBack) {
  struct Case {
    const char* name;
    float tailPosition;
    int tailKind;
    float newPosition;
    int newState;
    bool tailWalksBack;
  };
  // Behind a tail at 70 the new bird starts at 70 - 40 = 30 and copies state, speed and timer2.
  // Behind one at 120 it starts at 0 with the normal speed, and the tail turns back only if the
  // kinds are equal.
  const Case cases[] = {
      {"close behind, with the tail's movement", 70, 2, 30, 101, false},
      {"a tail of its kind far ahead walks back to it", 120, 2, 0, 0, true},
      {"a tail of another kind walks on", 120, 3, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (K_ChainBird* bird : game->chain) ReturnBird(bird);
    game->chain.clear();
    game->startCountdown = -10;
    game->birdsToCome = 30;
    // With one colour in the level, the new bird is known to be a 2. The run counter of -1 keeps
    // the draw a single one.
    game->levelColours = {2};
    game->spawnColourBag.clear();
    game->sameColourRunLeft = -1;
    K_ChainBird* tail = AddBird(c.tailKind, c.tailPosition, 101, 1, 90);
    tail->timer2 = 4;
    game->SpawnBird();
    ASSERT_EQ(game->chain.size(), 2u);
    K_ChainBird* bird = game->chain[1];
    EXPECT_EQ(bird->GetKind(), 2);
    EXPECT_FLOAT_EQ(bird->pathPosition, c.newPosition);
    EXPECT_EQ(bird->state, c.newState);
    EXPECT_FLOAT_EQ(bird->speed, c.newState == 101 ? 90 : 70);
    // Where nothing is copied this compares the value with itself, so timer2 is checked in the
    // first case alone.
    EXPECT_FLOAT_EQ(bird->timer2, c.newState == 101 ? 4 : bird->timer2);
    EXPECT_EQ(tail->direction == -1 && tail->state == 0, c.tailWalksBack);
  }
}

TEST_F(ChainTest, AGapBetweenColoursBrakesThePartAheadAndAGapOfOneColourClosesWithASound) {
  // Different colours: the part ahead brakes and stands.
  game->birdsToCome = 30;
  K_ChainBird* head = AddBird(3, 500, 0, 1, 70);
  AddBird(2, 440);
  Frames(1);
  EXPECT_EQ(head->state, 105);
  Frames(10);
  EXPECT_EQ(head->state, 104);
  // The resting place is noted after the braking, then compared half a second later to show that
  // the part stands and does not creep.
  const float stood = head->pathPosition;
  Frames(30);
  EXPECT_FLOAT_EQ(head->pathPosition, stood);

  // One colour: the part ahead walks back, touches, and the two brake together 40 px apart.
  for (K_ChainBird* bird : game->chain) ReturnBird(bird);
  game->chain.clear();
  // The gap of 500 - 440 = 60 lies between the two 2s. The 3 at 540 touches the front 2 and must
  // follow it, and the 3 at 400 closes the chain, so the pair cannot grow into a run.
  K_ChainBird* d = AddBird(3, 540);
  K_ChainBird* a = AddBird(2, 500);
  K_ChainBird* b = AddBird(2, 440);
  AddBird(3, 400);
  Frames(1);
  EXPECT_EQ(a->state, 0);
  EXPECT_EQ(a->direction, -1);
  EXPECT_EQ(d->direction, -1);  // the bird touching it comes along
  MarkSounds();
  ASSERT_TRUE(RunUntil([&] { return a->state == 105; }, 120));
  EXPECT_TRUE(Played(SND_BIRDS_CONNECT));  // two of a kind make no run
  EXPECT_NEAR(PathDistance(a, b), 40, 1e-3f);
  EXPECT_EQ(b->state, 105);
  EXPECT_EQ(b->direction, -1);
  EXPECT_TRUE(Progress().empty());
  EXPECT_EQ(game->chain.size(), 4u);
}

}  // namespace

namespace {

// Two of the three removed birds carry a bonus, so two symbols are expected. They are left out
// only when the goal is reached and the chain is empty as well; reaching the goal with birds still
// in the chain is not enough.
TEST_F(ChainTest, RemovedBirdsReleaseTheirBonusSymbolsUnlessTheRunEndsTheLevel) {
  struct Case {
    const char* name;
    int birdsToCome;
    bool withNeighbours;
    size_t symbols;
  };
  const Case cases[] = {
      {"birds still to come", 30, true, 2},
      {"the goal reached, birds left in the chain", 3, true, 2},
      {"the run takes the last birds of the goal", 3, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (K_ChainBird* bird : game->chain) ReturnBird(bird);
    game->chain.clear();
    // Symbols are not pooled, so they are freed before the list is cleared.
    for (K_BonusIcon* icon : game->bonusSymbols) FreeBonusIcon(icon);
    game->bonusSymbols.clear();
    game->birdsToCome = c.birdsToCome;
    if (c.withNeighbours) AddBird(3, 520);
    K_ChainBird* a = AddBird(8, 480);
    AddBird(8, 440);
    K_ChainBird* b = AddBird(8, 400);
    if (c.withNeighbours) AddBird(3, 360);
    a->SetBonus(BONUS_PAUSE);
    b->SetBonus(BONUS_AIM);
    // Both indexes name the same middle bird at 440, which moves up one place when there is no
    // neighbour ahead.
    game->ResolveMatch(c.withNeighbours ? 2 : 1);
    ASSERT_EQ(game->bonusSymbols.size(), c.symbols);
    for (K_BonusIcon* icon : game->bonusSymbols) {
      EXPECT_FLOAT_EQ(icon->iconScaleX, 0.2f);
      EXPECT_EQ(icon->GetColor(), 0xFFFFFFFFu);  // colour 8 is shown white, not black
    }
    if (c.symbols > 0) {
      EXPECT_FLOAT_EQ(game->bonusSymbols[0]->a, a->x);
      EXPECT_FLOAT_EQ(game->bonusSymbols[1]->b, b->y);
    }
  }
}

}  // namespace
