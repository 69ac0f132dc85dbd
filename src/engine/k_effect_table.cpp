/*
 * Turns a fixed list of effect files into one emitter pool per effect id and tears it all down
 * again. Both loaders first release whatever an earlier load left, then share LoadTable, which
 * fills a single function-static table that GetEffectPool reads. Loading and releasing take no
 * lock.
 */
#include "engine/k_effect_table.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/k_engine.h"
#include "engine/k_logger.h"
#include "engine/k_utils.h"

namespace {

// Empty slots have no file.
constexpr const char* kEffectFiles[FX_COUNT] = {
    "Pyro1.pyro",         "Salute_upgrade.pyro", "Star.pyro",          nullptr,
    "dust1.pyro",         "dust2.pyro",          "dust3.pyro",         "dust4.pyro",
    "dust5.pyro",         "dust6.pyro",          "dust7.pyro",         "dust8.pyro",
    "boom.pyro",          "f1.pyro",             "f2.pyro",            "f3.pyro",
    "f4.pyro",            "f5.pyro",             "f6.pyro",            "f7.pyro",
    "f8.pyro",            "b1.pyro",             "b2.pyro",            "b3.pyro",
    "b4.pyro",            "b5.pyro",             "b6.pyro",            "b7.pyro",
    "b8.pyro",            "start.pyro",          "core.pyro",          "core_fly.pyro",
    "core_shot.pyro",     nullptr,               "Shmjak1.pyro",       "Shmjak2.pyro",
    "Shmjak3.pyro",       "Shmjak4.pyro",        "Shmjak5.pyro",       "Shmjak6.pyro",
    "Shmjak7.pyro",       "Shmjak8.pyro",        "diamond1.pyro",      "diamond2.pyro",
    "diamond3.pyro",      "diamond4.pyro",       "diamond5.pyro",      "building.pyro",
    "building2.pyro",     "flowers.pyro",        "egge_catch_1.pyro",  "egge_catch_2.pyro",
    "egge_catch_3.pyro",  "egge_catch_4.pyro",   "egge_catch_5.pyro",  "statistic.pyro",
    "end.pyro",           "foto_stars.pyro",     "egge_crash.pyro",    "bonus_egg.pyro",
    "bonusLop.pyro",      "progress_bar.pyro",
};

// The effect table and the library behind it, from loading to exit.
struct EffectTable {
  // Indexed by effect id, so an empty slot holds a null pointer instead of being left out. The
  // table owns these pools, and ReleaseParticles deletes them.
  std::vector<K_EmitterPool*> pools;
  PyroParticles::IPyroParticleLibrary* library = nullptr;
  PyroParticles::PyroGraphics::IDevice* ownDevice = nullptr;  // the engine adaptor we made
};

// The library's own messages and ours go to the game's log, which they open when needed.
void WriteToLog(const char* message) { GetLogger()->Write(message); }

EffectTable& Table() {
  static EffectTable table;
  return table;
}

}  // namespace

const char* EffectFileName(int effectId) {
  if (effectId < 0 || effectId >= FX_COUNT) return nullptr;
  return kEffectFiles[effectId];
}

K_EmitterPool* GetEffectPool(int effectId) {
  const std::vector<K_EmitterPool*>& pools = Table().pools;
  // Checked against the loaded size rather than FX_COUNT, so an empty table answers null for every
  // id.
  if (effectId < 0 || static_cast<size_t>(effectId) >= pools.size()) return nullptr;
  return pools[static_cast<size_t>(effectId)];
}

namespace {

void LoadTable(PyroParticles::PyroGraphics::IDevice* device, const std::string& folder) {
  EffectTable& t = Table();
  // Without a library the loop below still runs: every named file counts as not loaded, is logged,
  // and gets a pool over a null file.
  t.library = CreateParticleLibrary(PyroParticles::PYRO_SDK_VERSION);
  if (t.library) {
    t.library->SetLog(WriteToLog);
    t.library->Init(device);
  }
  t.pools.reserve(FX_COUNT);
  for (int id = 0; id < FX_COUNT; ++id) {
    const char* file = kEffectFiles[id];
    if (!file) {
      // Keeps index and id equal: slot 3 pushes null, so "dust1.pyro" with id 4 lands at pools[4].
      t.pools.push_back(nullptr);
      continue;
    }
    // The path join adds a separator only when the folder lacks one, so both spellings of a folder
    // work.
    std::string path = (std::filesystem::path(folder) / file).string();
    PyroParticles::IPyroFile* loaded = t.library ? t.library->LoadFile(path.c_str()) : nullptr;
    // A file that does not load still gets its pool: its emitters draw nothing, and every
    // owner that spawns the effect goes on as if it were there.
    if (!loaded) WriteToLog(("Particle effect " + std::to_string(id) + " not loaded: " + path).c_str());
    t.pools.push_back(new K_EmitterPool(loaded));
  }
}

}  // namespace

void LoadParticlesWith(PyroParticles::PyroGraphics::IDevice* device, const std::string& folder) {
  ReleaseParticles();
  LoadTable(device, folder);
}

void LoadParticles() {
  ReleaseParticles();
  EffectTable& t = Table();
  // Set after the release, which deletes ownDevice. Going through LoadParticlesWith instead would
  // release a second time and delete this adaptor before the library got it.
  if (g_hge) t.ownDevice = new PyroParticles::CGraphics_HGE(g_hge);
  LoadTable(t.ownDevice, GetWorkingDirectory() + "/source/objs/");
}

void ReleaseParticles() {
  EffectTable& t = Table();
  // Teardown runs against the order of loading: pools hold files that came from the library, and
  // the library was initialised with the device, so each goes before what it rests on. Clearing
  // the vector and nulling both pointers makes a second call harmless and lets a loader start
  // afresh.
  for (K_EmitterPool* pool : t.pools) delete pool;
  t.pools.clear();
  if (t.library) {
    t.library->Shutdown();
    DestroyParticleLibrary(t.library);
    t.library = nullptr;
  }
  delete t.ownDevice;
  t.ownDevice = nullptr;
}
