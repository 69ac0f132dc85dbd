// The two fans of tall leaves at the sides of the thanks board: six sprites standing on their
// bottom centre, each swaying a few degrees about its own base angle at its own speed.
#pragma once

#include <array>

#include "engine/k_object_ex.h"

class K_SwingSprite : public K_ObjectEx {
 public:
  K_SwingSprite();
  // A leaf of the given height and base angle (radians); the type picks its picture.
  void Setup(float height, float baseAngle, int type);
  // Sways and draws.
  void Update(float dt);

  float GetSwingAngle() const { return swingAngle; }
  float GetBaseAngle() const { return baseAngle; }
  int GetDirection() const { return direction; }

 private:
  float baseAngle = 0.0f;
  float swingAngle = 0.0f;
  float swingSpeed = 0.0f;
  int direction = +1;
};

class K_SwingGroup {
 public:
  K_SwingGroup();
  void SetPosition(float x, float y);
  // Each sprite sways and draws, from the last to the first.
  void Update(float dt);
  const K_SwingSprite& Sprite(int i) const { return sprites[i]; }
  static constexpr int kCount = 6;

 private:
  std::array<K_SwingSprite, kCount> sprites;
};
