// What every fuzz target shares: the check that stops the run when a loader breaks what it
// promises, a scratch folder for loaders that read paths, and a headless engine.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/k_logger.h"
#include "platform/hge.h"

// A broken promise is reported like a crash, so that libFuzzer keeps the input.
#define FUZZ_PROMISE(condition)                                                        \
  do {                                                                                 \
    if (!(condition)) {                                                                \
      std::fprintf(stderr, "broken promise: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
      std::abort();                                                                    \
    }                                                                                  \
  } while (0)

namespace fuzz {

// A record written, read back and written again gives the same bytes: what a loader keeps, it
// keeps whole.
template <typename Record>
void PromiseStableRoundTrip(const Record& record) {
  uint8_t written[Record::kFileSize];
  record.ToBytes(written);
  Record again;
  again.FromBytes(written);
  uint8_t rewritten[Record::kFileSize];
  again.ToBytes(rewritten);
  FUZZ_PROMISE(std::memcmp(written, rewritten, sizeof written) == 0);
}

// The loaders' log lines would flood the run's output: they go nowhere.
inline void QuietLog() {
  if (g_logger == nullptr) g_logger = new K_Logger("/dev/null");
}

// A folder of this process's own, removed at exit.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "nestwick-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(ScratchFolder(), ignored);
    });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

// Writes the input as a file in the scratch folder and returns its path.
inline std::string WriteInput(const char* name, const uint8_t* data, size_t size) {
  const std::filesystem::path path = ScratchFolder() / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path.string();
}

// The engine on SDL's dummy drivers, started once for the whole run.
inline HGE* Engine() {
  static HGE* hge = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HGE* h = hgeCreate(HGE_VERSION);
    h->System_SetState(HGE_USESOUND, false);
    if (!h->System_Initiate()) std::abort();
    return h;
  }();
  return hge;
}

// Fills the scratch folder once with what a file may name beside itself: a glyph page under
// each name the baked fonts and effects use, a sub-folder, and a file that is no image.
inline void MakeNeighbours() {
  static bool made = false;
  if (made) return;
  made = true;
  const std::filesystem::path& folder = ScratchFolder();
  std::filesystem::create_directories(folder / "sub");
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(page, nullptr, 0xFFFFFFFF);
  for (const char* name : {"page.png", "buttons.png", "gold.png", "text.png", "jellibelli_80.png",
                           "particles.png"})
    IMG_SavePNG(page, (folder / name).c_str());
  SDL_FreeSurface(page);
  const uint8_t text[] = "not an image";
  WriteInput("note.png", text, sizeof text);
}

}  // namespace fuzz
