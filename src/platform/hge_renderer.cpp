// The choice of what draws, logged at start-up: our own rasteriser (hge_raster*.cpp) or one
// of SDL's renderers (see CreateRenderer).
#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <cstdlib>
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

// A GL renderer that draws on the processor (Mesa's llvmpipe, softpipe or swrast).
bool OnTheProcessor(const char* gl) {
  return std::strstr(gl, "llvmpipe") || std::strstr(gl, "softpipe") || std::strstr(gl, "swrast");
}

}  // namespace

bool HGE::Impl::StartRaster(const char* videoDriver, const char* shownThrough) {
  raster = std::make_unique<RasterScene>(RasterThreadsHere());
  frame.clear();
  frameSurface = nullptr;
  const bool headless =
      std::strcmp(videoDriver, "dummy") == 0 || std::strcmp(videoDriver, "offscreen") == 0;
  if (renderer) {
    frameTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, screenWidth, screenHeight);
    if (frameTexture) {
      SDL_SetTextureBlendMode(frameTexture, SDL_BLENDMODE_NONE);
    } else {  // shown on the window's surface instead, which a renderer would keep for itself
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
  }
  if (!renderer) {
    // The window's surface as the driver keeps it: SDL would otherwise keep it as a texture
    // of a GL renderer of its own (Mesa's, headless), which costs more than all our drawing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!renderer && headless) {
    // A headless window never changes size: its surface can be the frame itself.
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (s && s->w == screenWidth && s->h == screenHeight && s->pitch % 4 == 0 &&
        (s->format->format == SDL_PIXELFORMAT_ARGB8888 ||
         s->format->format == SDL_PIXELFORMAT_RGB888))
      frameSurface = s;
  }
  if (!frameSurface) frame.assign(size_t(screenWidth) * screenHeight, 0);
  drawingPath = "raster";
  std::fprintf(stderr, "Renderer: raster, %d thread%s%s%s (video driver %s)\n",
               raster->Threads(), raster->Threads() == 1 ? "" : "s",
               *shownThrough ? ", shown through " : "", shownThrough, videoDriver);
  return true;
}

// Headless (the dummy and offscreen drivers) our own rasteriser draws: faster than SDL's
// software renderer and than Mesa's llvmpipe behind SDL's GL renderer, and nobody looks.
// With a display, SDL's accelerated renderer is taken where a graphics card draws for it;
// where only the processor would (llvmpipe, or SDL's software renderer), our rasteriser
// draws and that renderer only shows its frames. NESTWICK_RENDERER names a path to use
// instead: "raster", or one of SDL's renderers ("software", "opengl", "opengles2"), the
// software one being the reference our rasteriser is compared with.
bool HGE::Impl::CreateRenderer() {
  // SDL turns batching off when SDL_RENDER_DRIVER names a renderer; the game only reaches the
  // renderer through SDL's own calls, which flush the batch wherever they must.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) driver = "";
  const char* asked = std::getenv("NESTWICK_RENDERER");
  const std::string wanted = asked ? asked : "";
  const bool headless = std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
  if (wanted == "raster" || (wanted.empty() && headless)) return StartRaster(driver, "");

  if (!wanted.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, wanted.c_str());
  if (std::strcmp(driver, "dummy") != 0 || wanted == "software") {
    const std::set<std::string> before = LoadedLibraries();
    renderer = SDL_CreateRenderer(window, -1, wanted.empty()
                                                  ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE
                                                  : SDL_RENDERER_TARGETTEXTURE);
    KeepLoaded(before);
  }
  if (!wanted.empty()) SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  // SDL may give another renderer than the one named.
  SDL_RendererInfo info;
  if (renderer && !wanted.empty() &&
      (SDL_GetRendererInfo(renderer, &info) != 0 || wanted != info.name)) {
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  if (!renderer && !wanted.empty()) {
    std::fprintf(stderr, "Renderer %s not available here (%s)\n", wanted.c_str(), SDL_GetError());
    if (headless) return StartRaster(driver, "");
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "SDL_CreateRenderer failed: %s\n", SDL_GetError());
    return false;
  }
  if (SDL_GetRendererInfo(renderer, &info) != 0) {
    info.name = "unknown";
    info.flags = 0;
  }
  softwareRenderer = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  const std::string gl = GlImplementation(info.name);
  const std::string name = std::string(info.name) + (gl.empty() ? "" : " on " + gl);
  if (wanted.empty() && (softwareRenderer || OnTheProcessor(gl.c_str())))
    return StartRaster(driver, name.c_str());
  drawingPath = info.name;
  std::fprintf(stderr, "Renderer: %s (video driver %s)\n", name.c_str(), driver);
  return true;
}

void HGE::Impl::DestroyRenderer() {
  if (frameTexture) SDL_DestroyTexture(frameTexture);
  frameTexture = nullptr;
  raster.reset();
  frame.clear();
  frame.shrink_to_fit();
  frameSurface = nullptr;
  if (renderer) SDL_DestroyRenderer(renderer);
  renderer = nullptr;
  softwareRenderer = false;
  drawingPath.clear();
}
