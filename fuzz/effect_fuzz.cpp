// Effect files on any text, through the library as the game loads them: what is read stays in
// its bounds and its written form reads back to the same text, and an emitter of it, run through
// frames and a long stall, never holds more than its maximum nor stalls the frame.
#include <cmath>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/pyro.h"
#include "platform/pyro_format.h"

using namespace PyroParticles;

namespace {

void CheckDesc(const PyroEmitterDesc& d) {
  FUZZ_PROMISE(d.burst >= 0 && d.burst <= kPyroMaxParticles);
  FUZZ_PROMISE(d.rate >= 0 && d.rate <= kPyroMaxRate);
  FUZZ_PROMISE(d.maxParticles >= 1 && d.maxParticles <= kPyroMaxParticles);
  FUZZ_PROMISE(d.lifeMin > 0 && d.lifeMin <= d.lifeMax && std::isfinite(d.lifeMax));
  FUZZ_PROMISE(d.duration >= 0 && d.spread >= 0 && d.spread <= 360 && d.drag >= 0);
  FUZZ_PROMISE(d.sizeJitter >= 0 && d.sizeJitter < 1 && d.sizeStart >= 0 && d.sizeEnd >= 0);
  for (const PyroFrame& f : d.frames) FUZZ_PROMISE(f.w > 0 && f.h > 0);
  for (size_t i = 0; i < d.colours.size(); ++i) {
    FUZZ_PROMISE(d.colours[i].at >= 0 && d.colours[i].at <= 1 && d.colours[i].rgb <= 0xFFFFFF);
    if (i > 0) FUZZ_PROMISE(d.colours[i].at >= d.colours[i - 1].at);
  }
  for (size_t i = 0; i < d.alphas.size(); ++i) {
    FUZZ_PROMISE(d.alphas[i].at >= 0 && d.alphas[i].at <= 1);
    FUZZ_PROMISE(d.alphas[i].alpha >= 0 && d.alphas[i].alpha <= 255);
    if (i > 0) FUZZ_PROMISE(d.alphas[i].at >= d.alphas[i - 1].at);
  }
  for (DWORD t : d.tints) FUZZ_PROMISE(t <= 0xFFFFFF);
}

IPyroParticleLibrary* Library() {
  static IPyroParticleLibrary* library = [] {
    static CGraphics_HGE device(fuzz::Engine());
    IPyroParticleLibrary* l = CreateParticleLibrary(PYRO_SDK_VERSION);
    l->SetLog(nullptr);
    l->Init(&device);
    return l;
  }();
  return library;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::MakeNeighbours();
  const std::string text(reinterpret_cast<const char*>(data), size);
  PyroEmitterDesc desc;
  std::vector<std::string> problems;
  if (!ParsePyro(text, &desc, &problems)) return 0;
  CheckDesc(desc);
  // The written form holds all that plays (an angle "random" drops the degrees an earlier
  // line gave): read back, it writes the same text.
  const std::string written = WritePyro(desc);
  PyroEmitterDesc again;
  std::vector<std::string> rereadProblems;
  FUZZ_PROMISE(ParsePyro(written, &again, &rereadProblems));
  FUZZ_PROMISE(rereadProblems.empty());
  FUZZ_PROMISE(WritePyro(again) == written);

  const std::string path = fuzz::WriteInput("effect.pyro", data, size);
  IPyroFile* file = Library()->LoadFile(path.c_str());
  FUZZ_PROMISE(file != nullptr && file->GetNumEmitters() == 1);
  file->PrepareTextures();
  IPyroEmitter* emitter = file->CreateEmitter(file->GetEmitter(0)->GetName());
  FUZZ_PROMISE(emitter != nullptr);
  const float dt = 1.0f / 60.0f;
  float t = 0;
  for (int i = 0; i < 20; ++i) {
    t += dt;
    emitter->Prepare(t, dt, 100.0f + 10.0f * i, 200, 1, true);
    emitter->Move(t, dt);
    FUZZ_PROMISE(emitter->GetNumParticles() <= desc.maxParticles);
  }
  emitter->Prepare(t + 1000, 1000, 0, 0, 1, true);  // a long stall owes many particles
  emitter->Move(t + 1000, 1000);
  FUZZ_PROMISE(emitter->GetNumParticles() <= desc.maxParticles);
  emitter->Prepare(t + 1001, dt, 0, 0, 1, false);
  emitter->Render();  // outside a scene: laid out, not drawn
  delete emitter;
  file->ReleaseTextures();
  file->Release();
  return 0;
}
