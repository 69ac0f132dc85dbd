// The common drawable: one textured rectangle drawn as an engine quad. It keeps its geometry
// (top-left position, unscaled size, scale, rotation in degrees), a texture taken from the
// resource manager by id, a texture rectangle in pixels, and a colour with a separate alpha.
// The texture belongs to the resource manager; the object owns nothing.
#pragma once

#include <cstdint>

#include "platform/hge.h"

class K_Object {
 public:
  K_Object(float width, float height);
  virtual ~K_Object() = default;

  virtual int GetTextureId() const { return textureId; }

  void SetPosition(float x, float y);
  float GetX() const { return x; }
  float GetY() const { return y; }
  void SetSize(float width, float height);
  float GetWidth() const { return width; }
  float GetHeight() const { return height; }
  void SetScale(float scaleX, float scaleY);
  float GetScaleX() const { return scaleX; }
  float GetScaleY() const { return scaleY; }
  float GetScaledWidth() const { return width * scaleX; }
  float GetScaledHeight() const { return height * scaleY; }
  void SetRotation(float degrees);
  float GetRotation() const { return rotation; }

  // The resource manager's texture for the id (none for an id it does not hold); the size
  // comes from the engine when there is a texture.
  void SetTexture(int id);
  // A raw engine texture (a render target's, for example); the id is kept.
  void SetTextureHandle(HTEXTURE handle);
  HTEXTURE GetTextureHandle() const { return quad.tex; }
  int GetTextureWidth() const { return textureWidth; }
  int GetTextureHeight() const { return textureHeight; }

  // Texture rectangle in texture pixels, divided by the texture size known at that moment.
  void SetTextureRect(float x, float y, float w, float h);
  float GetTextureRectX() const { return rectX; }
  float GetTextureRectY() const { return rectY; }
  float GetTextureRectW() const { return rectW; }
  float GetTextureRectH() const { return rectH; }

  // Opacity 0..255; below 0 is stored as 0.
  void SetAlpha(float alpha);
  float GetAlpha() const { return alpha; }
  // Tint 0xRRGGBB (bits above are dropped; the top byte comes from alpha).
  void SetColor(uint32_t rgb);
  uint32_t GetColor() const { return colour; }
  void SetBlendMode(int blend) { quad.blend = blend; }

  // Edges included; rotation ignored.
  bool Contains(float px, float py) const;

  void Render();

  const hgeQuad& GetQuad() const { return quad; }

  // Home position of a level decoration, kept for the decoration pool; never read here.
  float homeX = 0;
  float homeY = 0;

 private:
  void RebuildQuad();
  void UpdateColour();
  void UpdateTexCoords();
  void TakeTextureSize(HTEXTURE handle);

  hgeQuad quad;
  float x = 0, y = 0;
  float width, height;
  float scaleX = 1, scaleY = 1;
  float rotation = 0;
  float rotationCos = 1, rotationSin = 0;  // of rotation, kept: it rarely changes
  int textureId = 0;
  int textureWidth = 0, textureHeight = 0;
  float rectW = 0, rectH = 0, rectX = 0, rectY = 0;
  float alpha = 255;
  uint32_t colour = 0xFFFFFF;
  // A rectangle set while the texture size was still unknown waits for the texture.
  bool rectPending = false;
};
