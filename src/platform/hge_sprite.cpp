// hgeSprite: a texture rectangle drawn as one quad.
#include "platform/hge_sprite.h"

#include <cmath>
#include <utility>

// Each sprite keeps a ready quad whose corners run top left, top right, bottom right, bottom left.
// Setters change its colour, depth and texture coordinates in place, so drawing only has to fill
// in screen positions and pass it to the engine. The source rectangle stays in pixels, and
// UpdateUV converts it again whenever the texture, rectangle or flip changes. Every constructor
// takes its own engine reference, which the destructor releases.
hgeSprite::hgeSprite(HTEXTURE tex, float x, float y, float w, float h)
    : hge_(hgeCreate(HGE_VERSION)) {
  quad_.tex = tex;
  quad_.blend = BLEND_DEFAULT;
  for (hgeVertex& v : quad_.v) {
    v.z = 0.5f;
    v.col = 0xFFFFFFFF;
  }
  SetTexture(tex);
  SetTextureRect(x, y, w, h);
}

hgeSprite::hgeSprite(const hgeSprite& other) : hge_(hgeCreate(HGE_VERSION)) {
  HGE* mine = hge_;
  *this = other;
  hge_ = mine;
}

// Copies everything except the engine pointer, whose reference belongs to this object. A new field
// has to be added here by hand, as the copy constructor relies on this operator too.
hgeSprite& hgeSprite::operator=(const hgeSprite& other) {
  if (this == &other) return *this;
  HGE* mine = hge_;
  quad_ = other.quad_;
  tx_ = other.tx_;
  ty_ = other.ty_;
  width_ = other.width_;
  height_ = other.height_;
  texWidth_ = other.texWidth_;
  texHeight_ = other.texHeight_;
  hotX_ = other.hotX_;
  hotY_ = other.hotY_;
  flipX_ = other.flipX_;
  flipY_ = other.flipY_;
  hotFlip_ = other.hotFlip_;
  hge_ = mine;
  return *this;
}

hgeSprite::~hgeSprite() { hge_->Release(); }

void hgeSprite::SetTexture(HTEXTURE tex) {
  quad_.tex = tex;
  int w = tex ? hge_->Texture_GetWidth(tex) : 0;
  int h = tex ? hge_->Texture_GetHeight(tex) : 0;
  // A missing texture counts as 1x1, so UpdateUV never divides by zero.
  texWidth_ = w > 0 ? float(w) : 1.0f;
  texHeight_ = h > 0 ? float(h) : 1.0f;
  UpdateUV();
}

void hgeSprite::SetTextureRect(float x, float y, float w, float h, bool adjustSize) {
  tx_ = x;
  ty_ = y;
  // Without adjustSize only the origin moves: w and h are ignored, and the old size serves for
  // both drawing and sampling.
  if (adjustSize) {
    width_ = w;
    height_ = h;
  }
  UpdateUV();
}

void hgeSprite::GetTextureRect(float* x, float* y, float* w, float* h) const {
  *x = tx_;
  *y = ty_;
  *w = width_;
  *h = height_;
}

void hgeSprite::UpdateUV() {
  // A 32x32 rectangle at (64, 0) in a 256x128 texture gives u 0.25 to 0.375 and v 0 to 0.25.
  // Flipping swaps these values and leaves the corners where they are.
  float u1 = tx_ / texWidth_, v1 = ty_ / texHeight_;
  float u2 = (tx_ + width_) / texWidth_, v2 = (ty_ + height_) / texHeight_;
  if (flipX_) std::swap(u1, u2);
  if (flipY_) std::swap(v1, v2);
  quad_.v[0].tx = u1; quad_.v[0].ty = v1;
  quad_.v[1].tx = u2; quad_.v[1].ty = v1;
  quad_.v[2].tx = u2; quad_.v[2].ty = v2;
  quad_.v[3].tx = u1; quad_.v[3].ty = v2;
}

void hgeSprite::SetFlip(bool x, bool y, bool hotSpot) {
  // Undo the previous hot-spot mirroring, then apply the new one.
  if (hotFlip_ && flipX_) hotX_ = width_ - hotX_;
  if (hotFlip_ && flipY_) hotY_ = height_ - hotY_;
  flipX_ = x;
  flipY_ = y;
  hotFlip_ = hotSpot;
  // A hot spot at 30 in a sprite 100 wide moves to 70. The undo step above turns it back to 30,
  // and it must run while the old flags are still set.
  if (hotFlip_ && flipX_) hotX_ = width_ - hotX_;
  if (hotFlip_ && flipY_) hotY_ = height_ - hotY_;
  UpdateUV();
}

void hgeSprite::SetColor(DWORD col, int vertex) {
  // An index outside 0 to 3, such as the default -1, colours all four corners.
  if (vertex >= 0 && vertex < 4) {
    quad_.v[vertex].col = col;
    return;
  }
  for (hgeVertex& v : quad_.v) v.col = col;
}

void hgeSprite::SetZ(float z, int vertex) {
  if (vertex >= 0 && vertex < 4) {
    quad_.v[vertex].z = z;
    return;
  }
  for (hgeVertex& v : quad_.v) v.z = z;
}

void hgeSprite::Render(float x, float y) { RenderEx(x, y, 0.0f, 1.0f, 1.0f); }

void hgeSprite::RenderEx(float x, float y, float rot, float hscale, float vscale) {
  if (vscale == 0.0f) vscale = hscale;
  // Corners are measured from the hot spot, so scaling and rotation leave that point fixed at (x,
  // y).
  float x1 = -hotX_ * hscale, y1 = -hotY_ * vscale;
  float x2 = (width_ - hotX_) * hscale, y2 = (height_ - hotY_) * vscale;
  if (rot != 0.0f) {
    float c = std::cos(rot), s = std::sin(rot);
    // With y growing downwards, a positive angle turns clockwise on screen: at a quarter turn the
    // offset (10, 0) becomes (0, 10).
    quad_.v[0].x = x1 * c - y1 * s + x; quad_.v[0].y = x1 * s + y1 * c + y;
    quad_.v[1].x = x2 * c - y1 * s + x; quad_.v[1].y = x2 * s + y1 * c + y;
    quad_.v[2].x = x2 * c - y2 * s + x; quad_.v[2].y = x2 * s + y2 * c + y;
    quad_.v[3].x = x1 * c - y2 * s + x; quad_.v[3].y = x1 * s + y2 * c + y;
  } else {
    quad_.v[0].x = x1 + x; quad_.v[0].y = y1 + y;
    quad_.v[1].x = x2 + x; quad_.v[1].y = y1 + y;
    quad_.v[2].x = x2 + x; quad_.v[2].y = y2 + y;
    quad_.v[3].x = x1 + x; quad_.v[3].y = y2 + y;
  }
  hge_->Gfx_RenderQuad(&quad_);
}

// Hot spot and sprite size play no part here, but flips still show because they live in the
// texture coordinates.
void hgeSprite::RenderStretch(float x1, float y1, float x2, float y2) {
  quad_.v[0].x = x1; quad_.v[0].y = y1;
  quad_.v[1].x = x2; quad_.v[1].y = y1;
  quad_.v[2].x = x2; quad_.v[2].y = y2;
  quad_.v[3].x = x1; quad_.v[3].y = y2;
  hge_->Gfx_RenderQuad(&quad_);
}
