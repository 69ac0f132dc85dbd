#include "support/baked_art.h"

#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "game/k_object_pools.h"

bool BakedArtTest::LoadBakedArt(int probe) {
  g_hge = hge;
  g_resources = new K_ResourceManager(hge);
  LoadLoadingScreenTextures(*g_resources);
  LoadGameTextures(*g_resources);
  if (g_resources->GetTexture(probe) == 0) return false;
  LoadParticles();
  if (g_animations.empty()) AddSharedAnimations();
  return true;
}

void BakedArtTest::TearDown() {
  FreeObjectPools();
  if (g_resources != nullptr) {
    ReleaseParticles();
    delete g_resources;
    g_resources = nullptr;
  }
  g_hge = nullptr;
  HeadlessEngine::TearDown();
}
