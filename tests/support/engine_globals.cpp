/*
 * Publishes the headless engine through the globals game code reads, and withdraws them in reverse
 * before the base teardown.
 */
#include "support/engine_globals.h"

#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_resource_manager.h"
#include "game/k_object_pools.h"

void EngineGlobalsTest::SetUp() {
  HeadlessEngine::SetUp();
  g_hge = hge;
  g_resources = new K_ResourceManager(hge);
  LoadParticles();
}

void EngineGlobalsTest::TearDown() {
  FreeObjectPools();
  // With no manager left, the particles are not released here either.
  if (g_resources != nullptr) {
    ReleaseParticles();
    delete g_resources;
    g_resources = nullptr;
  }
  g_hge = nullptr;
  HeadlessEngine::TearDown();
}
