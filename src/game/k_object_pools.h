// The pools the chain shooter reuses instead of allocating during play, and the shared
// animation descriptors by id.
#pragma once

#include <vector>

#include "engine/k_animation_desc.h"
#include "engine/k_object.h"
#include "engine/k_object_ex.h"

class K_ChainBird;
class K_BonusIcon;

extern std::vector<K_ChainBird*> g_birdPool;
extern std::vector<K_Object*> g_decorPool;
extern std::vector<K_BonusIcon*> g_bonusIconPool;
extern std::vector<K_ObjectEx*> g_smallSpritePool;
extern std::vector<K_AnimationDesc*> g_animations;

void PreallocateBirds(int count);
// The last bird of the pool (a new one when it is empty), with no special kind, no bonus,
// no effect, no flight or landing state, scale 0.5, alpha 255, rotation 0, strike mark 0.
K_ChainBird* TakeBird();
void ReturnBird(K_ChainBird* bird);

K_Object* TakeDecoration(int texture, int tile, float x, float y, float rotation);
void ReturnDecoration(K_Object* object);
K_BonusIcon* TakeBonusIcon();
void FreeBonusIcon(K_BonusIcon* icon);
K_ObjectEx* TakeSmallSprite();
void ReturnSmallSprite(K_ObjectEx* sprite);

// Deletes the birds, decorations, bonus symbols and animation descriptors (at exit).
void FreeObjectPools();

// The shared descriptor of an id, null when the table has none.
K_AnimationDesc* LookupAnimation(int id);
void AddAnimation(const K_AnimationDesc& desc);
// The 47 rows of the shared table, in id order (the resource list).
void AddSharedAnimations();
