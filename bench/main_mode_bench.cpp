// One frame of the main mode (update and draw) with a full chain of 100 birds and 10 live
// effects, and an empty frame (clear and present), side by side on every headless drawing
// path: SDL's software renderer on the dummy video driver, and SDL's GL renderers on the
// offscreen driver (Mesa's CPU rasteriser where there is no graphics card). A path this
// machine cannot give is reported as skipped. Run from the build folder, so that the baked
// textures and effects in source/ are used when they are there; pin it to the cores a player
// would have (taskset -c 0,1) for figures that compare with such a machine.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

struct DrawingPath {
  const char* renderer;     // SDL's name of the renderer
  const char* videoDriver;  // the headless video driver that gives it
};
const DrawingPath kPaths[] = {
    {"software", "dummy"}, {"opengl", "offscreen"}, {"opengles2", "offscreen"}};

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

// The renderer the engine drew its window with ("" without one).
std::string RendererInUse() {
  SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(1));
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
}

// Starts the engine on the path; null (and the benchmark skipped) when the path is not here.
HGE* StartOnPath(benchmark::State& state, const DrawingPath& path) {
  setenv("SDL_VIDEODRIVER", path.videoDriver, 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", path.renderer, 1);
  HGE* hge = hgeCreate(HGE_VERSION);
  hge->System_SetState(HGE_USESOUND, false);
  hge->System_SetState(HGE_FRAMEFUNC, &GameFrame);
  const bool started = hge->System_Initiate();
  unsetenv("SDL_RENDER_DRIVER");
  if (!started || RendererInUse() != path.renderer) {
    if (started) hge->System_Shutdown();
    hge->Release();
    state.SkipWithError((std::string("no ") + path.renderer + " renderer here").c_str());
    return nullptr;
  }
  hge->System_SetFixedDelta(1.0f / 60.0f);
  return hge;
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
  g_hge = nullptr;
  hge->System_Shutdown();
  hge->Release();
}

void BM_MainModeFrame(benchmark::State& state, DrawingPath path) {
  HGE* hge = StartOnPath(state, path);
  if (!hge) return;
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

  for (auto _ : state) FinishedFrame(hge);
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
// Both frames on every path, registered as the program starts.
const bool kRegistered = [] {
  for (const DrawingPath& path : kPaths) {
    benchmark::RegisterBenchmark((std::string("BM_MainModeFrame/") + path.renderer).c_str(),
                                 BM_MainModeFrame, path)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(kMainModeFrames);
    benchmark::RegisterBenchmark((std::string("BM_EmptyFrame/") + path.renderer).c_str(),
                                 BM_EmptyFrame, path)->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
