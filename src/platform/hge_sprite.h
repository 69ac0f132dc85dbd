// A textured rectangle with a hot spot, colour, flip and blend mode, drawn through the engine.
#pragma once

#include "platform/hge.h"

// Keeps one quad together with the pixel rectangle, hot spot and flip flags it is built from, so
// that a sprite can be set up once and drawn many times. The engine pointer is a counted reference
// held per object, while the texture is only referred to by handle and is not freed with the
// sprite.
class hgeSprite {
 public:
  hgeSprite(HTEXTURE tex, float x, float y, float w, float h);
  hgeSprite(const hgeSprite& other);
  hgeSprite& operator=(const hgeSprite& other);
  ~hgeSprite();

  void Render(float x, float y);
  // Rotation in radians; a vertical scale of 0 means "same as horizontal".
  void RenderEx(float x, float y, float rot, float hscale = 1.0f, float vscale = 0.0f);
  void RenderStretch(float x1, float y1, float x2, float y2);

  void SetTexture(HTEXTURE tex);
  void SetTextureRect(float x, float y, float w, float h, bool adjustSize = true);
  void SetColor(DWORD col, int vertex = -1);
  void SetZ(float z, int vertex = -1);
  void SetBlendMode(int blend) { quad_.blend = blend; }
  // Stored as given: while a hot-spot flip is active, the values are taken as already mirrored.
  void SetHotSpot(float x, float y) { hotX_ = x; hotY_ = y; }
  void SetFlip(bool x, bool y, bool hotSpot = false);

  HTEXTURE GetTexture() const { return quad_.tex; }
  void GetTextureRect(float* x, float* y, float* w, float* h) const;
  // The index is not checked and must be 0 to 3.
  DWORD GetColor(int vertex = 0) const { return quad_.v[vertex].col; }
  int GetBlendMode() const { return quad_.blend; }
  void GetHotSpot(float* x, float* y) const { *x = hotX_; *y = hotY_; }
  void GetFlip(bool* x, bool* y) const { *x = flipX_; *y = flipY_; }
  float GetWidth() const { return width_; }
  float GetHeight() const { return height_; }

 private:
  void UpdateUV();

  HGE* hge_;
  hgeQuad quad_;
  float tx_ = 0, ty_ = 0, width_ = 0, height_ = 0;
  // Kept above zero because UpdateUV divides by them.
  float texWidth_ = 1, texHeight_ = 1;
  float hotX_ = 0, hotY_ = 0;
  bool flipX_ = false, flipY_ = false, hotFlip_ = false;
};
