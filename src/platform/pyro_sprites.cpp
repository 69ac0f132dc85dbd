/*
 * Draws square particle images from formulas, one shape per PyroSprite value. DrawPyroSprite maps
 * the centre of each pixel into the range -1..1, asks Coverage how solid the shape is there and
 * stores the answer as alpha over plain white. Coverage shapes its soft edges with Smooth, mostly
 * as one minus the step, so that the middle is solid.
 */
#include "platform/pyro_sprites.h"

#include <algorithm>
#include <cmath>

namespace PyroParticles {

namespace {

// Gives 0 up to edge0, 1 from edge1 on and an S-curve between. The edges must differ, because
// their difference is the divisor.
float Smooth(float edge0, float edge1, float v) {
  float t = std::clamp((v - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Coverage 0..1 of a point (x, y) in -1..1 for each sprite.
float Coverage(PyroSprite sprite, float x, float y) {
  float r = std::sqrt(x * x + y * y);
  switch (sprite) {
    case PyroSprite::Dot:
      return std::pow(1.0f - Smooth(0.0f, 1.0f, r), 1.5f);
    case PyroSprite::Star: {
      // A bright core with four thin rays.
      float core = 1.0f - Smooth(0.0f, 0.35f, r);
      float rays = std::max(1.0f - Smooth(0.0f, 0.08f, std::fabs(x)), 1.0f - Smooth(0.0f, 0.08f, std::fabs(y)));
      return std::clamp(core + rays * (1.0f - Smooth(0.2f, 1.0f, r)), 0.0f, 1.0f);
    }
    case PyroSprite::Spark: {
      // Long along y: a streak for particles that point along their motion.
      float e = std::sqrt(x * x * 16 + y * y);
      return 1.0f - Smooth(0.2f, 1.0f, e);
    }
    case PyroSprite::Ring:
      return 1.0f - Smooth(0.0f, 0.18f, std::fabs(r - 0.7f));
    case PyroSprite::Feather: {
      // A leaf-like vane with a quill down the middle.
      float halfWidth = 0.45f * std::sqrt(std::max(0.0f, 1.0f - y * y));
      // Near y = -1 and y = 1 halfWidth drops below 0.1 and the inner edge turns negative, so the
      // tips fade even at x = 0.
      float vane = 1.0f - Smooth(halfWidth - 0.1f, halfWidth, std::fabs(x));
      float quill = std::fabs(x) < 0.05f ? 0.6f : 1.0f;
      return std::clamp(vane * quill, 0.0f, 1.0f);
    }
    case PyroSprite::Puff: {
      float wobble = 0.08f * std::sin(std::atan2(y, x) * 5.0f);
      return 0.8f * (1.0f - Smooth(0.3f, 0.9f + wobble, r));
    }
  }
  return 0;
}

}  // namespace

std::vector<unsigned char> DrawPyroSprite(PyroSprite sprite, int size) {
  std::vector<unsigned char> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  for (int j = 0; j < size; ++j) {
    for (int i = 0; i < size; ++i) {
      // The half pixel keeps the shape centred: size 4 samples -0.75, -0.25, 0.25 and 0.75.
      float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(size) * 2 - 1;
      float y = (static_cast<float>(j) + 0.5f) / static_cast<float>(size) * 2 - 1;
      unsigned char* p = &rgba[(static_cast<size_t>(j) * static_cast<size_t>(size) + static_cast<size_t>(i)) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<unsigned char>(std::lround(255.0f * std::clamp(Coverage(sprite, x, y), 0.0f, 1.0f)));
    }
  }
  return rgba;
}

}  // namespace PyroParticles
