/*
 * Each bird is a body sprite, whose texture id doubles as its colour, plus a small badge sprite
 * for its bonus. A special kind, once set, hides the colour from GetKind, and SetColour wipes
 * special, bonus and treasure together. A fresh bonus can show first as a big icon; when that has
 * shrunk it is freed and the badge grows in its place. UpdateBonusCountdown runs the bonus time,
 * but the icon and the treasure time advance inside RenderBadge and Render, so drawing also
 * changes state.
 */
#include "game/k_chain_bird.h"

#include <cmath>

#include "engine/k_engine.h"
#include "engine/k_resource_ids.h"

namespace {

// Indexed by colour - 1, so colour 7 reads entry 6; kBadgeRow below takes the colour itself.
constexpr uint32_t g_birdColourTable[9] = {0xfffffe65, 0xffff1b1b, 0xff00ff33,
                                           0xff33ffff, 0xff996600, 0xff3496cb,
                                           0xffffffff, 0xff000000, 0xffffff00};
// Badge row on the badge sheet by colour 1..8.
constexpr int kBadgeRow[9] = {0, 0, 1, 2, 4, 5, 3, 6, 7};

struct SpecialLook {
  int kind, texture, animation;
  float treasure;
};
// Indexed by SetSpecial's type, so the order matters. Only the last two carry treasure seconds and
// can run out in Render.
constexpr SpecialLook kSpecials[4] = {
    {BIRD_EGG, TEX_BIRD1, 26, 0},
    {BIRD_CHAINED, TEX_EGGES, 37, 0},
    {BIRD_EGG_COINS, TEX_EGGES, 40, 25},
    {BIRD_EGG_GEMS, TEX_EGGES, 43, 25},
};

constexpr float kBonusSeconds = 30;
constexpr float kBadgeFadeSeconds = 3.5f;

}  // namespace

uint32_t GetBirdColour(int index) {
  return index >= 0 && index < 9 ? g_birdColourTable[index] : 0xFFFFFFFF;
}

int EffectColour(int kind) { return kind >= 1 && kind <= 8 ? kind : 7; }

K_ChainBird::K_ChainBird()
    : body(new K_ObjectEx(100, 100, 50, 50)), badge(new K_ObjectEx(50, 50, 25, 25)) {
  badge->SetTexture(TEX_BONUSES);
  badge->ScaleX() = 0.8f;
  badge->ScaleY() = 0.8f;
}

K_ChainBird::~K_ChainBird() {
  delete body;
  delete badge;
  FreeBonusIcon(bonusIcon);
}

void K_ChainBird::SetColour(int kind) {
  body->SetTexture(kind);
  bonus = BONUS_NONE;
  treasureTime = 0;
  specialKind = -1;
  // Nulled after freeing, so the destructor or a later SetColour cannot give the same icon back
  // twice.
  FreeBonusIcon(bonusIcon);
  bonusIcon = nullptr;
}

void K_ChainBird::SetSpecial(int type) {
  // Read before SetColour replaces the texture. A type outside 0..3 still records it and resets
  // alpha and pulse, but keeps the look.
  previousColour = body->GetTextureId();
  body->SetAlpha(255);
  eggPulse = 1;
  if (type < 0 || type > 3) return;
  const SpecialLook& look = kSpecials[type];
  SetColour(look.texture);
  // Kind and treasure time are set after SetColour, which resets both.
  specialKind = look.kind;
  if (K_AnimationDesc* desc = LookupAnimation(look.animation)) body->SetAnimation(*desc);
  treasureTime = look.treasure;
}

void K_ChainBird::ClearSpecial() {
  // The egg texture stays, so GetKind reports that texture id until SetColour gives a real colour.
  specialKind = -1;
  body->SetAlpha(255);
}

void K_ChainBird::SetBonus(int kind) {
  bonus = kind;
  badgePulseDirection = 1;
  if (kind >= 0) UpdateBadge();
}

void K_ChainBird::UpdateBadge() {
  if (bonus < 0 || bonus > 6) return;
  const int colour = body->GetTextureId();
  const int row = colour >= 1 && colour <= 8 ? kBadgeRow[colour] : 0;
  // Columns are bonuses and rows colours, in 50 px cells: bonus 2 on colour 6 reads row 3, at
  // (100, 150). Each refresh also restarts the full 30 seconds.
  badge->SetTextureRect(float(bonus) * 50, float(row) * 50, 50, 50);
  badge->SetAlpha(255);
  bonusTimeLeft = kBonusSeconds;
  badgePulse = 0;
}

void K_ChainBird::UpdateBonusCountdown(float dt) {
  if (!(bonusTimeLeft > 0) || bonus < 0) return;
  bonusTimeLeft -= dt;
  if (bonusTimeLeft <= kBadgeFadeSeconds) {
    badge->SetAlpha(bonusTimeLeft / kBadgeFadeSeconds * 255);
    // Swings between 0 and 0.15 at 0.5 per second, 0.3 s each way, while the alpha falls with the
    // time left.
    badgePulse += dt * float(badgePulseDirection) * 0.5f;
    if (badgePulse <= 0) {
      badgePulse = 0;
      badgePulseDirection = 1;
    }
    if (badgePulse >= 0.15f) {
      badgePulse = 0.15f;
      badgePulseDirection = -1;
    }
  }
  if (bonusTimeLeft <= 0) bonus = BONUS_NONE;  // the bird keeps its colour
}

void K_ChainBird::AttachBonusIcon(int kind) {
  FreeBonusIcon(bonusIcon);
  bonusIcon = TakeBonusIcon();
  // Must come first: it resets the scales and the a and b set below.
  bonusIcon->SetBonusKind(kind);
  bonusIcon->SetAlpha(0);
  bonusIcon->a = 0.05f;
  bonusIcon->b = 0.05f;
  const int colour = GetKind();
  // Colour 8 is black: its symbol shows white.
  bonusIcon->SetColor(colour == 8 ? 0xFFFFFF : GetBirdColour(colour - 1) & 0xFFFFFF);
}

void K_ChainBird::RenderBadge(bool draw, bool frozen) {
  if (bonus < 0) return;
  const bool facingRight = body->ScaleX() > 0;
  const float side = facingRight ? 7.0f : -5.0f;
  const float dt = frozen ? 0.0f : g_hge->Timer_GetDelta();
  if (!bonusIcon) {
    if (!draw) return;
    // Equals 1 at the base scale of 0.5, so the offsets below are exact at that size and grow with
    // the bird.
    const float f = std::fabs(body->ScaleX()) - 0.5f + 1.0f;
    if (std::fabs(badge->ScaleX()) < 0.6f) {
      badge->ScaleY() += 5 * dt;
      badge->ScaleX() = badge->ScaleY();
      if (badge->ScaleX() > 0.6f) badge->ScaleX() = badge->ScaleY() = badgePulse + 0.6f;
    } else {
      badge->ScaleX() = badge->ScaleY() = f * (badgePulse + 0.6f);
    }
    badge->X() = body->X() + f * side;
    badge->Y() = body->Y() + f * 10;
    if (facingRight) badge->ScaleX() = -badge->ScaleX();
    badge->Render();
    if (facingRight) badge->ScaleX() = -badge->ScaleX();  // keep the size test on a positive scale
    return;
  }
  K_BonusIcon& icon = *bonusIcon;
  // The icon fades in for about a second at full size; only then does it shrink, from scale 2 to
  // 0.3 in roughly 0.8 s. This runs even when draw is false.
  if (icon.GetAlpha() < 255) {
    float a = icon.GetAlpha() + 250 * dt;
    icon.SetAlpha(a > 255 ? 255 : a);
  } else {
    icon.iconScaleY -= dt * icon.a;
    icon.iconScaleX = icon.iconScaleY;
    icon.a += 5 * dt;  // the shrinking speeds up
  }
  if (draw) {
    icon.mirror = facingRight ? -1.0f : 1.0f;
    icon.RenderGlow(dt, body->X() + side, body->Y() + 10, scale * icon.iconScaleX * icon.mirror,
                    scale * icon.iconScaleY);
  }
  if (std::fabs(icon.iconScaleX) <= 0.3f) {
    FreeBonusIcon(bonusIcon);
    bonusIcon = nullptr;
    badge->ScaleX() = badge->ScaleY() = 0.05f;  // the badge grows in from here
  }
}

void K_ChainBird::Render() {
  if (specialKind > 0 && treasureTime > 0) {
    // Runs also while the game is paused, at the engine's own pace.
    const float delta = g_hge->Timer_GetDelta();
    // Over the last 5 seconds the egg's width pulses between 0.9 and 1.1.
    treasureTime -= delta;
    if (treasureTime <= 5) {
      if (eggPulseGrowing) {
        eggPulse += 0.5f * delta;
        if (eggPulse >= 1.1f) {
          eggPulse = 1.1f;
          eggPulseGrowing = false;
        }
      } else {
        eggPulse -= 0.5f * delta;
        if (eggPulse <= 0.9f) {
          eggPulse = 0.9f;
          eggPulseGrowing = true;
        }
      }
      // Multiplies the current scale, so ScaleX has to be set afresh before each call or the
      // factors pile up.
      body->ScaleX() *= eggPulse;
    }
    if (treasureTime <= 0 && (specialKind == BIRD_EGG_COINS || specialKind == BIRD_EGG_GEMS))
      SetSpecial(0);
  }
  body->Render();
}

void K_ChainBird::SetSize(float size, float hotX, float hotY) {
  body->SetWidth(size);
  body->SetHeight(size);
  body->SetHotSpot(hotX, hotY);
}

void SetBirdAnimation(K_ChainBird* bird, int id, int loops, int step) {
  if (!bird) return;
  if (K_AnimationDesc* desc = LookupAnimation(id)) bird->SetAnimation(*desc);
  // The loops and step are written even when the id has no descriptor; they then apply to the
  // animation the body already has.
  K_AnimationDesc* own = bird->GetAnimation();
  own->maxLoops = loops;
  own->step = step;
}

float PathDistance(const K_ChainBird* a, const K_ChainBird* b) {
  return std::fabs(a->pathPosition - b->pathPosition);
}

float GapAhead(const K_ChainBird* bird, const K_ChainBird* ahead) {
  return ahead->pathPosition - bird->pathPosition;
}
