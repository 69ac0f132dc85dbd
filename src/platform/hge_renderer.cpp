// The choice of SDL renderer, logged at start-up. A GL renderer draws the game's quads far
// faster than SDL's software rasteriser, even on Mesa's CPU rasteriser (llvmpipe) with no
// graphics card, so it is tried first wherever the video driver can give one: a desktop, or
// the headless "offscreen" driver. The software renderer stays the fallback (no GL libraries,
// or the "dummy" driver, which has no GL).
#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "platform/hge_impl.h"

namespace {

// The GL implementation behind a GL renderer ("llvmpipe (LLVM 15.0.6, 256 bits)"), or "".
const char* GlImplementation(const char* rendererName) {
  if (std::strncmp(rendererName, "opengl", 6) != 0) return "";
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

std::set<std::string> LoadedLibraries() {
  std::set<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
        return 0;
      },
      &names);
  return names;
}

// The libraries SDL loaded for a GL renderer (Mesa, LLVM) stay for the rest of the program,
// though SDL closes them with the window: an engine started again, as the tests start one
// per test, finds them ready, and what they allocate once for their whole life stays theirs
// rather than turning into leaks from a library that is gone.
void KeepLoaded(const std::set<std::string>& before) {
  for (const std::string& name : LoadedLibraries())
    if (!before.count(name)) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

bool HGE::Impl::CreateRenderer() {
  // SDL turns batching off when SDL_RENDER_DRIVER names a renderer; the game only reaches the
  // renderer through SDL's own calls, which flush the batch wherever they must.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) driver = "";
  if (std::strcmp(driver, "dummy") != 0) {
    const std::set<std::string> before = LoadedLibraries();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    KeepLoaded(before);
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "SDL_CreateRenderer failed: %s\n", SDL_GetError());
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) {
    info.name = "unknown";
    info.flags = 0;
  }
  softwareRenderer = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  const char* gl = GlImplementation(info.name);
  std::fprintf(stderr, "Renderer: %s%s%s (video driver %s)\n", info.name, *gl ? " on " : "", gl,
               driver);
  return true;
}
