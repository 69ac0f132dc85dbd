/*
 * Keeps a ready-made quad in step with an object's geometry, texture and colour, so that Render
 * only hands it to the engine. Geometry setters rebuild the corners, colour setters repaint all
 * four, and texture setters fetch the size that pixel rectangles are divided by. Rectangle and
 * texture may be set in either order, because a rectangle set before any size is known waits in
 * rectPending.
 */
#include "engine/k_object.h"

#include <cmath>

#include "engine/k_colour.h"
#include "engine/k_engine.h"
#include "engine/k_resource_manager.h"

namespace {

constexpr float kDegToRad = 0.017453292f;

}  // namespace

K_Object::K_Object(float width, float height) : width(width), height(height) {
  static const float kU[4] = {0, 1, 1, 0};
  static const float kV[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    quad.v[i].col = 0xFFFFFFFF;
    quad.v[i].tx = kU[i];
    quad.v[i].ty = kV[i];
    quad.v[i].z = 1.0f;
  }
  quad.tex = 0;
  quad.blend = BLEND_DEFAULT;
  RebuildQuad();
  // Objects start with texture 0 over its full area; without a resource manager they stay
  // untextured until one is set.
  if (g_resources != nullptr) {
    HTEXTURE handle = g_resources->GetTexture(0);
    quad.tex = handle;
    TakeTextureSize(handle);
  }
}

void K_Object::RebuildQuad() {
  const float w = width * scaleX;
  const float h = height * scaleY;
  const float cx[4] = {0, w, w, 0};
  const float cy[4] = {0, 0, h, h};
  const float c = rotationCos;
  const float s = rotationSin;
  for (int i = 0; i < 4; ++i) {
    // Corners run clockwise from the top left and turn about that corner, not the centre. A 100 by
    // 50 object at (10, 20) turned 90 degrees has its top-right corner (100, 0) land at (10, 120).
    quad.v[i].x = cx[i] * c - cy[i] * s + x;
    quad.v[i].y = cx[i] * s + cy[i] * c + y;
    quad.v[i].z = 1.0f;
  }
}

// Owners set the same geometry every frame (level decorations follow zoom and camera): the
// quad is rebuilt only when a value changes.
void K_Object::SetPosition(float nx, float ny) {
  if (nx == x && ny == y) return;
  x = nx;
  y = ny;
  RebuildQuad();
}

void K_Object::SetSize(float w, float h) {
  if (w == width && h == height) return;
  width = w;
  height = h;
  RebuildQuad();
}

void K_Object::SetScale(float sx, float sy) {
  if (sx == scaleX && sy == scaleY) return;
  scaleX = sx;
  scaleY = sy;
  RebuildQuad();
}

void K_Object::SetRotation(float degrees) {
  if (degrees == rotation) return;
  rotation = degrees;
  // Sine and cosine are worked out here only, so moving or scaling a rotated object reuses them.
  const float theta = rotation * kDegToRad;
  rotationCos = std::cos(theta);
  rotationSin = std::sin(theta);
  RebuildQuad();
}

void K_Object::TakeTextureSize(HTEXTURE handle) {
  HGE* hge = g_hge;
  // With no texture the previous size stays, and a waiting rectangle goes on waiting.
  if (handle == 0 || hge == nullptr) return;
  // Passing false asks HGE for the size of the texture in video memory rather than that of the
  // source image; texture coordinates are fractions of the former.
  textureWidth = hge->Texture_GetWidth(handle, false);
  textureHeight = hge->Texture_GetHeight(handle, false);
  // Only a waiting rectangle is converted. One already converted keeps its fractions when a
  // texture of another size arrives, until SetTextureRect is called again.
  if (rectPending && textureWidth > 0 && textureHeight > 0) UpdateTexCoords();
}

void K_Object::SetTexture(int id) {
  textureId = id;
  HTEXTURE handle = g_resources != nullptr ? g_resources->GetTexture(id) : 0;
  quad.tex = handle;
  TakeTextureSize(handle);
}

void K_Object::SetTextureHandle(HTEXTURE handle) {
  quad.tex = handle;
  TakeTextureSize(handle);
}

void K_Object::SetTextureRect(float rx, float ry, float rw, float rh) {
  rectX = rx;
  rectY = ry;
  rectW = rw;
  rectH = rh;
  rectPending = true;
  if (textureWidth > 0 && textureHeight > 0) UpdateTexCoords();
}

void K_Object::UpdateTexCoords() {
  const float tw = static_cast<float>(textureWidth);
  const float th = static_cast<float>(textureHeight);
  // On a 256 by 128 texture, the rectangle (64, 32, 64, 32) gives 0.25 to 0.5 in both directions.
  const float u0 = rectX / tw, u1 = (rectX + rectW) / tw;
  const float v0 = rectY / th, v1 = (rectY + rectH) / th;
  quad.v[0].tx = u0;
  quad.v[0].ty = v0;
  quad.v[1].tx = u1;
  quad.v[1].ty = v0;
  quad.v[2].tx = u1;
  quad.v[2].ty = v1;
  quad.v[3].tx = u0;
  quad.v[3].ty = v1;
  rectPending = false;
}

void K_Object::SetAlpha(float a) {
  alpha = a;
  UpdateColour();
}

void K_Object::SetColor(uint32_t rgb) {
  colour = rgb & 0xFFFFFF;
  UpdateColour();
}

void K_Object::UpdateColour() {
  if (alpha < 0) alpha = 0;
  // Above 255 the stored value stays (callers read it back) but draws fully opaque.
  const uint32_t col = (AlphaByte(alpha) << 24) | (colour & 0xFFFFFF);
  for (auto& v : quad.v) v.col = col;
}

bool K_Object::Contains(float px, float py) const {
  return px >= x && px <= x + width * scaleX && py >= y && py <= y + height * scaleY;
}

void K_Object::Render() {
  HGE* hge = g_hge;
  if (hge != nullptr) hge->Gfx_RenderQuad(&quad);
}
