// Conversions of the drawables' float alpha and colour values to bytes: clamped before
// truncation, so an out-of-range or NaN value can never wrap into another colour.
#pragma once

#include <cstdint>

// 0..255 from a float alpha, truncated towards zero; NaN gives 0.
inline uint32_t AlphaByte(float alpha) {
  if (!(alpha > 0.0f)) return 0;
  if (alpha >= 255.0f) return 255;
  return static_cast<uint32_t>(alpha);
}
