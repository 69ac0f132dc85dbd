/*
 * Rocks leaf sprites about their feet, moving and drawing them in the same Update call, so a
 * second call within a frame would both speed up the sway and draw the leaves twice.
 */
#include "screens/k_swing_group.h"

#include "engine/k_engine.h"
#include "engine/k_resource_ids.h"

namespace {
constexpr float kDeg = 0.017453292f;
constexpr float kSwingLimit = 3.0f * kDeg;

struct Leaf {
  float height;
  float baseDegrees;
  int type;
};
constexpr Leaf kLeaves[K_SwingGroup::kCount] = {
    {170, 0, 0}, {200, -35, 1}, {230, 5, 2}, {180, 35, 3}, {205, -10, 4}, {205, 20, 5},
};
}  // namespace

K_SwingSprite::K_SwingSprite() : K_ObjectEx(96, 300, 48, 300) {
  SetTexture(TEX_THANKS);
  SetTextureRect(500, 0, 96, 300);
}

void K_SwingSprite::Setup(float height, float angle, int type) {
  baseAngle = angle;
  swingSpeed = g_hge ? g_hge->Random_Float(1, 3) : 2.0f;
  SetHeight(height);
  SetHotSpot(48, height);
  static constexpr float kRectX[] = {500, 600, 700, 798, 898, 500};
  // A type outside 0 to 5 falls back to the picture of type 0.
  const float rx = type >= 0 && type <= 5 ? kRectX[type] : 500;
  const float ry = type >= 1 && type <= 4 ? 285 : 0;
  SetTextureRect(rx, ry, 96, height);
}

void K_SwingSprite::Update(float dt) {
  swingAngle += swingSpeed * dt * direction * 0.01f;
  // The direction is set by side, not flipped, so an overshoot can't trap the leaf beyond the
  // limit. At speed 2 the leaf turns 0.02 radians a second, about 2.6 seconds from the centre to 3
  // degrees.
  if (swingAngle >= kSwingLimit)
    direction = -1;
  else if (swingAngle <= -kSwingLimit)
    direction = +1;
  Rotation() = baseAngle + swingAngle;
  Render();
}

K_SwingGroup::K_SwingGroup() {
  for (int i = 0; i < kCount; ++i)
    sprites[i].Setup(kLeaves[i].height, kLeaves[i].baseDegrees * kDeg, kLeaves[i].type);
}

void K_SwingGroup::SetPosition(float x, float y) {
  for (K_SwingSprite& s : sprites) s.SetPosition(x, y);
}

void K_SwingGroup::Update(float dt) {
  for (int i = kCount - 1; i >= 0; --i) sprites[i].Update(dt);
}
