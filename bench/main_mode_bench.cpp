// One frame of the main mode (update and draw) with a full chain of 100 birds and 10 live
// effects, and an empty frame (clear and present), side by side on every headless drawing
// path: our own rasteriser, SDL's software renderer (the dummy video driver), and SDL's GL
// renderers on the offscreen driver (Mesa's CPU rasteriser where there is no graphics card).
// A path this machine cannot give is reported as skipped. Run from the build folder, so that
// the baked textures and effects in source/ are used when they are there; pin it to the
// cores a player would have (taskset -c 0,1) for figures that compare with such a machine.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/k_engine.h"
#include "engine/k_particle_list.h"
#include "game/k_game.h"
#include "platform/hge_impl.h"
#include "support/main_mode_scene.h"

namespace {

K_Game* g_benchGame = nullptr;

struct DrawingPath {
  const char* name;         // NESTWICK_RENDERER's name of it
  const char* videoDriver;  // the headless video driver that gives it
};
const DrawingPath kPaths[] = {{"raster", "offscreen"},
                              {"software", "dummy"},
                              {"opengl", "offscreen"},
                              {"opengles2", "offscreen"}};

// Every path draws the same frames: the chain walks on, and more frames would let it reach
// the cage.
constexpr int kMainModeFrames = 300;

// Without a game (the empty frame) a frame only clears the screen.
bool GameFrame() {
  if (g_hge->Gfx_BeginScene()) {
    g_hge->Gfx_Clear(0);
    if (g_benchGame) g_benchGame->RunFrame();
    g_hge->Gfx_EndScene();
  }
  return false;
}

// Starts the engine on the path; null (and the benchmark skipped) when the path is not here.
HGE* StartOnPath(benchmark::State& state, const DrawingPath& path) {
  setenv("SDL_VIDEODRIVER", path.videoDriver, 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("NESTWICK_RENDERER", path.name, 1);
  HGE* hge = hgeCreate(HGE_VERSION);
  hge->System_SetState(HGE_USESOUND, false);
  hge->System_SetState(HGE_FRAMEFUNC, &GameFrame);
  const bool started = hge->System_Initiate();
  unsetenv("NESTWICK_RENDERER");
  if (!started || hge->impl->drawingPath != path.name) {
    if (started) hge->System_Shutdown();
    hge->Release();
    state.SkipWithError((std::string("no ") + path.name + " path here").c_str());
    return nullptr;
  }
  hge->System_SetFixedDelta(1.0f / 60.0f);
  return hge;
}

void StopOnPath(HGE* hge) {
  g_hge = nullptr;
  hge->System_Shutdown();
  hge->Release();
}

// One frame, finished: a GL renderer on the offscreen driver presents to a buffer that is
// never shown, so nothing waits for its drawing until a pixel is read back.
void FinishedFrame(HGE* hge) {
  hge->System_RunFrames(1);
  benchmark::DoNotOptimize(hge->Gfx_ReadPixel(0, 400, 300));
}

void BM_EmptyFrame(benchmark::State& state, DrawingPath path) {
  HGE* hge = StartOnPath(state, path);
  if (!hge) return;
  g_hge = hge;
  hge->System_RunFrames(30);
  for (auto _ : state) FinishedFrame(hge);
  StopOnPath(hge);
}

void BM_MainModeFrame(benchmark::State& state, DrawingPath path) {
  HGE* hge = StartOnPath(state, path);
  if (!hge) return;
  g_hge = hge;
  {
    BenchGame bench(hge);
    K_Game* game = bench.game;
    g_benchGame = game;
    SetUpChainScene(hge, *game, ChainScene{});
    for (auto _ : state) FinishedFrame(hge);
    state.counters["chain"] = double(game->chain.size());
    state.counters["effects"] = double(game->particles->Size());
    g_benchGame = nullptr;
  }
  StopOnPath(hge);
}
// Both frames on every path, registered as the program starts.
const bool kRegistered = [] {
  for (const DrawingPath& path : kPaths) {
    benchmark::RegisterBenchmark((std::string("BM_MainModeFrame/") + path.name).c_str(),
                                 BM_MainModeFrame, path)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(kMainModeFrames);
    benchmark::RegisterBenchmark((std::string("BM_EmptyFrame/") + path.name).c_str(),
                                 BM_EmptyFrame, path)->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
