// Baked level 1 played by the scripted aimer from load to its end at a fixed 1/60-s delta,
// without drawing: frames per second of pure simulation (chain, shot, matches, sweeps). Run
// from the build folder, where the baked source/ is.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/k_engine.h"
#include "engine/k_resource_manager.h"
#include "game/k_game.h"
#include "game/k_game_event.h"
#include "game/k_object_pools.h"
#include "support/chain_bot.h"

namespace {

constexpr const char* kLevel1 = "source/maps/level1.kelplvl";

void BM_ChainLevelSimulation(benchmark::State& state) {
  if (!std::filesystem::exists(kLevel1)) {
    state.SkipWithError("no baked levels in the working folder");
    return;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  HGE* hge = hgeCreate(HGE_VERSION);
  hge->System_SetState(HGE_USESOUND, false);
  if (!hge->System_Initiate()) std::abort();
  hge->System_SetFixedDelta(1.0f / 60.0f);
  g_hge = hge;
  g_resources = new K_ResourceManager(hge);
  K_Game* game = new K_Game();

  long frames = 0;
  long won = 0;
  for (auto _ : state) {
    const K_BotRun run = PlayLevel(hge, game, kLevel1, true, 60 * 600);
    frames += run.frames;
    if (run.endEvent == MSG_LEVEL_COMPLETE) ++won;
    game->ClearLevel();
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["frames/level"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["won"] = static_cast<double>(won) / static_cast<double>(state.iterations());

  delete game;
  FreeObjectPools();
  delete g_resources;
  g_resources = nullptr;
  g_hge = nullptr;
  hge->System_Shutdown();
  hge->Release();
}
BENCHMARK(BM_ChainLevelSimulation)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
