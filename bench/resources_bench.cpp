// Start-up loading as the player waits for it: the whole resource list over the baked
// source/ folder (without its two pauses), the texture steps alone in textures per second,
// and the resident memory once everything is loaded and on the renderer. Run from the build
// folder; the memory figure is only meaningful in a process of its own
// (--benchmark_filter=BM_ResidentMemoryAfterLoading). SDL's dummy video driver unless
// SDL_VIDEODRIVER names another; headless, our own rasteriser draws, and with
// NESTWICK_RENDERER=opengl on the offscreen driver the textures live in Mesa's GL on llvmpipe.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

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
    setenv("SDL_VIDEODRIVER", "dummy", 0);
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

std::string VideoDriver() {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "none";
}

// VmRSS of this process in MB, from /proc.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
  }
  return 0;
}

// Registered first, so that in a run of the whole file it still measures a fresh process.
void BM_ResidentMemoryAfterLoading(benchmark::State& state) {
  Headless engine;
  double before = ResidentMegabytes(), after = 0;
  for (auto _ : state) {
    g_resources = new K_ResourceManager(engine.hge);
    LoadResources(0);
    engine.hge->System_RunFrames(2);  // the main thread makes the renderer's textures
    after = ResidentMegabytes();
  }
  state.counters["rss_MB"] = after;
  state.counters["rss_before_MB"] = before;
  state.SetLabel("target <= 250 MB (aim 200); video " + VideoDriver());
  delete g_preloader;
  g_preloader = nullptr;
  ReleaseParticles();
  FreeObjectPools();
  delete g_resources;
  g_resources = nullptr;
}
BENCHMARK(BM_ResidentMemoryAfterLoading)->Iterations(1)->Unit(benchmark::kMillisecond);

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
  state.SetLabel("target <= 500 ms; video " + VideoDriver());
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
