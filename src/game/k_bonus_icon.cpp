/*
 * Cuts one of seven symbols out of a shared texture and draws it in two passes, tinted and then
 * white.
 */
#include "game/k_bonus_icon.h"

#include "engine/k_resource_ids.h"
#include "platform/hge_sprite.h"

namespace {
// Top-left corners of the seven symbols on their 165-px sheet, by bonus kind.
constexpr float kSymbolCell[7][2] = {{330, 0}, {165, 0}, {165, 165}, {0, 165},
                                     {0, 0},   {330, 165}, {0, 330}};
constexpr float kSymbolSize = 165;
}  // namespace

K_BonusIcon::K_BonusIcon() : K_ObjectEx(kSymbolSize, kSymbolSize, 82, 82) {
  SetTexture(TEX_BONUSES2);
}

// The kind indexes the cell table, so the range test must come first; kind 4 takes the cell at (0,
// 0).
void K_BonusIcon::SetBonusKind(int kind) {
  if (kind < 0 || kind > 6) return;
  SetTextureRect(kSymbolCell[kind][0], kSymbolCell[kind][1], kSymbolSize, kSymbolSize);
  iconScaleX = 2;
  iconScaleY = 2;
  a = 0;
  b = 0;
}

void K_BonusIcon::RenderGlow(float /*dt*/, float x, float y, float scaleX, float scaleY) {
  X() = x;
  Y() = y;
  ScaleX() = scaleX;
  ScaleY() = scaleY;
  // Saved because the white pass overwrites the sprite's colour; without putting it back, the next
  // call's first pass would be white too.
  const uint32_t tint = GetColor();
  SetBlendMode(0);
  Render();
  if (hgeSprite* sprite = GetSprite()) sprite->SetColor(0xFFFFFFFF);
  SetBlendMode(1);
  Render();
  if (hgeSprite* sprite = GetSprite()) sprite->SetColor(tint);
}
