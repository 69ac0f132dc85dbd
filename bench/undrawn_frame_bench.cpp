// The frame's own work without drawing, as bots, tests and the soak run it (no scene is
// begun): baked level 1 once its zoom-in is over, and a scene of 100 chain birds with 10
// running effects. Run from the build folder, where the baked source/ is.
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
#include "game/k_game.h"
#include "game/k_launcher.h"
#include "game/k_object_pools.h"
#include "support/chain_bot.h"
#include "support/test_env.h"

namespace {

K_Game* g_frameGame = nullptr;

bool UndrawnFrame() {
  g_frameGame->RunFrame();
  return false;
}

// A headless engine with every texture and effect of the game, as in play.
struct GameHost {
  GameHost() {
    hge = StartHeadlessEngine(false);
    g_hge = hge;
    g_resources = new K_ResourceManager(hge);
    if (std::filesystem::exists("source")) {
      LoadLoadingScreenTextures(*g_resources);
      LoadGameTextures(*g_resources);
    }
    LoadParticles();
    EnsureAnimationTable();
    game = new K_Game();
    g_frameGame = game;
    hge->System_SetState(HGE_FRAMEFUNC, &UndrawnFrame);
  }
  ~GameHost() {
    g_frameGame = nullptr;
    game->ClearDecorations();
    delete game;
    FreeObjectPools();
    ReleaseParticles();
    delete g_resources;
    g_resources = nullptr;
    g_hge = nullptr;
    StopHeadlessEngine(hge);
  }
  HGE* hge;
  K_Game* game;
};

void ReportFrames(benchmark::State& state) {
  state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_UndrawnFrameLevel1(benchmark::State& state) {
  GameHost host;
  host.game->LoadLevel("source/maps/level1.kelplvl");
  host.game->BeginPlay();
  host.hge->System_RunFrames(360);  // past the zoom-in and the countdown: the chain walks
  for (auto _ : state) host.hge->System_RunFrames(1);
  ReportFrames(state);
  state.counters["decorations"] =
      double(host.game->decorationsBehind.size() + host.game->decorationsFront.size());
  state.counters["zoom"] = host.game->zoom;
  state.counters["chain"] = double(host.game->chain.size());
  state.SetLabel("target: decorations rebuilt only when zoom or camera change");
}
// A fixed run of frames, so that the chain is still short of the cage at the end.
BENCHMARK(BM_UndrawnFrameLevel1)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_UndrawnFrame100Birds(benchmark::State& state) {
  GameHost host;
  K_Game* game = host.game;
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
  game->chainSpeed = 5;  // slow: the chain (which grows as it spawns) stays on the path for the run
  game->launcher->LoadBird(2);
  game->launcher->SetNextColour(3);
  for (int i = 0; i < 100; ++i) {
    K_ChainBird* bird = TakeBird();
    bird->SetColour(1 + (i / 2) % 4);  // runs of two: nothing matches
    SetBirdAnimation(bird, 1, 1, 1);
    bird->pathPosition = 4000.0f - 40.0f * float(i);
    game->chain.push_back(bird);
  }
  for (int i = 0; i < 10; ++i) {
    if (K_Emitter* e = game->particles->Spawn(i % 2 == 0 ? FX_START : FX_STAR, 0)) {
      e->x = 80.0f * float(i) + 40.0f;
      e->y = 300.0f;
    }
  }
  host.hge->System_RunFrames(30);  // let the effects fill up
  for (auto _ : state) host.hge->System_RunFrames(1);
  ReportFrames(state);
  state.counters["chain"] = double(game->chain.size());
  state.counters["effects"] = double(game->particles->Size());
  state.SetLabel("target >= 50000 frames/s");
}
BENCHMARK(BM_UndrawnFrame100Birds)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
