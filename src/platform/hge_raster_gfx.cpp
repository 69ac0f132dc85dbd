// Scenes, quads, read-back and presenting where our own rasteriser draws: textures and render
// targets are the entries' own ARGB pixels, the screen is one frame of pixels shown once per
// frame.
#include <algorithm>
#include <cstring>

#include "platform/hge_impl.h"

namespace {

RasterImage ImageOfSurface(SDL_Surface* s, bool opaque) {
  RasterImage image;
  if (!s) return image;
  image.pixels = static_cast<uint32_t*>(s->pixels);
  image.width = s->w;
  image.height = s->h;
  image.pitch = s->pitch / 4;
  image.opaque = opaque;
  return image;
}

}  // namespace

RasterImage HGE::Impl::FrameImage() {
  if (frameSurface) return ImageOfSurface(frameSurface, false);
  RasterImage image;
  image.pixels = frame.data();
  image.width = screenWidth;
  image.height = screenHeight;
  image.pitch = screenWidth;
  return image;
}

RasterImage HGE::Impl::ImageOf(HTEXTURE tex) {
  std::lock_guard<std::mutex> lock(textureMutex);
  auto it = textures.find(tex);
  if (it == textures.end()) return RasterImage{};
  return ImageOfSurface(it->second.pixels, it->second.opaque);
}

bool HGE::Impl::RasterBeginScene(HTARGET target) {
  RasterImage dst = FrameImage();
  if (target) {
    HTEXTURE tex = 0;
    {
      std::lock_guard<std::mutex> lock(textureMutex);
      auto t = targets.find(target);
      if (t == targets.end()) return false;
      tex = t->second;
    }
    dst = ImageOf(tex);
  }
  if (!dst.pixels) return false;
  raster->Begin(dst);
  sceneTarget = target;
  inScene = true;
  return true;
}

void HGE::Impl::RasterEndScene() {
  raster->Flush();
  inScene = false;
  if (sceneTarget == 0) PresentFrame();
  sceneTarget = 0;
}

void HGE::Impl::RasterClear(DWORD colour) {
  if (inScene) {
    raster->Clear(colour);
    return;
  }
  const RasterImage screen = FrameImage();
  RasterFill(screen, colour, 0, screen.height);
}

void HGE::Impl::RasterRenderQuad(const hgeQuad& q) {
  RasterQuad r;
  for (int i = 0; i < 4; ++i) {
    r.x[i] = q.v[i].x;
    r.y[i] = q.v[i].y;
    r.u[i] = q.v[i].tx;
    r.v[i] = q.v[i].ty;
    r.colour[i] = q.v[i].col;
  }
  // A texture that is gone leaves the quad untextured, as SDL's renderer draws it.
  if (q.tex) r.texture = ImageOf(q.tex);
  r.blend = q.blend;
  raster->Add(r);
}

DWORD HGE::Impl::RasterReadPixel(HTARGET target, int x, int y) {
  RasterImage image = FrameImage();
  if (target) {
    HTEXTURE tex = 0;
    {
      std::lock_guard<std::mutex> lock(textureMutex);
      auto t = targets.find(target);
      if (t == targets.end()) return 0;
      tex = t->second;
    }
    image = ImageOf(tex);
  }
  if (!image.pixels || x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
  const DWORD pixel = image.pixels[size_t(y) * image.pitch + x];
  // The screen has no alpha of its own.
  return target ? pixel : pixel | 0xFF000000u;
}

bool HGE::Impl::RasterReadScreen(DWORD* pixels, int width, int height) {
  const RasterImage screen = FrameImage();
  if (width <= 0 || height <= 0 || width > screen.width || height > screen.height) return false;
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = screen.pixels + size_t(y) * screen.pitch;
    DWORD* out = pixels + size_t(y) * width;
    for (int x = 0; x < width; ++x) out[x] = row[x] | 0xFF000000u;
  }
  return true;
}

// Once a frame: through SDL's renderer (one texture update and copy) where one presents, else
// onto the window's surface, which on a headless driver is the frame itself.
void HGE::Impl::PresentFrame() {
  if (renderer && frameTexture) {
    SDL_UpdateTexture(frameTexture, nullptr, frame.data(), screenWidth * 4);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, frameTexture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    return;
  }
  if (!frameSurface) {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormatFrom(
        frame.data(), screenWidth, screenHeight, 32, screenWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (shown && ours) {
      // Letterboxed as SDL's logical size shows the screen.
      const float s = std::min(float(shown->w) / float(screenWidth),
                               float(shown->h) / float(screenHeight));
      SDL_Rect to{int((float(shown->w) - s * float(screenWidth)) / 2),
                  int((float(shown->h) - s * float(screenHeight)) / 2),
                  int(s * float(screenWidth)), int(s * float(screenHeight))};
      SDL_SetSurfaceBlendMode(ours, SDL_BLENDMODE_NONE);
      SDL_BlitScaled(ours, nullptr, shown, &to);
    }
    if (ours) SDL_FreeSurface(ours);
  }
  SDL_UpdateWindowSurface(window);
}
