// One frame of the main mode (update and draw) with a full chain of 100 birds and 10 live
// effects, on the headless software renderer. Run from the build folder, so that the baked
// textures and effects in source/ are used when they are there.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/k_animation_table.h"
#include "engine/k_effect_ids.h"
#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_particle_list.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "game/k_chain_bird.h"
#include "game/k_object_pools.h"
#include "game/k_game.h"
#include "game/k_launcher.h"

namespace {

K_Game* g_benchGame = nullptr;

bool GameFrame() {
  if (g_hge->Gfx_BeginScene()) {
    g_hge->Gfx_Clear(0);
    g_benchGame->RunFrame();
    g_hge->Gfx_EndScene();
  }
  return false;
}

void BM_MainModeFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  HGE* hge = hgeCreate(HGE_VERSION);
  hge->System_SetState(HGE_USESOUND, false);
  hge->System_SetState(HGE_FRAMEFUNC, &GameFrame);
  if (!hge->System_Initiate()) std::abort();
  hge->System_SetFixedDelta(1.0f / 60.0f);
  g_hge = hge;
  g_resources = new K_ResourceManager(hge);
  if (std::filesystem::exists("source")) {
    LoadLoadingScreenTextures(*g_resources);
    LoadGameTextures(*g_resources);
  }
  LoadParticles();
  if (g_animations.empty()) AddSharedAnimations();

  K_Game* game = new K_Game();
  g_benchGame = game;
  // Six rows across the field joined end to end: about 4,800 px of path.
  for (int row = 0; row < 6; ++row) {
    const float y = 80.0f + 80.0f * float(row);
    const float x0 = row % 2 == 0 ? 0.0f : 800.0f;
    const float x1 = 800.0f - x0;
    game->AddPathSegment(x0, y, x1, y, x0 + (x1 - x0) / 3, y, x0 + 2 * (x1 - x0) / 3, y);
  }
  game->SamplePath();
  game->levelColours = {1, 2, 3, 4};
  game->startCountdown = -10;
  game->zoom = 1;
  game->ApplyCamera();
  game->notInPlay = false;
  game->launcher->LoadBird(2);
  game->launcher->SetNextColour(3);
  for (int i = 0; i < 100; ++i) {
    K_ChainBird* bird = TakeBird();
    bird->SetColour(1 + (i / 3) % 4);
    SetBirdAnimation(bird, 1, 1, 1);
    bird->pathPosition = 4400.0f - 40.0f * float(i);
    game->chain.push_back(bird);
  }
  // Ten effects that keep running for the whole measurement.
  for (int i = 0; i < 10; ++i) {
    if (K_Emitter* e = game->particles->Spawn(i % 2 == 0 ? FX_START : FX_STAR, 0)) {
      e->x = 80.0f * float(i) + 40.0f;
      e->y = 300.0f;
    }
  }
  hge->System_RunFrames(30);  // let the effects fill up

  for (auto _ : state) hge->System_RunFrames(1);
  state.counters["chain"] = double(game->chain.size());
  state.counters["effects"] = double(game->particles->Size());

  g_benchGame = nullptr;
  delete game;
  FreeObjectPools();
  ReleaseParticles();
  delete g_resources;
  g_resources = nullptr;
  g_hge = nullptr;
  hge->System_Shutdown();
  hge->Release();
}
BENCHMARK(BM_MainModeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
