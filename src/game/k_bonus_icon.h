// The big bonus symbol that grows over a bird given a bonus and shrinks onto it, or floats
// free after a match.
#pragma once

#include "engine/k_object_ex.h"

class K_BonusIcon : public K_ObjectEx {
 public:
  K_BonusIcon();
  // Kinds 0..6 show their symbol and reset the icon (scales 2, a and b 0); others do nothing.
  void SetBonusKind(int kind);
  // Draws the symbol tinted (colour multiply, additive), then again in white (colour add,
  // additive) for the glow; dt is not used.
  void RenderGlow(float dt, float x, float y, float scaleX, float scaleY);

  float a = 0;  // on a bird: the shrink rate; free after a match: the logical x
  float b = 0;  // free after a match: the logical y
  float iconScaleX = 1;
  float iconScaleY = 1;
  float mirror = 1;
};
