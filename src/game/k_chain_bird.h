// One bird-like piece of the chain shooter: a bird of the chain, the launcher's bird and the
// shot, eggs and chained birds, birds flying off, falling coins and gems, demo and builder
// birds. Birds come from and go back to g_birdPool (game/k_object_pools.h).
#pragma once

#include <cstdint>

#include "engine/k_animation_desc.h"
#include "engine/k_object_ex.h"
#include "game/k_bonus_icon.h"
#include "game/k_object_pools.h"

class K_Emitter;

enum K_BirdKind : int32_t {
  BIRD_BOMB = 66,
  BIRD_GEM = 75,   // a falling gem's body texture
  BIRD_COIN = 79,  // a falling coin's body texture
  BIRD_EGG = 10001,
  BIRD_CHAINED = 10002,
  BIRD_EGG_COINS = 10003,
  BIRD_EGG_GEMS = 10004,
};

enum K_BonusKind : int32_t {
  BONUS_NONE = -1,
  BONUS_AIM = 0,
  BONUS_REVERSE = 1,
  BONUS_COLOUR = 2,
  BONUS_BOMB = 3,
  BONUS_PAUSE = 4,
  BONUS_CANNONBALL = 5,
  BONUS_STRIKE = 6,
};

class K_ChainBird {
 public:
  K_ChainBird();
  ~K_ChainBird();
  K_ChainBird(const K_ChainBird&) = delete;
  K_ChainBird& operator=(const K_ChainBird&) = delete;

  // The special kind when one is set, else the body's texture id.
  int GetKind() const { return specialKind > 0 ? specialKind : body->GetTextureId(); }
  void SetColour(int kind);
  // 0 plain egg, 1 chained bird, 2 egg with coins, 3 egg with gems.
  void SetSpecial(int type);
  void ClearSpecial();
  int GetSpecialKind() const { return specialKind; }
  int GetPreviousColour() const { return previousColour; }

  void SetBonus(int kind);
  int GetBonus() const { return bonus; }
  void UpdateBadge();
  void UpdateBonusCountdown(float dt);
  void SetBonusCountdown(float seconds) { bonusTimeLeft = seconds; }
  float GetBonusCountdown() const { return bonusTimeLeft; }
  void AttachBonusIcon(int kind);
  bool HasBonusIcon() const { return bonusIcon != nullptr; }
  K_BonusIcon* GetBonusIcon() const { return bonusIcon; }
  float GetTreasureTime() const { return treasureTime; }
  void SetTreasureTime(float seconds) { treasureTime = seconds; }

  void RenderBadge(bool draw, bool frozen);
  void Render();

  // The body sprite's placement and animation.
  float& ScreenX() { return body->X(); }
  float& ScreenY() { return body->Y(); }
  float& ScaleX() { return body->ScaleX(); }  // its sign is the facing
  float& ScaleY() { return body->ScaleY(); }
  float& Rotation() { return body->Rotation(); }
  float GetAlpha() const { return body->GetAlpha(); }
  void SetAlpha(float a) { body->SetAlpha(a); }
  void SetAnimation(const K_AnimationDesc& desc) { body->SetAnimation(desc); }
  void StepAnimation() { body->NextFrame(); }
  int GetAnimationId() const { return body->GetAnimationId(); }
  K_AnimationDesc* GetAnimation() { return const_cast<K_AnimationDesc*>(body->GetAnimation()); }
  bool IsAnimationDone() const { return body->IsAnimationDone(); }
  int GetLoopCount() const { return body->GetLoopCount(); }
  int GetFrame() const { return body->GetFrame(); }
  void SetFrame(int n) { body->SetFrame(n); }
  void SetSize(float size, float hotX, float hotY);
  K_ObjectEx* Body() { return body; }
  K_ObjectEx* Badge() { return badge; }

  // Movement and flight fields, read and written by the chain and the launcher.
  int32_t flightSpeed = 0;   // px/s while it is the shot
  int32_t direction = 0;     // +1 towards the cage, -1 back, 0 standing
  int32_t inFlight = 0;      // set when the bird is fired
  float pathPosition = 0;    // distance along the sampled path
  float speed = 0;           // chain movement speed, px/s
  float timer = 0;           // standing time left; for the shot, its y at the frame's start
  float timer2 = 0;          // copied from the tail at spawn; falling pieces count it down
  int32_t strikeMark = 0;    // 100 while a strike targets the bird
  int32_t state = 0;         // movement state 0 or 101..112
  bool landing = false;      // an inserted shot still flying to its place
  bool visible = false;      // drawn this frame
  float x = 0, y = 0;        // logical position
  float scale = 0.5f;        // base scale
  K_Emitter* effect = nullptr;  // a particle effect travelling with the bird
  // Grows each time the bird is taken from the pool, so whoever kept a pointer to it (a spark
  // flying to it) can tell it from the bird's next life.
  uint32_t generation = 0;

 private:
  K_ObjectEx* body;
  K_ObjectEx* badge;
  int32_t bonus = BONUS_NONE;
  int32_t previousColour = 1;
  int32_t badgePulseDirection = 1;
  float bonusTimeLeft = 0;
  float badgePulse = 0;
  float eggPulse = 1;
  float treasureTime = 0;
  bool eggPulseGrowing = true;
  int32_t specialKind = -1;
  K_BonusIcon* bonusIcon = nullptr;
};

// Gives the body the shared descriptor of `id` with its own loop count and step.
void SetBirdAnimation(K_ChainBird* bird, int id, int loops, int step);
// The chain's measure of distance between two birds.
float PathDistance(const K_ChainBird* a, const K_ChainBird* b);
// How far the bird ahead is in front of the bird along the path: below 0 when the bird has got
// past it, which the neighbour rules read as touching, never as a gap that opens.
float GapAhead(const K_ChainBird* bird, const K_ChainBird* ahead);
// The tint of colour index 0..8 (colour - 1); white outside.
uint32_t GetBirdColour(int index);
// The colour 1..8 whose effects (dust, sparks, bursts, puffs) show a bird of this kind: its
// own, or white (7) for any other kind, such as the bomb bird or a level without colours.
int EffectColour(int kind);
