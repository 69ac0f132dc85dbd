// Chain birds, their bonus badge and symbol, and the pools they come from.
#include "engine/k_engine.h"
#include "engine/k_resource_ids.h"
#include "game/k_chain_bird.h"
#include "platform/hge_sprite.h"
#include "support/test_env.h"

namespace {

// The engine global is set after the base SetUp has made the engine ready. It is cleared only
// after the pools are freed, so pooled objects are destroyed while the engine is still reachable.
// Draining the pools also gives the next test the empty bird pool that the first one checks for.
class ChainBirdTest : public HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    g_hge = hge;
    AddSharedAnimations();
  }
  void TearDown() override {
    FreeObjectPools();
    g_hge = nullptr;
    HeadlessEngine::TearDown();
  }
};

TEST_F(ChainBirdTest, RetakenBirdIsResetButKeepsItsMovementFields) {
  EXPECT_TRUE(g_birdPool.empty());
  K_ChainBird* bird = TakeBird();  // empty pool: a new, whole bird
  ASSERT_NE(bird, nullptr);
  EXPECT_EQ(bird->GetBonus(), BONUS_NONE);
  bird->SetColour(3);
  bird->SetSpecial(1);
  bird->SetBonus(BONUS_BOMB);
  bird->scale = 0.9f;
  bird->SetAlpha(40);
  bird->Rotation() = 1.5f;
  bird->strikeMark = 100;
  bird->direction = -1;
  bird->state = 104;
  bird->pathPosition = 321;
  bird->inFlight = 1;
  bird->landing = true;
  // A made-up address that is only compared with null afterwards. It must never be followed, so
  // the bird may not be drawn or updated before it is returned.
  bird->effect = reinterpret_cast<K_Emitter*>(0x1);
  ReturnBird(bird);
  ASSERT_EQ(g_birdPool.size(), 1u);

  // The pool holds just this one bird, so taking again must give the same pointer. The checks
  // below therefore see what the trip through the pool reset and what it left alone.
  K_ChainBird* again = TakeBird();
  EXPECT_EQ(again, bird);
  // No special reads as -1 because 0 is already a type, the plain egg.
  EXPECT_EQ(again->GetSpecialKind(), -1);
  EXPECT_EQ(again->GetBonus(), BONUS_NONE);
  EXPECT_FLOAT_EQ(again->scale, 0.5f);
  EXPECT_FLOAT_EQ(again->GetAlpha(), 255);
  EXPECT_FLOAT_EQ(again->Rotation(), 0);
  EXPECT_EQ(again->strikeMark, 0);
  EXPECT_EQ(again->effect, nullptr);
  EXPECT_EQ(again->inFlight, 0);
  EXPECT_FALSE(again->landing);
  EXPECT_EQ(again->GetKind(), TEX_EGGES);  // the chained look's texture stays
  EXPECT_EQ(again->direction, -1);
  EXPECT_EQ(again->state, 104);
  EXPECT_FLOAT_EQ(again->pathPosition, 321);
  ReturnBird(again);
}

TEST_F(ChainBirdTest, SpecialsTakeTheirLookAndRememberTheColour) {
  K_ChainBird bird;
  bird.SetColour(2);
  EXPECT_EQ(bird.GetKind(), 2);
  struct Case { int type, kind, texture, animation; float treasure; } cases[] = {
      {0, BIRD_EGG, TEX_BIRD1, 26, 0},
      {1, BIRD_CHAINED, TEX_EGGES, 37, 0},
      {2, BIRD_EGG_COINS, TEX_EGGES, 40, 25},
      {3, BIRD_EGG_GEMS, TEX_EGGES, 43, 25},
  };
  for (const Case& c : cases) {
    // Setting the colour again before each special makes the remembered colour belong to this pass
    // and not to the special set in the pass before.
    bird.SetColour(2);
    bird.SetSpecial(c.type);
    EXPECT_EQ(bird.GetKind(), c.kind);
    EXPECT_EQ(bird.Body()->GetTextureId(), c.texture);
    EXPECT_EQ(bird.GetAnimationId(), c.animation);
    EXPECT_EQ(bird.GetPreviousColour(), 2);
    EXPECT_FLOAT_EQ(bird.GetTreasureTime(), c.treasure);
  }
  bird.ClearSpecial();
  EXPECT_EQ(bird.GetKind(), TEX_EGGES);  // no special: the kind is the body's texture
}

TEST_F(ChainBirdTest, BadgeRowFollowsTheColourTable) {
  // Indexed by colour, with entry 0 as filler because colours start at 1. Rows are 50 px high and
  // do not follow the colour order: colour 4 uses row 4 (y 200), colour 6 uses row 3 (y 150).
  const int rows[9] = {0, 0, 1, 2, 4, 5, 3, 6, 7};
  for (int colour = 1; colour <= 8; ++colour) {
    K_ChainBird bird;
    bird.SetColour(colour);
    bird.SetBonus(BONUS_STRIKE);
    float rx = 0, ry = 0, rw = 0, rh = 0;
    bird.Badge()->GetSprite()->GetTextureRect(&rx, &ry, &rw, &rh);
    EXPECT_FLOAT_EQ(rx, 300) << colour;
    EXPECT_FLOAT_EQ(ry, float(rows[colour]) * 50) << colour;
    EXPECT_FLOAT_EQ(bird.GetBonusCountdown(), 30);
  }
}

TEST_F(ChainBirdTest, BonusRunsOutAfterThirtySecondsFadingItsBadge) {
  K_ChainBird bird;
  bird.SetColour(4);
  bird.SetBonus(BONUS_PAUSE);
  for (int i = 0; i < 26 * 10; ++i) bird.UpdateBonusCountdown(0.1f);  // 26 s
  EXPECT_EQ(bird.GetBonus(), BONUS_PAUSE);
  EXPECT_FLOAT_EQ(bird.Badge()->GetAlpha(), 255);  // 4 s left: it fades from 3.5 s left
  // From 4 s left this goes to 2.5 s, inside the 3.5 s fade: 2.5 / 3.5 * 255 is about 182. The
  // tolerance of 1 absorbs the rounding of 260 added steps of 0.1.
  bird.UpdateBonusCountdown(1.5f);
  EXPECT_NEAR(bird.Badge()->GetAlpha(), 2.5f / 3.5f * 255, 1.0f);
  bird.UpdateBonusCountdown(2.5f);
  EXPECT_EQ(bird.GetBonus(), BONUS_NONE);
  EXPECT_EQ(bird.GetKind(), 4);  // keeps its colour
}

TEST_F(ChainBirdTest, TreasureEggTurnsPlainAfterItsTimeEvenWhilePaused) {
  K_ChainBird bird;
  bird.SetColour(5);
  bird.SetSpecial(2);
  // The countdown runs on the engine's frame delta in Render, whatever the game does.
  for (int i = 0; i < 25 * 60 + 2; ++i) {
    hge->System_RunFrames(1);
    bird.Render();
  }
  // The egg falls back to the plain egg, not to colour 5 that it had before.
  EXPECT_EQ(bird.GetKind(), BIRD_EGG);
  EXPECT_EQ(bird.Body()->GetTextureId(), TEX_BIRD1);
}

TEST_F(ChainBirdTest, SymbolOfABlackBirdIsWhiteAndShrinksAway) {
  K_ChainBird bird;
  bird.SetColour(8);
  bird.SetBonus(BONUS_AIM);
  bird.AttachBonusIcon(BONUS_AIM);
  ASSERT_TRUE(bird.HasBonusIcon());
  // The mask drops the alpha byte, which changes as the symbol fades, and leaves the colour to
  // compare.
  EXPECT_EQ(bird.GetBonusIcon()->GetColor() & 0xFFFFFF, 0xFFFFFFu);
  K_ChainBird red;
  red.SetColour(2);
  red.AttachBonusIcon(BONUS_BOMB);
  EXPECT_EQ(red.GetBonusIcon()->GetColor() & 0xFFFFFF, 0xFF1B1Bu);
  int frames = 0;
  // The limit of 600 frames ends the loop even if the symbol never goes away, and the check after
  // it then fails instead of hanging.
  while (bird.HasBonusIcon() && frames < 600) {
    hge->System_RunFrames(1);
    bird.RenderBadge(true, false);
    ++frames;
  }
  EXPECT_FALSE(bird.HasBonusIcon());
  EXPECT_GT(frames, 60);  // fades in for about a second first
  EXPECT_FLOAT_EQ(bird.Badge()->ScaleX(), 0.05f);  // the badge grows in from here
}

TEST_F(ChainBirdTest, PoolsHandOutReadyPieces) {
  PreallocateBirds(130);
  EXPECT_EQ(g_birdPool.size(), 130u);
  K_BonusIcon* first = TakeBonusIcon();
  FreeBonusIcon(first);
  K_BonusIcon* second = TakeBonusIcon();  // never given back: always a new one
  EXPECT_FLOAT_EQ(second->GetAlpha(), 255);
  FreeBonusIcon(second);
  FreeBonusIcon(nullptr);

  K_Object* decor = TakeDecoration(TEX_TILE_10, 69, 120, 80, 30);
  // Tile 69 lies at (900, 600), which fits 100-px cells, ten to a row: 69 % 10 = 9 and 69 / 10 =
  // 6.
  EXPECT_FLOAT_EQ(decor->GetTextureRectX(), 900);
  EXPECT_FLOAT_EQ(decor->GetTextureRectY(), 600);
  EXPECT_FLOAT_EQ(decor->GetX(), 120);
  EXPECT_FLOAT_EQ(decor->homeY, 80);
  EXPECT_FLOAT_EQ(decor->GetRotation(), 30);
  ReturnDecoration(decor);
  // A returned decoration is reused whatever texture is asked for next, so the same pointer comes
  // back for another tile sheet.
  EXPECT_EQ(TakeDecoration(TEX_TILE_11, 5, 0, 0, 0), decor);
  ReturnDecoration(decor);

  ASSERT_NE(LookupAnimation(26), nullptr);
  EXPECT_EQ(LookupAnimation(26)->id, 26);
  EXPECT_EQ(LookupAnimation(47), nullptr);
  EXPECT_EQ(GetBirdColour(7), 0xff000000u);
  EXPECT_EQ(GetBirdColour(65), 0xFFFFFFFFu);  // the bomb bird has no entry: white
}

TEST_F(ChainBirdTest, BirdAnimationTakesItsOwnLoopsAndStep) {
  K_ChainBird bird;
  // The arguments after the bird are the animation id, the loops and the step. They land in the
  // bird's own animation, so two birds can run the same id at different steps.
  SetBirdAnimation(&bird, 12, 3, 2);
  EXPECT_EQ(bird.GetAnimationId(), 12);
  EXPECT_EQ(bird.GetAnimation()->maxLoops, 3);
  EXPECT_EQ(bird.GetAnimation()->step, 2);
  EXPECT_EQ(LookupAnimation(12)->step, 1);  // the shared row is untouched
  K_ChainBird other;
  bird.pathPosition = 100;
  other.pathPosition = 140;
  EXPECT_FLOAT_EQ(PathDistance(&bird, &other), 40);
  EXPECT_FLOAT_EQ(PathDistance(&other, &bird), 40);
}

}  // namespace
