/*
 * Loads the textures first, tests one by its handle, and adds shared animations only while the
 * global table is empty.
 */
#include "support/baked_art.h"

#include "engine/k_engine.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "game/k_object_pools.h"

bool BakedArtTest::LoadBakedArt(int probe) {
  LoadLoadingScreenTextures(*g_resources);
  LoadGameTextures(*g_resources);
  if (g_resources->GetTexture(probe) == 0) return false;
  if (g_animations.empty()) AddSharedAnimations();
  return true;
}
