// The particle library's adaptor for the 2D engine.
#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "platform/pyro.h"

namespace PyroParticles {

// Passes the particle library's texture and drawing calls on to the 2D engine. Files go to
// Texture_Load by path, while pixels made in memory are first encoded as a PNG and then loaded
// through the same engine call.
HTEXTURE CGraphics_HGE::LoadTexture(const char* path) { return hge_->Texture_Load(path); }

HTEXTURE CGraphics_HGE::CreateTexture(const unsigned char* rgba, int width, int height) {
  // The engine takes textures as image files; a sprite drawn in memory goes in as a PNG.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<unsigned char*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return 0;
  // The memory stream cannot grow, so the buffer allows for the raw pixels plus some overhead: 64
  // x 64 gives 16384 + 512 + 4096 = 20992 bytes.
  std::vector<unsigned char> png(static_cast<size_t>(width) * static_cast<size_t>(height) * 4 +
                                 static_cast<size_t>(height) * 8 + 4096);
  SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  HTEXTURE tex = 0;
  // The final 0 leaves the stream open, so that its position can then tell the length of the PNG.
  if (out && IMG_SavePNG_RW(surface, out, 0) == 0) {
    Sint64 size = SDL_RWtell(out);
    if (size > 0) tex = hge_->Texture_Load(png.data(), static_cast<DWORD>(size));
  }
  if (out) SDL_RWclose(out);
  // The surface only borrowed rgba, so the pixels remain the caller's.
  SDL_FreeSurface(surface);
  return tex;
}

void CGraphics_HGE::FreeTexture(HTEXTURE tex) { hge_->Texture_Free(tex); }
int CGraphics_HGE::TextureWidth(HTEXTURE tex) { return hge_->Texture_GetWidth(tex); }
int CGraphics_HGE::TextureHeight(HTEXTURE tex) { return hge_->Texture_GetHeight(tex); }
void CGraphics_HGE::DrawQuad(const hgeQuad& quad) { hge_->Gfx_RenderQuad(&quad); }
bool CGraphics_HGE::CanDraw() { return hge_->Gfx_InScene(); }

}  // namespace PyroParticles
