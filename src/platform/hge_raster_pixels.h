// The pixel arithmetic of our rasteriser: a pixel's four channels blended at once in a 64-bit
// word, and four pixels at once in 16-bit vector lanes (SSE2 on x86-64). Both forms round
// alike, so a pixel comes out the same whichever draws it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace raster {

// Pixels are blended four channels at once in a 64-bit word, one 16-bit lane a channel:
// 0x00AA00GG00RR00BB. A product of a channel and a weight of 0..255 stays within its lane.
constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull;
constexpr uint64_t kCarries = 0x0100010001000100ull;

inline uint64_t Expand(uint32_t p) {
  const uint64_t x = p;
  return (x | (x << 24)) & kLanes;
}
inline uint32_t Compact(uint64_t e) { return uint32_t(e | (e >> 24)); }

// x / 255 rounded, for x up to 255 * 255: the engine's products of channels and weights.
inline uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}
inline uint64_t Div255Lanes(uint64_t x) {
  x += 0x0080008000800080ull;
  return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// dst * (1 - a) + src * a; the destination's alpha becomes a + alpha * (1 - a).
inline uint32_t BlendPixel(uint32_t dst, uint32_t rgb, uint32_t alpha) {
  const uint64_t s = Expand(rgb | 0xFF000000u), d = Expand(dst);
  return Compact(Div255Lanes(s * alpha + d * (255 - alpha)));
}

// dst + src * a, each channel saturated; the destination's alpha stays.
inline uint32_t AddPixel(uint32_t dst, uint32_t rgb, uint32_t alpha) {
  const uint64_t sum = Expand(dst) + Div255Lanes(Expand(rgb & 0x00FFFFFFu) * alpha);
  const uint64_t over = sum & kCarries;
  return Compact((sum | (over - (over >> 8))) & kLanes);
}

// Four pixels at a time in 16-bit lanes, for the spans nearly every quad is: one colour,
// sampled inside the texture. The products and rounding are those of the one-pixel forms
// above, so the result is the same to the bit.
using U8x16 = uint8_t __attribute__((vector_size(16)));
using U16x8 = uint16_t __attribute__((vector_size(16)));
using U32x4 = uint32_t __attribute__((vector_size(16)));

// Four pixels as two halves of two pixels, eight 16-bit lanes each.
struct Wide {
  U16x8 lo, hi;
};
#if defined(__SSE2__)
inline Wide Widen(U32x4 p) {
  const __m128i zero = _mm_setzero_si128();
  return {U16x8(_mm_unpacklo_epi8(__m128i(p), zero)), U16x8(_mm_unpackhi_epi8(__m128i(p), zero))};
}
// Back to bytes, each lane saturated at 255.
inline U32x4 Narrow(const Wide& x) { return U32x4(_mm_packus_epi16(__m128i(x.lo), __m128i(x.hi))); }
// (x + 128) * 257 >> 16 is the same as the one-pixel rounding for every x up to 255 * 255.
inline U16x8 Div255(U16x8 x) { return U16x8(_mm_mulhi_epu16(__m128i(x + 128), _mm_set1_epi16(257))); }
#else
inline Wide Widen(U32x4 p) {
  const U8x16 b = reinterpret_cast<U8x16&>(p);
  return {__builtin_convertvector(__builtin_shufflevector(b, b, 0, 1, 2, 3, 4, 5, 6, 7), U16x8),
          __builtin_convertvector(__builtin_shufflevector(b, b, 8, 9, 10, 11, 12, 13, 14, 15),
                                  U16x8)};
}
inline U32x4 Narrow(const Wide& w) {
  using U8x8 = uint8_t __attribute__((vector_size(8)));
  const auto saturated = [](U16x8 x) { return x - (reinterpret_cast<U16x8>(x > 255) & (x - 255)); };
  const U8x8 lo = __builtin_convertvector(saturated(w.lo), U8x8);
  const U8x8 hi = __builtin_convertvector(saturated(w.hi), U8x8);
  const U8x16 b = __builtin_shufflevector(lo, hi, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                          14, 15);
  return reinterpret_cast<const U32x4&>(b);
}
inline U16x8 Div255(U16x8 x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}
#endif
inline U16x8 AlphaOf(U16x8 x) { return __builtin_shufflevector(x, x, 3, 3, 3, 3, 7, 7, 7, 7); }
inline U16x8 Lanes(uint32_t pixel) {
  return Widen(U32x4{pixel, pixel, pixel, pixel}).lo;
}
const U16x8 kAlphaLanes = {0, 0, 0, 255, 0, 0, 0, 255};
const U16x8 kColourLanes = {255, 255, 255, 0, 255, 255, 255, 0};

template <bool kAdd, bool kTinted>
inline U16x8 ShadeTwo(U16x8 src, U16x8 d, U16x8 colour) {
  if constexpr (kTinted) src = Div255(src * colour);
  const U16x8 alpha = AlphaOf(src);
  if constexpr (kAdd) {
    return d + Div255((src & kColourLanes) * alpha);  // saturated as it narrows
  } else {
    return Div255((src | kAlphaLanes) * alpha + d * (255 - alpha));
  }
}

// Four pixels a store.
inline void FillPixels(uint32_t* out, int n, uint32_t pixel) {
  const U32x4 four = {pixel, pixel, pixel, pixel};
  int i = 0;
  for (; i + 4 <= n; i += 4) std::memcpy(out + i, &four, sizeof four);
  for (; i < n; ++i) out[i] = pixel;
}

}  // namespace raster
