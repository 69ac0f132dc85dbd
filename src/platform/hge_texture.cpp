// Textures and render targets. Images decode on the calling thread (workers load textures
// while the main thread draws). Where SDL's renderer draws, its texture is made on the main
// thread, at first use or at the start of the next frame, and from then on the renderer holds
// the only copy of the pixels; where our own rasteriser draws, the decoded pixels are the
// texture for good.
#include <vector>

#include "platform/hge_file.h"
#include "platform/hge_image.h"
#include "platform/hge_impl.h"
#include "platform/hge_raster.h"

namespace {

SDL_Texture* MakeSilhouette(SDL_Renderer* renderer, SDL_Surface* pixels) {
  SDL_Surface* white = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!white) return nullptr;
  SDL_LockSurface(white);
  for (int y = 0; y < white->h; ++y) {
    // Rows are stepped by pitch, since a surface row may be longer than its pixels.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(white->pixels) + y * white->pitch);
    // Sets red, green and blue to full and keeps alpha: 0x80102030 becomes 0x80FFFFFF.
    for (int x = 0; x < white->w; ++x) row[x] |= 0x00FFFFFF;
  }
  SDL_UnlockSurface(white);
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, white);
  SDL_FreeSurface(white);
  return tex;
}

// The texture's pixels read back from the renderer: copied unblended into a target of its
// size, then read. The current target is restored, so this may run inside a scene.
SDL_Surface* ReadBack(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height) {
  SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  bool ok = pixels && SDL_SetRenderTarget(renderer, copy) == 0;
  if (ok) {
    // Unblended and unmodulated: the software renderer leaves a quad's vertex alpha behind.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ok = SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 &&
         SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                              pixels->pitch) == 0;
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetRenderTarget(renderer, previous);
  }
  SDL_DestroyTexture(copy);
  if (!ok && pixels) {
    SDL_FreeSurface(pixels);
    pixels = nullptr;
  }
  return pixels;
}

}  // namespace

HTEXTURE HGE::Texture_Load(const char* path, DWORD size, bool mipmap) {
  if (size != 0) return Texture_Load(static_cast<const void*>(path), size, mipmap);
  std::vector<char> bytes;
  if (!ReadRegularFile(path, &bytes)) return 0;
  return Texture_Load(static_cast<const void*>(bytes.data()), DWORD(bytes.size()), mipmap,
                      ImageFormatOfPath(path));
}

HTEXTURE HGE::Texture_Load(const void* data, DWORD size, bool /*mipmap*/, hgeImageFormat format) {
  SDL_Surface* pixels = DecodeImage(data, size, format);
  if (!pixels) return 0;
  TextureEntry entry;
  entry.pixels = pixels;
  entry.width = pixels->w;
  entry.height = pixels->h;
  entry.opaque = RasterAllOpaque(RasterImage{static_cast<uint32_t*>(pixels->pixels), pixels->w,
                                             pixels->h, pixels->pitch / 4, false});
  std::lock_guard<std::mutex> lock(impl->textureMutex);
  HTEXTURE handle = impl->nextTexture++;
  impl->textures[handle] = entry;
  return handle;
}

// Touches renderer objects, so it must run on the main thread, and callers hold textureMutex. The
// final reset nulls the pointers, which makes a second call harmless.
void HGE::Impl::DestroyEntry(TextureEntry& entry) {
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  if (entry.silhouette) SDL_DestroyTexture(entry.silhouette);
  if (entry.pixels) SDL_FreeSurface(entry.pixels);
  entry = TextureEntry{};
}

void HGE::Texture_Free(HTEXTURE tex) {
  if (impl->OnMainThread()) impl->FlushRaster();  // the scene may still draw with it
  std::lock_guard<std::mutex> lock(impl->textureMutex);
  auto it = impl->textures.find(tex);
  if (it == impl->textures.end() || it->second.isTarget) return;
  if (impl->OnMainThread())
    impl->DestroyEntry(it->second);
  else
    impl->pendingDestroy.push_back(it->second);  // the renderer is the main thread's
  impl->textures.erase(it);
}

int HGE::Texture_GetWidth(HTEXTURE tex, bool /*original*/) {
  std::lock_guard<std::mutex> lock(impl->textureMutex);
  auto it = impl->textures.find(tex);
  return it == impl->textures.end() ? 0 : it->second.width;
}

int HGE::Texture_GetHeight(HTEXTURE tex, bool /*original*/) {
  std::lock_guard<std::mutex> lock(impl->textureMutex);
  auto it = impl->textures.find(tex);
  return it == impl->textures.end() ? 0 : it->second.height;
}

SDL_Texture* HGE::Impl::TextureForDrawing(HTEXTURE tex, bool silhouette) {
  if (!renderer || raster) return nullptr;
  std::lock_guard<std::mutex> lock(textureMutex);
  auto it = textures.find(tex);
  if (it == textures.end()) return nullptr;
  TextureEntry& e = it->second;
  if (!e.texture && e.pixels) {
    e.texture = SDL_CreateTextureFromSurface(renderer, e.pixels);
    if (e.texture) {
      SDL_SetTextureScaleMode(e.texture, textureFilter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
      SDL_FreeSurface(e.pixels);  // the renderer has its own copy
      e.pixels = nullptr;
    }
  }
  if (!silhouette) return e.texture;
  // Only colour-add quads need the silhouette (few textures, if any): made once, from the
  // pixels read back from the renderer.
  if (!e.silhouette && e.texture && !e.isTarget) {
    if (SDL_Surface* pixels = ReadBack(renderer, e.texture, e.width, e.height)) {
      e.silhouette = MakeSilhouette(renderer, pixels);
      SDL_FreeSurface(pixels);
    }
  }
  return e.silhouette;
}

void HGE::Impl::UploadPending() {
  FlushRaster();  // a scene left open may still draw with what a worker freed
  std::vector<HTEXTURE> fresh;
  {
    std::lock_guard<std::mutex> lock(textureMutex);
    for (TextureEntry& e : pendingDestroy) DestroyEntry(e);
    pendingDestroy.clear();
    if (!raster)
      for (auto& [handle, e] : textures)
        if (!e.texture && e.pixels) fresh.push_back(handle);
  }
  for (HTEXTURE h : fresh) TextureForDrawing(h, false);
}

void HGE::Impl::DestroyAllTextures() {
  std::lock_guard<std::mutex> lock(textureMutex);
  for (TextureEntry& e : pendingDestroy) DestroyEntry(e);
  pendingDestroy.clear();
  // Covers render targets too, since their textures sit in this table.
  for (auto& [handle, e] : textures) DestroyEntry(e);
  textures.clear();
  targets.clear();
}

HTARGET HGE::Target_Create(int width, int height, bool /*zbuffer*/) {
  if ((!impl->renderer && !impl->raster) || width <= 0 || height <= 0) return 0;
  TextureEntry entry;
  if (impl->raster) {
    // Transparent black, as SDL's target textures start.
    entry.pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!entry.pixels) return 0;
  } else {
    SDL_Texture* tex = SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, width, height);
    if (!tex) return 0;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    entry.texture = tex;
  }
  entry.width = width;
  entry.height = height;
  entry.isTarget = true;
  std::lock_guard<std::mutex> lock(impl->textureMutex);
  HTEXTURE texHandle = impl->nextTexture++;
  impl->textures[texHandle] = entry;
  HTARGET handle = impl->nextTarget++;
  impl->targets[handle] = texHandle;
  return handle;
}

void HGE::Target_Free(HTARGET target) {
  impl->FlushRaster();
  // A scene drawing into it draws nowhere from now on.
  if (impl->raster && impl->inScene && impl->sceneTarget == target) impl->raster->Begin(RasterImage{});
  std::lock_guard<std::mutex> lock(impl->textureMutex);
  auto it = impl->targets.find(target);
  if (it == impl->targets.end()) return;
  auto tex = impl->textures.find(it->second);
  if (tex != impl->textures.end()) {
    impl->DestroyEntry(tex->second);
    impl->textures.erase(tex);
  }
  impl->targets.erase(it);
}

HTEXTURE HGE::Target_GetTexture(HTARGET target) {
  std::lock_guard<std::mutex> lock(impl->textureMutex);
  auto it = impl->targets.find(target);
  // The texture still belongs to the target, and its handle stays valid until Target_Free.
  return it == impl->targets.end() ? 0 : it->second;
}
