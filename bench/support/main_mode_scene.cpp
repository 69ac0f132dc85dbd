/*
 * Builds the game on a running engine and lays out a repeatable scene for timing. The constructor
 * fills global resources and effects before making the game, and the destructor deletes the game
 * first, so only one BenchGame can live at a time. SetUpChainScene works on that game.
 */
#include "support/main_mode_scene.h"

#include <filesystem>

#include "engine/k_animation_table.h"
#include "engine/k_effect_ids.h"
#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_particle_list.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "game/k_chain_bird.h"
#include "game/k_launcher.h"
#include "game/k_object_pools.h"

BenchGame::BenchGame(HGE* hge) {
  g_resources = new K_ResourceManager(hge);
  if (std::filesystem::exists("source")) {
    LoadLoadingScreenTextures(*g_resources);
    LoadGameTextures(*g_resources);
  }
  LoadParticles();
  if (g_animations.empty()) AddSharedAnimations();
  game = new K_Game();
}

BenchGame::~BenchGame() {
  game->ClearDecorations();
  delete game;
  FreeObjectPools();
  ReleaseParticles();
  delete g_resources;
  g_resources = nullptr;
}

void SetUpChainScene(HGE* hge, K_Game& game, const ChainScene& scene) {
  for (int row = 0; row < 6; ++row) {
    const float y = 80.0f + 80.0f * float(row);
    const float x0 = row % 2 == 0 ? 0.0f : 800.0f;
    const float x1 = 800.0f - x0;
    // Control points at thirds keep each row straight; odd rows run right to left, starting on the
    // side where the last ended.
    game.AddPathSegment(x0, y, x1, y, x0 + (x1 - x0) / 3, y, x0 + 2 * (x1 - x0) / 3, y);
  }
  game.SamplePath();
  game.levelColours = {1, 2, 3, 4};
  game.startCountdown = -10;
  game.zoom = 1;
  game.ApplyCamera();
  game.notInPlay = false;
  if (scene.chainSpeed > 0) game.chainSpeed = scene.chainSpeed;
  game.launcher->LoadBird(2);
  game.launcher->SetNextColour(3);
  for (int i = 0; i < 100; ++i) {
    K_ChainBird* bird = TakeBird();
    // With colourRun 3, birds 0 to 2 get colour 1 and bird 12 starts again at 1; it must not be 0.
    bird->SetColour(1 + (i / scene.colourRun) % 4);
    SetBirdAnimation(bird, 1, 1, 1);
    // From 4400, bird 99 sits at 440.
    bird->pathPosition = scene.headPosition - 40.0f * float(i);
    game.chain.push_back(bird);
  }
  for (int i = 0; i < 10; ++i) {
    if (K_Emitter* e = game.particles->Spawn(i % 2 == 0 ? FX_START : FX_STAR, 0)) {
      e->x = 80.0f * float(i) + 40.0f;
      e->y = 300.0f;
    }
  }
  // Runs the caller's frame function, which must already drive this game.
  hge->System_RunFrames(30);
}
