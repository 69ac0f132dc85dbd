// Eggs, chained birds, coins and gems on the straight test chain: the upgrade timers and their
// sparks, specials breaking beside a match, the treasure an egg bursts into, the catch of
// falling items and the idle animations of chain birds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "engine/k_particle_list.h"
#include "support/chain_fixture.h"

namespace {

// Every test here starts on the fixture's chain with a goal of 30 and 30 birds still to come, so a
// test can tell whether a match changed the count.
class EggsTest : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    game->goal = 30;
    game->birdsToCome = 30;
  }
  // Walks the game's timed effects and counts those with this id, so a test can pin down one
  // effect while others run beside it.
  int TimedEffects(int id) const {
    int n = 0;
    for (K_Emitter* e : game->timedEffects) n += e->effectId == id ? 1 : 0;
    return n;
  }
};

TEST_F(EggsTest, TheTimersSendSparksToPlainEggsThatTurnThemIntoTreasureEggs) {
  // The two periods differ so that a restarted timer shows which period it took. With 0.01 s left
  // on both, a single step of 0.02 s makes both due at once.
  game->coinEggPeriod = 25;
  game->coinEggsPerPeriod = 2;
  game->gemEggPeriod = 30;
  game->gemEggsPerPeriod = 1;
  game->coinEggTimeLeft = 0.01f;
  game->gemEggTimeLeft = 0.01f;
  std::vector<K_ChainBird*> eggs;
  // Twelve eggs 40 apart, from x = 600 at the head (index 0) down to 160.
  for (int i = 0; i < 12; ++i) eggs.push_back(AddBird(10001, 600.0f - 40.0f * static_cast<float>(i)));
  eggs[0]->effect = game->particles->Spawn(FX_START, 0);  // a spark already on its way
  eggs[0]->effect->active = 0;
  eggs[0]->effect->data.radius = 1000;  // not arriving during this test
  // Kind 3 marks a gem spark and kind 2 a coin spark. This egg therefore counts in both gem spark
  // totals further down.
  eggs[0]->effect->data.kind = 3;

  // Nothing while the level is not in play.
  game->notInPlay = true;
  // A whole second passes with only 0.01 s left, so the timer would run out here if the step were
  // counted.
  game->UpdateEggTimers(1);
  EXPECT_FLOAT_EQ(game->coinEggTimeLeft, 0.01f);
  game->notInPlay = false;

  // Both are due: only the coin upgrade runs, and the gem timer restarts all the same.
  game->UpdateEggTimers(0.02f);
  // The timer restarts at the full period and does not carry the overshoot over: 0.01 - 0.02 + 25
  // would give 24.99 and fail.
  EXPECT_FLOAT_EQ(game->coinEggTimeLeft, 25);
  EXPECT_FLOAT_EQ(game->gemEggTimeLeft, 30);
  std::vector<K_ChainBird*> picked;
  // Starts at 1 because egg 0 had its spark before the timers ran and would otherwise be counted
  // as picked.
  for (size_t i = 1; i < eggs.size(); ++i) {
    if (eggs[i]->effect == nullptr) continue;
    picked.push_back(eggs[i]);
    EXPECT_EQ(eggs[i]->effect->data.kind, 2);
    EXPECT_FLOAT_EQ(eggs[i]->effect->data.radius, 70);
  }
  ASSERT_EQ(picked.size(), 2u);
  // Only the first pick is fixed; the second may be any other free egg.
  EXPECT_EQ(picked[0], eggs[1]);  // the first free egg from the head
  EXPECT_EQ(eggs[0]->effect->data.kind, 3);  // the busy egg kept its own spark

  // The sparks circle in for 70 / 80 s; then the eggs hold coins.
  MarkSounds();
  // 70 / 80 s is 0.875 s, or 52.5 frames at 60 a second, so after 50 frames the sparks are still
  // just short of their eggs.
  Frames(50);
  EXPECT_EQ(picked[0]->GetKind(), BIRD_EGG);
  ASSERT_TRUE(RunUntil([&] { return picked[1]->GetKind() == BIRD_EGG_COINS; }, 10));
  EXPECT_EQ(picked[0]->GetKind(), BIRD_EGG_COINS);
  // The spark lets go of its egg on arrival; an egg that kept the pointer would still look busy.
  EXPECT_EQ(picked[0]->effect, nullptr);
  EXPECT_FLOAT_EQ(picked[0]->GetTreasureTime(), 25);
  EXPECT_TRUE(Played(SND_BONUS_EGG_APPEARS));
  EXPECT_EQ(TimedEffects(FX_BONUS_EGG), 2);

  // A gem upgrade alone; a chain without free plain eggs takes none.
  game->gemEggTimeLeft = 0;
  game->UpdateEggTimers(0.01f);
  int gemSparks = 0;
  for (K_ChainBird* egg : eggs) gemSparks += egg->effect != nullptr && egg->effect->data.kind == 3;
  EXPECT_EQ(gemSparks, 2);  // the busy egg and one new
  // Of the twelve eggs, one is busy, two hold coins and one has the new gem spark. The other eight
  // are recoloured, which leaves the next upgrade no candidate, so the count must stay at 2.
  for (K_ChainBird* egg : eggs) {
    if (egg->GetKind() == BIRD_EGG && egg->effect == nullptr) egg->SetColour(2);
  }
  game->gemEggTimeLeft = 0;
  game->UpdateEggTimers(0.01f);
  gemSparks = 0;
  for (K_ChainBird* egg : eggs) gemSparks += egg->effect != nullptr && egg->effect->data.kind == 3;
  EXPECT_EQ(gemSparks, 2);
}

TEST_F(EggsTest, BrokenEggsBurstTheirTreasure) {
  // What one burst should leave behind. A sound of -1 means that sound is not checked, not that
  // silence is expected.
  struct Case {
    int kind;
    size_t items;
    int itemKind;
    int sound;
  };
  const Case cases[] = {
      {BIRD_EGG_GEMS, 10, BIRD_GEM, SND_EGG_DESTROY_BONUS},
      {BIRD_EGG_COINS, 25, BIRD_COIN, SND_EGG_DESTROY_COINS},
      {BIRD_EGG, 0, 0, -1},
      {BIRD_CHAINED, 0, 0, -1},
      {-1, 1, BIRD_COIN, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    game->ClearLevel();
    MarkSounds();
    game->BurstTreasure(c.kind, 10, 300, 250);
    ASSERT_EQ(game->fallingItems.size(), c.items);
    if (c.sound >= 0) {
      EXPECT_TRUE(Played(c.sound));
    }
    std::vector<int> gemKinds;
    // The first item's speed is random, so it is read back and the others are measured against it.
    // A burst without items uses 0, which passes both bounds.
    const int s = c.items > 0 ? game->fallingItems[0]->flightSpeed : 0;
    EXPECT_GE(s, c.items > 0 ? 20 : 0);
    EXPECT_LE(s, 100);
    for (size_t i = 0; i < c.items; ++i) {
      K_ChainBird* item = game->fallingItems[i];
      EXPECT_EQ(item->GetKind(), c.itemKind);
      EXPECT_FLOAT_EQ(item->x, 300);
      EXPECT_FLOAT_EQ(item->y, 250);
      // Each item is 5 faster than the one before, which spreads the burst: the last of 25 coins
      // flies at s + 120.
      EXPECT_EQ(item->flightSpeed, s + 5 * static_cast<int>(i));
      EXPECT_GE(item->timer, -1.5f);
      EXPECT_LE(item->timer, 1.5f);
      // Kind -1 drops its single coin at a fixed speed, while treasure from an egg gets a random
      // one.
      if (c.kind == -1) {
        EXPECT_FLOAT_EQ(item->speed, -50);
      } else {
        EXPECT_GE(item->speed, -400);
        EXPECT_LE(item->speed, -200);
      }
      ASSERT_NE(item->effect, nullptr);
      if (c.itemKind == BIRD_GEM) {
        // Gem animations 29 to 33 become 1 to 5, and the sparkle must match the picture: animation
        // 31 gives g = 3 and the effect FX_DIAMOND1 + 2.
        const int g = item->GetAnimationId() - 28;
        gemKinds.push_back(g);
        EXPECT_EQ(item->effect->effectId, FX_DIAMOND1 + g - 1);
        EXPECT_FLOAT_EQ(item->scale, 0.9f);
      } else {
        EXPECT_EQ(item->GetAnimationId(), 46);
        EXPECT_EQ(item->effect->effectId, FX_STAR);
        EXPECT_FLOAT_EQ(item->scale, 0.5f);
      }
    }
    // The gem bag hands out the five kinds once each before any comes again.
    if (c.itemKind == BIRD_GEM) {
      EXPECT_EQ(std::set<int>(gemKinds.begin(), gemKinds.begin() + 5),
                (std::set<int>{1, 2, 3, 4, 5}));
    }
  }
}

TEST_F(EggsTest, SpecialsBesideARemovedRunBreakAndRunsOfThemBreakInPlace) {
  K_ChainBird* gemEgg = AddBird(BIRD_EGG_GEMS, 560);
  for (int i = 0; i < 3; ++i) AddBird(2, 520.0f - 40.0f * static_cast<float>(i));
  K_ChainBird* chained = AddBird(BIRD_CHAINED, 400);
  K_ChainBird* far = AddBird(BIRD_CHAINED, 300);
  MarkSounds();
  // The argument is a chain index: 0 is the gem egg and 1 to 3 are the matching birds, so 2 is the
  // middle of the run.
  game->ResolveMatch(2);
  // The egg ahead hatches with its ten gems; the chained bird behind becomes a plain egg;
  // both leave a piece behind; the one farther away keeps its chains.
  EXPECT_LT(gemEgg->GetKind(), 9);
  EXPECT_EQ(game->fallingItems.size(), 10u);
  EXPECT_TRUE(Played(SND_EGG_DESTROY_BONUS));
  EXPECT_EQ(chained->GetKind(), BIRD_EGG);
  EXPECT_TRUE(Played(SND_CHAINS_BREAKS));
  EXPECT_EQ(far->GetKind(), BIRD_CHAINED);
  // Only the shell and the chains are listed here; the three matched birds are not among the freed
  // ones.
  ASSERT_EQ(game->freedBirds.size(), 2u);
  EXPECT_EQ(game->freedBirds[0]->GetAnimationId(), 28);  // the shell
  EXPECT_EQ(game->freedBirds[1]->GetAnimationId(), 39);  // the chains
  EXPECT_EQ(game->chain, (std::vector<K_ChainBird*>{gemEgg, chained, far}));

  // Three chained birds matched together lose their chains, and nothing leaves the chain.
  game->ClearLevel();
  g_events.clear();
  // Read after ClearLevel, so that only the match below could make a difference.
  const int toCome = game->birdsToCome;
  std::vector<K_ChainBird*> run;
  for (int i = 0; i < 3; ++i) run.push_back(AddBird(BIRD_CHAINED, 500.0f - 40.0f * static_cast<float>(i)));
  game->ResolveMatch(1);
  for (K_ChainBird* b : run) EXPECT_EQ(b->GetKind(), BIRD_EGG);
  // Compares pointers, so the birds must be the same objects in the same order, not replacements.
  EXPECT_EQ(game->chain, run);
  EXPECT_TRUE(Progress().empty());
  EXPECT_EQ(game->birdsToCome, toCome);
}

TEST_F(EggsTest, TheLauncherCatchesFallingItemsAndTheRestFallOutOfTheField) {
  // The count, multiplier and counter are those of the one progress event a catch should send. A
  // sound of -1 marks an item that is missed.
  struct Case {
    const char* name;
    int kind;
    float x, y;
    int count, multiplier, counter;
    int sound;
    const char* text;
  };
  const Case cases[] = {
      {"a coin at the launcher", BIRD_COIN, 400, 560, 5, 0, 9, SND_COIN, "+5"},
      {"a gem at the launcher", BIRD_GEM, 420, 540, 1, 10, 8, SND_GEM, "+100"},
      {"a coin far from it, at the field's bottom", BIRD_COIN, 100, 650, 0, 0, 0, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->ClearLevel();
    g_events.clear();
    MarkSounds();
    K_ChainBird* item = game->AddFallingItem(c.kind, c.x, c.y);
    ASSERT_NE(item, nullptr);
    // With both speeds at zero the item stays where the case puts it, so its position alone
    // decides between catch and loss.
    item->speed = 0;
    item->flightSpeed = 0;
    // Taken while the item is in play, so caught or lost, its return must raise the pool by
    // exactly one.
    const size_t pooled = g_birdPool.size();
    Frames(1);
    EXPECT_TRUE(game->fallingItems.empty());
    EXPECT_EQ(g_birdPool.size(), pooled + 1);
    if (c.sound < 0) {
      EXPECT_TRUE(Progress().empty());
      EXPECT_TRUE(game->timedEffects.empty());
      continue;
    }
    EXPECT_TRUE(Played(c.sound));
    ASSERT_EQ(Progress().size(), 1u);
    EXPECT_EQ(Progress()[0].count, c.count);
    EXPECT_EQ(Progress()[0].multiplier, c.multiplier);
    EXPECT_EQ(Progress()[0].counterIndex, c.counter);
    EXPECT_EQ(Texts(), (std::vector<std::string>{c.text}));
    // A gem's catch effect follows its picture, animation 31 giving the third in the row; a coin
    // uses the first.
    EXPECT_EQ(TimedEffects(c.kind == BIRD_GEM ? FX_EGGE_CATCH_1 + (item->GetAnimationId() - 29)
                                              : FX_EGGE_CATCH_1),
              1);
  }

  // The side walls turn an item round.
  game->ClearLevel();
  K_ChainBird* left = game->AddFallingItem(BIRD_COIN, 5, 100);
  K_ChainBird* right = game->AddFallingItem(BIRD_GEM, 795, 100);
  // Both items head outwards, 5 from their wall. The turn sets the timer to exactly 1 or -1
  // whatever its size was, so -1.2 becomes 1 and 0.7 becomes -1.
  left->timer = -1.2f;
  right->timer = 0.7f;
  left->flightSpeed = right->flightSpeed = 60;
  left->speed = right->speed = 0;
  Frames(1);
  EXPECT_FLOAT_EQ(left->timer, 1);
  EXPECT_FLOAT_EQ(right->timer, -1);
  Frames(10);
  // Ten frames later both must have moved inwards, which fails if the wall keeps flipping them.
  EXPECT_GT(left->x, 5);
  EXPECT_LT(right->x, 795);
}

TEST_F(EggsTest, ChainBirdsPickTheirNextAnimationByKindAndMovement) {
  // One choice of animation: the bird's state before, and what may follow. Several ids in next
  // allow for a random pick, as with the four fidgets after a rest.
  struct Case {
    const char* name;
    int kind;
    int direction;
    int animation;
    bool playedOut;
    std::vector<int> next;  // the animations allowed next
    int minLoops, maxLoops;
  };
  const Case cases[] = {
      {"walking colour bird", 2, 1, 0, false, {1}, 1, 1},
      {"walking keeps walking", 2, -1, 1, false, {1}, 1, 1},
      {"coming to rest", 2, 0, 1, false, {0}, 10, 60},
      {"landed while moving", 2, 1, 10, true, {1}, 1, 1},
      {"landed standing", 2, 0, 10, true, {2}, 1, 1},
      {"still landing", 2, 0, 10, false, {10}, 1, 1},
      {"rested long enough", 2, 0, 0, true, {3, 4, 5, 6}, 1, 3},
      {"resting", 2, 0, 0, false, {0}, 1, 1},
      {"after a fidget", 2, 0, 5, true, {0}, 10, 60},
      {"held", 2, 0, 16, true, {16}, 1, 1},
      {"walking egg", BIRD_EGG, 1, 1, false, {27}, 1, 1},
      {"standing egg", BIRD_EGG, 0, 27, false, {26}, 1, 1},
      {"standing chained bird", BIRD_CHAINED, 0, 1, false, {37}, 1, 1},
      {"walking coin egg", BIRD_EGG_COINS, -1, 40, false, {41}, 1, 1},
      {"standing gem egg", BIRD_EGG_GEMS, 0, 1, false, {43}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    K_ChainBird* bird = AddBird(c.kind, 300);
    bird->direction = c.direction;
    SetBirdAnimation(bird, c.animation, 1, 1);
    if (c.playedOut) {
      // Steps the animation to its end; the cap of 100 keeps one that never finishes from hanging
      // the test.
      for (int i = 0; i < 100 && !bird->IsAnimationDone(); ++i) bird->StepAnimation();
    } else if (c.animation == 0 || c.animation == 10) {
      // A thousand loops keep resting and landing birds from counting as played out.
      SetBirdAnimation(bird, c.animation, 1000, 1);
    }
    game->PickIdleAnimation(bird);
    const int next = bird->GetAnimationId();
    EXPECT_NE(std::find(c.next.begin(), c.next.end(), next), c.next.end()) << next;
    // Loop limits are checked only after a change. A bird that stays in its animation keeps its
    // old limit, such as the 1000 set above.
    if (next != c.animation) {
      EXPECT_GE(bird->GetAnimation()->maxLoops, c.minLoops);
      EXPECT_LE(bird->GetAnimation()->maxLoops, c.maxLoops);
    }
    // Takes the bird off the chain before it goes back to the pool, so the next case starts
    // without it and the chain holds no returned bird.
    game->chain.pop_back();
    ReturnBird(bird);
  }
}

}  // namespace
