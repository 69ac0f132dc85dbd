// The animated sprite: an engine sprite showing one cell of a sprite sheet, placed by its hot
// spot, scaled, rotated (radians) and tinted. It has no clock of its own: the owner advances
// it with NextFrame at its own frame interval and asks whether the loops are done.
#pragma once

#include <cstdint>

#include "engine/k_animation_desc.h"
#include "platform/hge.h"

class hgeSprite;

class K_ObjectEx {
 public:
  K_ObjectEx(float cellWidth, float cellHeight, float hotSpotX, float hotSpotY);
  K_ObjectEx(const K_ObjectEx& other);
  K_ObjectEx& operator=(const K_ObjectEx& other);
  virtual ~K_ObjectEx();

  virtual void SetPosition(float x, float y);
  virtual void SetRotation(float degrees);
  virtual void ApplyColor(uint32_t rgb);

  void SetTexture(int id);
  void SetTextureHandle(HTEXTURE handle);
  int GetTextureId() const { return textureId; }
  HTEXTURE GetTexture() const { return texture; }

  float& X() { return x; }
  float& Y() { return y; }
  float& Rotation() { return rotation; }  // radians
  float& ScaleX() { return scaleX; }
  float& ScaleY() { return scaleY; }

  void SetHotSpot(float hx, float hy);
  // Cell size used from the next frame change on.
  void SetWidth(float w) { cellWidth = w; }
  void SetHeight(float h) { cellHeight = h; }
  float GetWidth() const { return cellWidth; }
  float GetHeight() const { return cellHeight; }
  // Sets the sprite's rectangle directly; the frame fields stay.
  void SetTextureRect(float rx, float ry, float rw, float rh);
  void SetBlendMode(int mode);

  void SetColor(uint32_t rgb) { ApplyColor(rgb); }
  uint32_t GetColor() const;  // the sprite's vertex-0 colour (ARGB)
  // Stores the alpha and applies the current tint again.
  void SetAlpha(float a);
  float GetAlpha() const { return alpha; }

  // Starts an animation at its first frame, with no loops played.
  void SetAnimation(const K_AnimationDesc& desc);
  const K_AnimationDesc* GetAnimation() const { return &animation; }
  int GetAnimationId() const { return animation.id; }

  void NextFrame();
  void SetFrame(int n);  // clamped into the animation's range
  int GetFrame() const { return frame; }

  int GetLoopCount() const { return loopsPlayed; }
  void ResetLoopCount() { loopsPlayed = 0; }
  bool IsAnimationDone() const { return loopsPlayed >= animation.maxLoops; }

  void Render();

  hgeSprite* GetSprite() const { return sprite; }

  // Not read here; the main game keeps a sprite's level-file position and base scale in them.
  int spareInt[4] = {0, 0, 0, 0};
  float spareFloat[4] = {0, 0, 0, 0};

 private:
  void ShowCell(int f);

  float scaleX = 1, scaleY = 1;
  float rotation = 0;
  float x = 0, y = 0;
  float cellWidth, cellHeight;
  float alpha = 255;
  hgeSprite* sprite = nullptr;
  HTEXTURE texture = 0;
  int frame = 0;
  int shownFrame = 0;
  int loopsPlayed = 0;
  K_AnimationDesc animation{0, 0, 1, 1, 0, 0};
  int textureId = 0;
};
