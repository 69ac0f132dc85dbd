// Bonuses of the main mode on the straight test chain: what each kind does when its bird goes
// in a match, the order when several go off together, the hand-out every N destroyed birds,
// and sparks whose bird has left the chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "support/chain_fixture.h"

namespace {

class BonusTest : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    game->goal = 30;
    game->birdsToCome = 30;
    game->launcher->ShowAimBeam(false);
  }

  // Head first: 5, 4, a run of three 2s (its middle bird carries the bonuses), 3, 2, 6, 6.
  // Colours that sit side by side differ, so nothing closes up into a run afterwards.
  void BuildChain() {
    for (K_ChainBird* bird : game->chain) ReturnBird(bird);
    game->chain.clear();
    const int kinds[] = {5, 4, 2, 2, 2, 3, 2, 6, 6};
    const float positions[] = {640, 560, 520, 480, 440, 400, 360, 320, 280};
    birds.clear();
    for (size_t i = 0; i < 9; ++i) birds.push_back(AddBird(kinds[i], positions[i]));
  }
  // Gives the run's birds the bonuses (the middle bird the first, then the run's first bird),
  // so the match point is the middle bird's, and resolves the run.
  void GoOff(std::initializer_list<int> kinds) {
    K_ChainBird* carriers[] = {birds[3], birds[2]};
    size_t n = 0;
    for (int kind : kinds) carriers[n++]->SetBonus(kind);
    MarkSounds();
    g_events.clear();
    game->ResolveMatch(IndexOf(birds[3]));
  }
  // Everything of the last case back to the pool; the path stays sampled.
  void Reset() {
    game->ClearLevel();
    game->notInPlay = false;
    game->birdsToCome = 30;
    g_events.clear();
  }
  int Sparks(int sparkKind) const {
    int n = 0;
    for (K_Emitter* e : game->timedEffects) {
      if (e->effectId >= FX_F1 && e->effectId <= FX_F8 && e->data.kind == sparkKind) ++n;
    }
    return n;
  }
  bool InChain(const K_ChainBird* bird) const { return IndexOf(bird) >= 0; }
  bool Dying(const K_ChainBird* bird) const {
    return std::find(game->dyingList.begin(), game->dyingList.end(), bird) !=
           game->dyingList.end();
  }

  std::vector<K_ChainBird*> birds;
};

TEST_F(BonusTest, EachKindDoesItsOwnThingWhenItsBirdGoesInAMatch) {
  struct Case {
    const char* name;
    int kind;
    int sound;
    int frames;  // run after the match
    std::function<void()> check;
  };
  const Case cases[] = {
      {"aim: the launcher's beam for 20 s", BONUS_AIM, SND_PRICEL_BONUS, 0,
       [this] {
         EXPECT_TRUE(game->launcher->IsAimBeamOn());
         EXPECT_FLOAT_EQ(game->launcher->GetBeamTime(), 20);
       }},
      {"reverse: every bird runs back at 320 px/s at least", BONUS_REVERSE, SND_REVERS_BONUS, 0,
       [this] {
         for (K_ChainBird* b : game->chain) {
           EXPECT_EQ(b->state, 106);
           EXPECT_EQ(b->direction, -1);
           EXPECT_GE(b->speed, 320);  // 4 x 70 would be only 280
           EXPECT_FLOAT_EQ(b->timer, 1);
         }
         EXPECT_FLOAT_EQ(game->lastReverseTime, K_Game::EngineTime());
       }},
      {"pause: every bird brakes and stands 8 s", BONUS_PAUSE, SND_PAUSE_BONUS, 0,
       [this] {
         for (K_ChainBird* b : game->chain) {
           EXPECT_EQ(b->state, 107);
           EXPECT_FLOAT_EQ(b->timer, 8);
         }
       }},
      {"colour: a spark takes every other bird of the run's colour", BONUS_COLOUR,
       SND_COLOR_BONUS, 40,
       [this] {
         EXPECT_TRUE(Dying(birds[6]));
         EXPECT_FALSE(InChain(birds[6]));
         EXPECT_EQ(game->chain.size(), 5u);
         EXPECT_TRUE(Played(SND_COLOR_BONUS_BIRD));
         EXPECT_EQ(game->birdsToCome, 26);
         ASSERT_EQ(Progress().size(), 2u);
         EXPECT_EQ(Progress()[1].count, 1);
         EXPECT_EQ(Progress()[1].counterIndex, 1);
       }},
      {"bomb: the birds within 150 px of the match point", BONUS_BOMB, SND_BONUS_BOMB, 0,
       [this] {
         // From x 480: 4 and 3 are 80 px away, the second 2 is 120; 5 and the first 6 are
         // 160 px away and stay.
         EXPECT_EQ(game->chain,
                   (std::vector<K_ChainBird*>{birds[0], birds[7], birds[8]}));
         for (size_t i : {1u, 5u, 6u}) EXPECT_TRUE(Dying(birds[i])) << i;
         EXPECT_EQ(game->birdsToCome, 24);
         EXPECT_EQ(Progress().size(), 4u);
         EXPECT_FLOAT_EQ(game->shakeProgress, 0);  // a shake has just begun
       }},
      {"cannonball: a core flies to the launcher and loads a cannonball", BONUS_CANNONBALL,
       SND_YADRO_BONUS, 42,
       [this] {
         ASSERT_NE(game->launcher->GetLoadedBird(), nullptr);
         EXPECT_EQ(game->launcher->GetLoadedBird()->GetFrame(), K_Game::kCannonballFrame);
       }},
      {"strike: three birds on each side of the run are struck from above", BONUS_STRIKE, -1,
       60,
       [this] {
         // The run stood at 2..4: the struck range is 0..4 of what is lef
         EXPECT_EQ(game->chain, (std::vector<K_ChainBird*>{birds[8]}));
         EXPECT_EQ(game->birdsToCome, 22);
         EXPECT_TRUE(Played(SND_COLOR_BONUS_BIRD));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->birdsToCome = 30;
    game->launcher->ShowAimBeam(false);
    game->launcher->LoadBird(2);
    BuildChain();
    GoOff({c.kind});
    EXPECT_EQ(game->chain.size(), 6u - (c.kind == BONUS_BOMB ? 3u : 0u));
    if (c.sound >= 0) {
      EXPECT_TRUE(Played(c.sound));
    }
    Frames(c.frames);
    c.check();
    Reset();
  }
}

TEST_F(BonusTest, TheStrikeStopsTheChainMarksItsSixBirdsAndLetsTheirSparksFall) {
  BuildChain();
  K_ChainBird* egg = birds[0];  // not beside the run, which would hatch it first
  egg->SetSpecial(0);
  GoOff({BONUS_STRIKE});
  // Left: egg, 4, 3, 2, 6, 6; struck: indexes 0..4.
  for (size_t i = 0; i < game->chain.size(); ++i) {
    K_ChainBird* b = game->chain[i];
    EXPECT_EQ(b->state, 104);
    EXPECT_FLOAT_EQ(b->timer, 2);
    EXPECT_EQ(b->strikeMark, i <= 4 ? 100 : -1) << i;
  }
  ASSERT_EQ(Sparks(K_Game::kStrikeSpark), 5);
  for (K_Emitter* e : game->timedEffects) {
    if (e->data.kind == K_Game::kStrikeSpark) {
      EXPECT_FLOAT_EQ(e->y, -50);  // from above
    }
  }
  EXPECT_EQ(game->timedEffects.front()->effectId, FX_F2);  // the run's colour

  ASSERT_TRUE(RunUntil([this] { return Sparks(K_Game::kStrikeSpark) == 0; }, 60));
  // The colour birds are destroyed and counted, the plain egg hatches and stays.
  EXPECT_EQ(game->chain, (std::vector<K_ChainBird*>{egg, birds[8]}));
  EXPECT_LT(egg->GetKind(), 9);
  EXPECT_EQ(egg->state, 105);
  EXPECT_EQ(egg->strikeMark, 0);
  EXPECT_EQ(game->birdsToCome, 23);
  EXPECT_EQ(Progress().size(), 5u);

  // A strike with the chain gone does nothing.
  Reset();
  game->ApplyBonus(BONUS_STRIKE, 2, 0, 2, nullptr);
  EXPECT_TRUE(game->timedEffects.empty());
}

TEST_F(BonusTest, SeveralKindsFromOneMatchGoOffInTheirOrder) {
  // A pause wins over a reverse.
  BuildChain();
  const float reversedAt = game->lastReverseTime;
  GoOff({BONUS_PAUSE, BONUS_REVERSE});
  for (K_ChainBird* b : game->chain) EXPECT_EQ(b->state, 107);
  EXPECT_FALSE(Played(SND_REVERS_BONUS));
  EXPECT_FLOAT_EQ(game->lastReverseTime, reversedAt);

  // The strike comes after the pause: the chain stands 2 s, not 8.
  BuildChain();
  GoOff({BONUS_PAUSE, BONUS_STRIKE});
  for (K_ChainBird* b : game->chain) EXPECT_FLOAT_EQ(b->timer, 2);
  EXPECT_EQ(Sparks(K_Game::kStrikeSpark), 5);
  Reset();

  // A colour bonus takes the strike's place.
  BuildChain();
  GoOff({BONUS_COLOUR, BONUS_STRIKE});
  EXPECT_EQ(Sparks(K_Game::kStrikeSpark), 0);
  EXPECT_EQ(Sparks(K_Game::kColourSpark), 1);
  for (K_ChainBird* b : game->chain) EXPECT_NE(b->strikeMark, 100);
  Reset();

  // The colour sparks leave before the bomb: one flies to a bird the bomb then takes, and
  // its arrival counts nothing more.
  BuildChain();
  GoOff({BONUS_COLOUR, BONUS_BOMB});
  EXPECT_EQ(Sparks(K_Game::kColourSpark), 1);
  EXPECT_TRUE(Dying(birds[6]));
  const int toCome = game->birdsToCome;
  const size_t events = Progress().size();
  ASSERT_TRUE(RunUntil([this] { return Sparks(K_Game::kColourSpark) == 0; }, 60));
  EXPECT_EQ(game->birdsToCome, toCome);
  EXPECT_EQ(Progress().size(), events);
  EXPECT_EQ(game->chain.size(), 3u);
}

TEST_F(BonusTest, ASparkWhoseBirdLeftTheChainTakesNothingElse) {
  for (int sparkKind : {K_Game::kColourSpark, K_Game::kStrikeSpark}) {
    SCOPED_TRACE(sparkKind == K_Game::kColourSpark ? "colour spark" : "strike spark");
    BuildChain();
    if (sparkKind == K_Game::kColourSpark) {
      GoOff({BONUS_COLOUR});
    } else {
      GoOff({BONUS_STRIKE});
    }
    ASSERT_GT(Sparks(sparkKind), 0);
    // The spark's bird leaves and the pool hands it out again as a new bird of the chain.
    auto* e = *std::find_if(game->timedEffects.begin(), game->timedEffects.end(),
                            [](K_Emitter* x) { return x->effectId >= FX_F1; });
    K_ChainBird* target = static_cast<K_ChainBird*>(e->data.target);
    game->chain.erase(game->chain.begin() + IndexOf(target));
    game->ReleaseBird(target);
    K_ChainBird* again = AddBird(2, 100);
    ASSERT_EQ(again, target);
    const int toCome = game->birdsToCome;
    ASSERT_TRUE(RunUntil([&] { return Sparks(sparkKind) == 0; }, 60));
    EXPECT_TRUE(InChain(again));
    EXPECT_FALSE(Dying(again));
    EXPECT_EQ(again->GetKind(), 2);
    // Only the sparks of the birds still there counted.
    const int others = sparkKind == K_Game::kColourSpark ? 0 : 4;
    EXPECT_EQ(game->birdsToCome, toCome - others);
    EXPECT_EQ(static_cast<int>(Progress().size()), 1 + others);
    Reset();
  }
}

TEST_F(BonusTest, AColourSparkAtItsBirdArrivesAtOnceAndAMissingColourOnlyClearsTheMarks) {
  BuildChain();
  K_ChainBird* target = birds[6];
  MarkSounds();
  game->ApplyBonus(BONUS_COLOUR, 2, target->x, target->y, nullptr);
  EXPECT_EQ(Sparks(K_Game::kColourSpark), 4);
  Frames(1);
  EXPECT_TRUE(Dying(target));  // no distance to fly
  for (K_Emitter* e : game->timedEffects) EXPECT_FALSE(std::isnan(e->x));

  Reset();
  BuildChain();
  for (K_ChainBird* b : game->chain) b->strikeMark = 100;
  MarkSounds();
  game->ApplyBonus(BONUS_COLOUR, 7, 400, 200, nullptr);
  EXPECT_TRUE(game->timedEffects.empty());
  EXPECT_FALSE(Played(SND_COLOR_BONUS));
  for (K_ChainBird* b : game->chain) EXPECT_EQ(b->strikeMark, -1);
}

TEST_F(BonusTest, KindsWithoutAColourShowTheWhiteEffectsNotAnotherTablesEntry) {
  // Colour 0 would read the bomb's blast out of the dust table, kind 66 far past its end.
  struct Case {
    int kind;
    int colour;  // whose effects show it
  };
  for (const Case& c : {Case{3, 3}, Case{0, 7}, Case{BIRD_BOMB, 7}, Case{-1, 7}}) {
    SCOPED_TRACE(c.kind);
    game->ClearLevel();
    game->SpawnScoreBurst(100, 100, c.kind);
    ASSERT_FALSE(game->shortEffects.empty());
    EXPECT_EQ(game->shortEffects.back()->effectId, FX_DUST1 + c.colour - 1);
  }

  // A colour bonus on a run of bomb birds sends white sparks that end in white bursts.
  for (K_ChainBird* bird : game->chain) ReturnBird(bird);
  game->chain.clear();
  K_ChainBird* bomb = AddBird(BIRD_BOMB, 400);
  AddBird(3, 360);
  game->ApplyBonus(BONUS_COLOUR, BIRD_BOMB, 300, 200, nullptr);
  ASSERT_EQ(game->timedEffects.size(), 1u);
  EXPECT_EQ(game->timedEffects[0]->effectId, FX_F7);
  ASSERT_TRUE(RunUntil([&] { return !InChain(bomb); }, 60));
  ASSERT_FALSE(game->timedEffects.empty());
  EXPECT_EQ(game->timedEffects.back()->effectId, FX_B7);
}

TEST_F(BonusTest, ABombBreaksEggsAndLeavesChainedBirdsChained) {
  // Neither special beside the run (that would break them first), both within the blast.
  BuildChain();
  K_ChainBird* chained = birds[0];
  chained->pathPosition = 600;
  Place(chained);
  chained->SetSpecial(1);
  K_ChainBird* coinEgg = birds[6];
  coinEgg->SetSpecial(2);
  GoOff({BONUS_BOMB});
  EXPECT_TRUE(InChain(chained));
  EXPECT_EQ(chained->GetKind(), BIRD_CHAINED);
  EXPECT_TRUE(Played(SND_CHAINS_BREAKS));
  ASSERT_EQ(game->freedBirds.size(), 1u);
  EXPECT_FLOAT_EQ(game->freedBirds[0]->x, chained->x);
  EXPECT_EQ(game->freedBirds[0]->GetAnimationId(), 39);
  EXPECT_TRUE(InChain(coinEgg));
  EXPECT_LT(coinEgg->GetKind(), 9);
  EXPECT_EQ(coinEgg->state, 105);
  EXPECT_TRUE(Played(SND_EGG_DESTROY_COINS));
  EXPECT_EQ(game->fallingItems.size(), 25u);
  EXPECT_EQ(game->chain, (std::vector<K_ChainBird*>{chained, coinEgg, birds[7], birds[8]}));
  EXPECT_EQ(game->birdsToCome, 25);  // the run, the 4 and the 3
}

TEST_F(BonusTest, OneBonusIsHandedOutForEachMatchThatPassesAMultipleOfN) {
  game->bonusEveryN = 5;
  game->levelBonusKinds = {BONUS_AIM, BONUS_PAUSE};
  game->bonusBag = game->levelBonusKinds;
  auto bonuses = [this] {
    int n = 0;
    for (K_ChainBird* b : game->chain) n += b->GetBonus() >= 0 ? 1 : 0;
    return n;
  };
  struct Case {
    int destroyedBefore;
    int runLength;
    int given;
  };
  const Case cases[] = {
      {0, 3, 0},   // 3: no multiple of 5
      {3, 3, 1},   // 6: passes 5
      {4, 3, 1},   // 7: passes 5
      {9, 7, 1},   // 16: passes 10 and 15, one bonus
      {10, 3, 0},  // 13: nothing passed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destroyedBefore + c.runLength);
    for (K_ChainBird* bird : game->chain) ReturnBird(bird);
    game->chain.clear();
    game->birdsToCome = 30;
    game->birdsDestroyed = c.destroyedBefore;
    for (int i = 0; i < 6; ++i) AddBird(3 + i % 2, 760.0f - 40.0f * static_cast<float>(i));
    for (int i = 0; i < c.runLength; ++i) AddBird(2, 520.0f - 40.0f * static_cast<float>(i));
    game->ResolveMatch(6);
    EXPECT_EQ(game->birdsDestroyed, c.destroyedBefore + c.runLength);
    EXPECT_EQ(bonuses(), c.given);
  }
}

TEST_F(BonusTest, BonusesGoToPlainBirdsOnePerColourRunFromTheBag) {
  game->levelBonusKinds = {BONUS_AIM, BONUS_BOMB, BONUS_BOMB};
  game->bonusBag = game->levelBonusKinds;

  // Every kind listed comes once before the bag is refilled; a kind listed twice comes twice.
  std::vector<int> given;
  for (int round = 0; round < 3; ++round) {
    for (K_ChainBird* bird : game->chain) ReturnBird(bird);
    game->chain.clear();
    AddBird(2, 400);
    AddBird(3, 360);
    game->GiveBonus();
    for (K_ChainBird* b : game->chain) {
      if (b->GetBonus() >= 0) {
        given.push_back(b->GetBonus());
        EXPECT_TRUE(b->HasBonusIcon());
        EXPECT_FLOAT_EQ(b->GetBonusCountdown(), 30);
      }
    }
  }
  std::sort(given.begin(), given.end());
  EXPECT_EQ(given, (std::vector<int>{BONUS_AIM, BONUS_BOMB, BONUS_BOMB}));
  EXPECT_EQ(game->bonusBag.size(), 3u);

  // Never into a run that carries one, never onto an egg or a chained bird.
  for (K_ChainBird* bird : game->chain) ReturnBird(bird);
  game->chain.clear();
  K_ChainBird* a = AddBird(2, 480);
  AddBird(2, 440);
  AddBird(10001, 400);
  AddBird(10002, 360);
  K_ChainBird* d = AddBird(3, 320);
  a->SetBonus(BONUS_AIM);
  EXPECT_FALSE(game->CanTakeBonus(1));
  EXPECT_FALSE(game->CanTakeBonus(2));
  EXPECT_FALSE(game->CanTakeBonus(3));
  EXPECT_TRUE(game->CanTakeBonus(4));
  EXPECT_FALSE(game->CanTakeBonus(5));
  EXPECT_FALSE(game->CanTakeBonus(-1));
  for (int i = 0; i < 4; ++i) game->GiveBonus();
  EXPECT_GE(d->GetBonus(), 0);
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(game->chain[i]->GetBonus(), -1) << i;

  // A chain of specials, or of one bird, takes none, and the drawn kind is used up.
  for (K_ChainBird* bird : game->chain) ReturnBird(bird);
  game->chain.clear();
  AddBird(10001, 400);
  AddBird(10002, 360);
  game->bonusBag = {BONUS_AIM, BONUS_BOMB};
  game->GiveBonus();
  EXPECT_EQ(game->bonusBag.size(), 1u);
  ReturnBird(game->chain.back());
  game->chain.pop_back();
  game->chain[0]->SetColour(2);
  game->GiveBonus();
  EXPECT_EQ(game->chain[0]->GetBonus(), -1);
  EXPECT_EQ(game->bonusBag.size(), 1u);
}

}  // namespace
