// What live particles cost a frame: stepping (Prepare + Move) and drawing, per 1,000
// particles, with the library alone and through the engine's headless software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_particle_list.h"
#include "platform/pyro.h"
#include "support/counting_device.h"
#include "support/test_env.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A steady crowd: `count` particles born at once that live for the whole run, moving under
// gravity and drag, spinning, with colour and alpha ramps, cut from the baked sheet.
std::string CrowdEffect(int count) {
  return "pyro 1\ntexture particles.png\nframe 0 0 64 64\nframe 64 0 64 64\nblend add\nburst " +
         std::to_string(count) + "\nmax " + std::to_string(count) +
         "\nlife 100000\nspeed 20 60\nspread 360\ngravity 0 5\ndrag 0.1\nspin -90 90\nangle random"
         "\nsize 16 8\ncolour 0 FFFFFF\ncolour 1 FF8000\nalpha 0 255\nalpha 1 0\nshape disc 200\n";
}

struct Crowd {
  std::filesystem::path dir;
  PyroParticles::IPyroParticleLibrary* library = nullptr;
  PyroParticles::IPyroFile* file = nullptr;
  PyroParticles::IPyroEmitter* emitter = nullptr;

  Crowd(PyroParticles::PyroGraphics::IDevice* device, int count) {
    dir = MakeTempDir("particles-bench");
    std::filesystem::copy_file("source/objs/particles.png", dir / "particles.png");
    WriteFile(dir / "crowd.pyro", CrowdEffect(count));
    library = CreateParticleLibrary(PyroParticles::PYRO_SDK_VERSION);
    library->Init(device);
    file = library->LoadFile((dir / "crowd.pyro").string().c_str());
    if (!file) std::abort();
    file->PrepareTextures();
    emitter = file->CreateEmitter("emitter");
    emitter->Prepare(kDt, kDt, 400, 300, 1, true);
    emitter->Move(kDt, kDt);
    if (emitter->GetNumParticles() != count) std::abort();
  }
  ~Crowd() {
    delete emitter;
    file->Release();
    library->Shutdown();
    DestroyParticleLibrary(library);
    std::filesystem::remove_all(dir);
  }
};

void Report(benchmark::State& state, int count) {
  state.counters["particles"] = count;
  // Seconds per frame for every 1,000 live particles.
  state.counters["per_1000"] = benchmark::Counter(double(state.iterations()) * count / 1000.0,
                                                  benchmark::Counter::kIsRate |
                                                      benchmark::Counter::kInvert);
}

// The library's own share: stepping and building the quads, drawn nowhere.
void BM_ParticlesStepAndBuildQuads(benchmark::State& state) {
  const int count = int(state.range(0));
  CountingDevice device;
  Crowd crowd(&device, count);
  float t = kDt;
  for (auto _ : state) {
    t += kDt;
    crowd.emitter->Prepare(t, kDt, 400, 300, 1, true);
    crowd.emitter->Move(t, kDt);
    crowd.emitter->Render();
  }
  Report(state, count);
}
BENCHMARK(BM_ParticlesStepAndBuildQuads)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The whole cost a player's frame pays: stepped and drawn through the engine, in a scene.
void BM_ParticlesThroughTheEngine(benchmark::State& state) {
  const int count = int(state.range(0));
  HGE* hge = StartHeadlessEngine(false);
  {
    PyroParticles::CGraphics_HGE adaptor(hge);
    Crowd crowd(&adaptor, count);
    hge->Gfx_BeginScene();  // the first scene makes the texture
    crowd.emitter->Render();
    hge->Gfx_EndScene();
    float t = kDt;
    for (auto _ : state) {
      t += kDt;
      hge->Gfx_BeginScene();
      hge->Gfx_Clear(0xFF000000);
      crowd.emitter->Prepare(t, kDt, 400, 300, 1, true);
      crowd.emitter->Move(t, kDt);
      crowd.emitter->Render();
      hge->Gfx_EndScene();
    }
    Report(state, count);
  }
  StopHeadlessEngine(hge);
}
BENCHMARK(BM_ParticlesThroughTheEngine)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Ten baked effects as the game runs them: spawned on a list, updated and drawn each frame.
void BM_TenBakedEffectsOnAList(benchmark::State& state) {
  HGE* hge = StartHeadlessEngine(false);
  g_hge = hge;
  LoadParticles();
  {
    K_ParticleList list;
    // The continuous ones of a busy moment in a level.
    const int ids[10] = {FX_STAR,     FX_STAR,      FX_F3,       FX_F5,         FX_START,
                         FX_CORE,     FX_CORE_SHOT, FX_DIAMOND1, FX_DIAMOND4,   FX_END};
    for (int i = 0; i < 10; ++i) {
      K_Emitter* e = list.Spawn(ids[i], 0);
      e->x = 80.0f + 70.0f * float(i);
      e->y = 300;
    }
    // A second of play, drawn, so the textures are made and the effects are in full flow.
    float t = 0;
    for (int i = 0; i < 60; ++i) {
      hge->Gfx_BeginScene();
      list.Update(t += kDt, kDt);
      hge->Gfx_EndScene();
    }
    int live = 0;
    for (K_Emitter* e : list.Emitters()) live += e->ParticleCount();
    for (auto _ : state) {
      hge->Gfx_BeginScene();
      hge->Gfx_Clear(0xFF000000);
      list.Update(t += kDt, kDt);
      hge->Gfx_EndScene();
    }
    state.counters["particles"] = live;
  }
  ReleaseParticles();
  g_hge = nullptr;
  StopHeadlessEngine(hge);
}
BENCHMARK(BM_TenBakedEffectsOnAList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
