// Scenes, quads and pixel read-back on SDL's renderer, or handed to our own rasteriser
// (hge_raster_gfx.cpp) where that draws.
#include <vector>

#include "platform/hge_clip.h"
#include "platform/hge_impl.h"

namespace {

SDL_Color ToSdl(DWORD c) {
  return SDL_Color{Uint8(GETR(c)), Uint8(GETG(c)), Uint8(GETB(c)), Uint8(GETA(c))};
}

const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// An upright rectangle, which SDL draws as a plain copy rather than as two triangles.
bool IsUpright(const hgeQuad& q) {
  const hgeVertex* v = q.v;
  return (v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x) ||
         (v[0].x == v[1].x && v[2].x == v[3].x && v[0].y == v[3].y && v[1].y == v[2].y);
}

bool Inside(const SDL_Vertex* verts, float width, float height) {
  for (int i = 0; i < 4; ++i) {
    const SDL_FPoint& p = verts[i].position;
    if (p.x < 0 || p.y < 0 || p.x > width || p.y > height) return false;
  }
  return true;
}

// Draws the quad's two triangles; on the software renderer a rotated quad that reaches past
// the drawing area is first clipped to it (that renderer reads outside the texture otherwise).
void DrawQuad(HGE::Impl& d, SDL_Texture* tex, const hgeQuad& quad, const SDL_Vertex* verts) {
  float width = float(d.screenWidth), height = float(d.screenHeight);
  if (d.sceneTarget != 0) {
    int w = 0, h = 0;
    SDL_Texture* target = SDL_GetRenderTarget(d.renderer);
    if (target && SDL_QueryTexture(target, nullptr, nullptr, &w, &h) == 0) {
      width = float(w);
      height = float(h);
    }
  }
  if (!tex || !d.softwareRenderer || IsUpright(quad) || Inside(verts, width, height)) {
    SDL_RenderGeometry(d.renderer, tex, verts, 4, kQuadIndices, 6);
    return;
  }
  std::vector<SDL_Vertex> clipped;
  for (int t = 0; t < 2; ++t) {
    const int* i = kQuadIndices + 3 * t;
    ClipTriangle(verts[i[0]], verts[i[1]], verts[i[2]], width, height, clipped);
  }
  if (!clipped.empty()) SDL_RenderGeometry(d.renderer, tex, clipped.data(), int(clipped.size()), nullptr, 0);
}

}  // namespace

bool HGE::Gfx_BeginScene(HTARGET target) {
  Impl& d = *impl;
  if (d.raster) return !d.inScene && d.RasterBeginScene(target);
  if (!d.renderer || d.inScene) return false;
  SDL_Texture* dest = nullptr;
  if (target) {
    HTEXTURE tex = Target_GetTexture(target);
    dest = tex ? d.TextureForDrawing(tex, false) : nullptr;
    if (!dest) return false;
  }
  if (SDL_SetRenderTarget(d.renderer, dest) != 0) return false;
  d.sceneTarget = target;
  d.inScene = true;
  return true;
}

void HGE::Gfx_EndScene() {
  Impl& d = *impl;
  if (!d.inScene) return;
  if (d.raster) return d.RasterEndScene();
  if (d.sceneTarget == 0)
    SDL_RenderPresent(d.renderer);
  else
    SDL_SetRenderTarget(d.renderer, nullptr);
  d.inScene = false;
}

bool HGE::Gfx_InScene() const { return impl->inScene; }

void HGE::Gfx_Clear(DWORD color) {
  if (impl->raster) return impl->RasterClear(color);
  if (!impl->renderer) return;
  SDL_SetRenderDrawColor(impl->renderer, Uint8(GETR(color)), Uint8(GETG(color)),
                         Uint8(GETB(color)), Uint8(GETA(color)));
  SDL_RenderClear(impl->renderer);
}

// Bit 1 adds the vertex colour to the texel (else multiplies); bit 2 blends by alpha (else
// adds). Colour-add is drawn in two passes: the texture with only the vertex alpha, then a
// white silhouette of it modulated by the vertex colour, added on top.
void HGE::Gfx_RenderQuad(const hgeQuad* quad) {
  Impl& d = *impl;
  // Outside a scene nothing is drawn: the renderer would only queue the quad, and a caller
  // that never ends a scene would grow that queue without bound.
  if (!quad || !d.inScene) return;
  if (d.raster) return d.RasterRenderQuad(*quad);
  if (!d.renderer) return;
  bool colourAdd = (quad->blend & BLEND_COLORADD) != 0;
  SDL_BlendMode mode = (quad->blend & BLEND_ALPHABLEND) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
  SDL_Texture* tex = quad->tex ? d.TextureForDrawing(quad->tex, false) : nullptr;

  SDL_Vertex verts[4];
  for (int i = 0; i < 4; ++i) {
    const hgeVertex& v = quad->v[i];
    verts[i].position = SDL_FPoint{v.x, v.y};
    verts[i].color = ToSdl(colourAdd ? SETA(0xFFFFFFFF, GETA(v.col)) : v.col);
    verts[i].tex_coord = SDL_FPoint{v.tx, v.ty};
  }
  if (tex) SDL_SetTextureBlendMode(tex, mode);
  else SDL_SetRenderDrawBlendMode(d.renderer, mode);
  DrawQuad(d, tex, *quad, verts);

  // Without a texture the texel is white, which no added colour can brighten.
  if (!colourAdd || !quad->tex) return;
  SDL_Texture* white = d.TextureForDrawing(quad->tex, true);
  if (!white) return;
  for (int i = 0; i < 4; ++i) verts[i].color = ToSdl(quad->v[i].col);
  SDL_SetTextureBlendMode(white, SDL_BLENDMODE_ADD);
  DrawQuad(d, white, *quad, verts);
}

DWORD HGE::Gfx_ReadPixel(HTARGET target, int x, int y) {
  Impl& d = *impl;
  if (d.inScene) return 0;
  if (d.raster) return d.RasterReadPixel(target, x, y);
  if (!d.renderer) return 0;
  SDL_Texture* dest = nullptr;
  if (target) {
    HTEXTURE tex = Target_GetTexture(target);
    dest = tex ? d.TextureForDrawing(tex, false) : nullptr;
    if (!dest) return 0;
  }
  SDL_SetRenderTarget(d.renderer, dest);
  SDL_Rect r{x, y, 1, 1};
  uint32_t pixel = 0;
  SDL_RenderReadPixels(d.renderer, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  SDL_SetRenderTarget(d.renderer, nullptr);
  return pixel;
}

bool HGE::Gfx_ReadScreen(DWORD* pixels, int width, int height) {
  Impl& d = *impl;
  if (d.inScene || !pixels) return false;
  if (d.raster) return d.RasterReadScreen(pixels, width, height);
  if (!d.renderer) return false;
  SDL_SetRenderTarget(d.renderer, nullptr);
  SDL_Rect r{0, 0, width, height};
  return SDL_RenderReadPixels(d.renderer, &r, SDL_PIXELFORMAT_ARGB8888, pixels, width * 4) == 0;
}
