/*
 * Hands out birds and sprites from vectors used as stacks, allocating only when a stack is empty,
 * and owns the animation descriptors found by id. An object taken out belongs to its taker, and
 * the pool keeps no pointer to it. The take functions reset just some fields, so the caller sets
 * the rest.
 */
#include "game/k_object_pools.h"

#include <cstddef>

#include "engine/k_animation_table.h"
#include "game/k_bonus_icon.h"
#include "game/k_chain_bird.h"

std::vector<K_ChainBird*> g_birdPool;
std::vector<K_Object*> g_decorPool;
std::vector<K_BonusIcon*> g_bonusIconPool;
std::vector<K_ObjectEx*> g_smallSpritePool;
std::vector<K_AnimationDesc*> g_animations;

namespace {
template <typename T>
T* TakeLast(std::vector<T*>& pool) {
  if (pool.empty()) return nullptr;
  T* item = pool.back();
  pool.pop_back();
  return item;
}

template <typename T>
void DeleteAll(std::vector<T*>& pool) {
  for (T* item : pool) delete item;
  pool.clear();
}
}  // namespace

void PreallocateBirds(int count) {
  for (int i = 0; i < count; ++i) g_birdPool.push_back(new K_ChainBird());
}

// Position, path position and speed are not set here; a reused bird may still carry old ones until
// the caller writes its own.
K_ChainBird* TakeBird() {
  K_ChainBird* bird = TakeLast(g_birdPool);
  if (!bird) bird = new K_ChainBird();
  bird->timer = 0;
  bird->ClearSpecial();
  bird->SetBonus(BONUS_NONE);
  bird->SetSize(100, 50, 50);
  bird->scale = 0.5f;
  bird->strikeMark = 0;
  bird->Rotation() = 0;
  bird->SetAlpha(255);
  // Nothing of its last life may follow it: its effect was stopped when it was given back.
  bird->effect = nullptr;
  bird->inFlight = 0;
  bird->landing = false;
  // A generation number remembered from before this take no longer matches, although the pointer
  // may be the same.
  ++bird->generation;
  return bird;
}

// Give a bird back once, after its effect is stopped and no list holds it; a second return would
// hand one bird to two takers.
void ReturnBird(K_ChainBird* bird) {
  if (bird) g_birdPool.push_back(bird);
}

K_Object* TakeDecoration(int texture, int tile, float x, float y, float rotation) {
  K_Object* object = TakeLast(g_decorPool);
  if (!object) object = new K_Object(100, 100);
  object->homeX = x;
  object->homeY = y;
  object->SetPosition(x, y);
  object->SetRotation(rotation);
  object->SetTexture(texture);
  // The texture is a sheet of 100-pixel tiles, ten to a row: tile 23 starts at x 300, y 200.
  object->SetTextureRect(float(tile % 10) * 100, float(tile / 10) * 100, 100, 100);
  return object;
}

void ReturnDecoration(K_Object* object) {
  if (object) g_decorPool.push_back(object);
}

K_BonusIcon* TakeBonusIcon() {
  K_BonusIcon* icon = TakeLast(g_bonusIconPool);
  if (!icon) icon = new K_BonusIcon();
  icon->SetAlpha(255);
  return icon;
}

void FreeBonusIcon(K_BonusIcon* icon) { delete icon; }

K_ObjectEx* TakeSmallSprite() {
  K_ObjectEx* sprite = TakeLast(g_smallSpritePool);
  if (!sprite) sprite = new K_ObjectEx(32, 32, 16, 16);
  sprite->Rotation() = 0;
  sprite->SetAlpha(255);
  return sprite;
}

void ReturnSmallSprite(K_ObjectEx* sprite) {
  if (sprite) g_smallSpritePool.push_back(sprite);
}

// Deletes what lies in the vectors at this moment; birds still out in play are not reached.
void FreeObjectPools() {
  DeleteAll(g_birdPool);
  DeleteAll(g_decorPool);
  DeleteAll(g_animations);
  DeleteAll(g_bonusIconPool);
  DeleteAll(g_smallSpritePool);  // also these, so nothing is left behind at exit
}

// Tries the slot equal to the id first and searches the list only when another id sits there.
K_AnimationDesc* LookupAnimation(int id) {
  if (id >= 0 && size_t(id) < g_animations.size() && g_animations[size_t(id)]->id == id)
    return g_animations[size_t(id)];
  for (K_AnimationDesc* desc : g_animations)
    if (desc->id == id) return desc;
  return nullptr;
}

// The list owns a heap copy, so pointers from LookupAnimation stay valid while the vector grows.
void AddAnimation(const K_AnimationDesc& desc) { g_animations.push_back(new K_AnimationDesc(desc)); }

void AddSharedAnimations() {
  for (int id = 0; id < K_ANIMATION_COUNT; ++id) AddAnimation(SharedAnimationRow(id));
}
