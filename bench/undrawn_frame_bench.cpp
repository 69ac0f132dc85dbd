// The frame's own work without drawing, as bots, tests and the soak run it (no scene is
// begun): baked level 1 once its zoom-in is over, and a scene of 100 chain birds with 10
// running effects. Run from the build folder, where the baked source/ is.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/k_engine.h"
#include "engine/k_particle_list.h"
#include "game/k_game.h"
#include "support/main_mode_scene.h"
#include "support/test_env.h"

namespace {

K_Game* g_frameGame = nullptr;

bool UndrawnFrame() {
  g_frameGame->RunFrame();
  return false;
}

// A headless engine with every texture and effect of the game, as in play.
struct GameHost {
  GameHost() : hge(StartHeadlessEngine(false)) {
    g_hge = hge;
    bench = std::make_unique<BenchGame>(hge);
    game = bench->game;
    g_frameGame = game;
    hge->System_SetState(HGE_FRAMEFUNC, &UndrawnFrame);
  }
  ~GameHost() {
    g_frameGame = nullptr;
    bench.reset();
    g_hge = nullptr;
    StopHeadlessEngine(hge);
  }
  HGE* hge;
  std::unique_ptr<BenchGame> bench;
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
  // Slow (the chain, which grows as it spawns, stays on the path for the run), in runs of
  // two: nothing matches.
  SetUpChainScene(host.hge, *game, ChainScene{2, 4000.0f, 5.0f});
  for (auto _ : state) host.hge->System_RunFrames(1);
  ReportFrames(state);
  state.counters["chain"] = double(game->chain.size());
  state.counters["effects"] = double(game->particles->Size());
  state.SetLabel("target >= 50000 frames/s");
}
BENCHMARK(BM_UndrawnFrame100Birds)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
