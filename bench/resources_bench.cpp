// Start-up loading as the player waits for it: the whole resource list over the baked
// source/ folder (without its two pauses), and the texture steps alone in textures per
// second. Run from the build folder.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/resource_list.h"
#include "engine/k_engine.h"
#include "engine/k_effect_table.h"
#include "engine/k_preloader.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "game/k_object_pools.h"

namespace {

struct Headless {
  Headless() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    hge = hgeCreate(HGE_VERSION);
    hge->System_SetState(HGE_USESOUND, true);
    hge->System_SetState(HGE_FRAMEFUNC, +[]() { return false; });
    if (!hge->System_Initiate()) std::abort();
    hge->System_SetFixedDelta(1.0f / 60.0f);
    g_hge = hge;
  }
  ~Headless() {
    g_hge = nullptr;
    hge->System_Shutdown();
    hge->Release();
  }
  HGE* hge;
};

int LoadedTextures(const K_ResourceManager& res) {
  int n = 0;
  for (int id = 0; id < K_MAX_TEXTURES; ++id) n += res.GetTexture(id) != 0;
  return n;
}

void BM_LoadResources(benchmark::State& state) {
  Headless engine;
  int textures = 0;
  for (auto _ : state) {
    g_resources = new K_ResourceManager(engine.hge);
    LoadResources(0);
    state.PauseTiming();
    textures = LoadedTextures(*g_resources);
    delete g_preloader;
    g_preloader = nullptr;
    ReleaseParticles();
    FreeObjectPools();  // and the birds and animations it made
    delete g_resources;
    g_resources = nullptr;
    engine.hge->System_RunFrames(1);  // lets the main thread drop the freed textures
    state.ResumeTiming();
  }
  state.counters["textures"] = textures;
}
BENCHMARK(BM_LoadResources)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadTextures(benchmark::State& state) {
  Headless engine;
  int64_t total = 0;
  for (auto _ : state) {
    auto* res = new K_ResourceManager(engine.hge);
    LoadLoadingScreenTextures(*res);
    LoadGameTextures(*res);
    state.PauseTiming();
    total += LoadedTextures(*res);
    delete res;
    engine.hge->System_RunFrames(1);
    state.ResumeTiming();
  }
  state.counters["textures_per_second"] =
      benchmark::Counter(double(total), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadTextures)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
