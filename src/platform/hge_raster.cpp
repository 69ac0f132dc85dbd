#include "platform/hge_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int BLEND_COLORADD_BIT = 1;    // texel + vertex colour (else texel * colour)
constexpr int BLEND_ALPHABLEND_BIT = 2;  // blended by alpha (else additive)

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

enum Tint { kWhite, kModulate, kColourAdd };

// What one span needs: the texture, where its first pixel samples and the steps along x (16.16
// fixed point, in texels), and the vertex colour, constant or stepping along x (16.16, 0..255).
struct SpanArgs {
  const uint32_t* texels;
  int pitch, width, height;
  int64_t u, v, du, dv;
  uint32_t colour;   // the constant vertex colour
  int32_t c[4], dc[4];  // a, r, g, b when the colour varies
  int room;          // pixels of the row from the span's start to the row's end
};

template <bool kAdd, Tint kTint, bool kClamp, bool kGradient>
void ShadeSpan(uint32_t* out, int n, const SpanArgs& a) {
  int64_t u = a.u, v = a.v;
  uint32_t ca = a.colour >> 24;
  uint32_t cr = (a.colour >> 16) & 0xFF, cg = (a.colour >> 8) & 0xFF, cb = a.colour & 0xFF;
  int32_t c[4] = {a.c[0], a.c[1], a.c[2], a.c[3]};
  for (int i = 0; i < n; ++i, u += a.du, v += a.dv) {
    if constexpr (kGradient) {
      uint32_t raw[4];
      for (int k = 0; k < 4; ++k) {
        raw[k] = uint32_t(std::clamp(c[k] >> 16, 0, 255));
        c[k] += a.dc[k];
      }
      ca = raw[0], cr = raw[1], cg = raw[2], cb = raw[3];
    }
    int64_t tx = u >> 16, ty = v >> 16;
    if constexpr (kClamp) {
      tx = std::clamp<int64_t>(tx, 0, a.width - 1);
      ty = std::clamp<int64_t>(ty, 0, a.height - 1);
    }
    const uint32_t t = a.texels[ty * a.pitch + tx];
    const uint32_t alpha = Div255((t >> 24) * ca);
    if (!alpha) continue;
    uint32_t rgb = t;
    if constexpr (kTint == kModulate) {
      rgb = (Div255(((t >> 16) & 0xFF) * cr) << 16) | (Div255(((t >> 8) & 0xFF) * cg) << 8) |
            Div255((t & 0xFF) * cb);
    }
    if constexpr (kAdd)
      out[i] = AddPixel(out[i], rgb, alpha);
    else
      out[i] = alpha == 255 ? (rgb | 0xFF000000u) : BlendPixel(out[i], rgb, alpha);
    // Colour-add: the vertex colour, weighed as the texel was, added on top and saturated
    // there, as SDL's renderers draw it (a second pass of a white silhouette).
    if constexpr (kTint == kColourAdd) out[i] = AddPixel(out[i], (cr << 16) | (cg << 8) | cb, alpha);
  }
}

// Four pixels at a time in 16-bit lanes (SSE2 on x86-64), for the spans nearly every quad
// is: one colour, sampled inside the texture. The products and rounding are those of the
// one-pixel forms above, so the result is the same to the bit.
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

// Keeps the first 0 to 3 lanes.
const U32x4 kFirst[4] = {{0, 0, 0, 0}, {~0u, 0, 0, 0}, {~0u, ~0u, 0, 0}, {~0u, ~0u, ~0u, 0}};

// kTinted false: the vertex colour is opaque white and leaves the texel as it is.
template <bool kAdd, bool kTinted>
void ShadeSpan4(uint32_t* out, int n, const SpanArgs& a) {
  const U16x8 colour = Lanes(a.colour);
  // Four texels in, four pixels out; false when they leave the pixels as they are.
  const auto shade = [&colour](U32x4 texels, U32x4* pixels) {
    // Wholly clear texels leave the destination; wholly opaque ones, untinted, replace it.
    const uint32_t any = texels[0] | texels[1] | texels[2] | texels[3];
    if ((any >> 24) == 0) return false;
    if (!kAdd && !kTinted && ((texels[0] & texels[1] & texels[2] & texels[3]) >> 24) == 255) {
      *pixels = texels;
      return true;
    }
    const Wide src = Widen(texels), d = Widen(*pixels);
    *pixels = Narrow({ShadeTwo<kAdd, kTinted>(src.lo, d.lo, colour),
                      ShadeTwo<kAdd, kTinted>(src.hi, d.hi, colour)});
    return true;
  };
  const int64_t du = a.du, dv = a.dv;
  int64_t u = a.u, v = a.v;
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    U32x4 texels;
    if (dv == 0) {  // upright: one row of the texture
      const uint32_t* row = a.texels + (v >> 16) * a.pitch;
      if (du == 65536) {
        std::memcpy(&texels, row + (u >> 16), sizeof texels);
      } else {
        texels = U32x4{row[u >> 16], row[(u + du) >> 16], row[(u + 2 * du) >> 16],
                       row[(u + 3 * du) >> 16]};
      }
      u += 4 * du;
    } else {
      const auto at = [&](int k) {
        return a.texels[((v + k * dv) >> 16) * a.pitch + ((u + k * du) >> 16)];
      };
      texels = U32x4{at(0), at(1), at(2), at(3)};
      u += 4 * du;
      v += 4 * dv;
    }
    U32x4 pixels;
    std::memcpy(&pixels, out + i, sizeof pixels);
    if (shade(texels, &pixels)) std::memcpy(out + i, &pixels, sizeof pixels);
  }
  if (i == n) return;
  const int m = n - i;
  if (i + 4 <= a.room) {
    // The last few as a group of four reaching past the span: the texels past it are clear,
    // so those pixels of the row are written back as they were.
    const auto at = [&](int k) {
      const int j = std::min(k, m - 1);
      return a.texels[((v + j * dv) >> 16) * a.pitch + ((u + j * du) >> 16)];
    };
    U32x4 texels = U32x4{at(0), at(1), at(2), at(3)} & kFirst[m];
    U32x4 pixels;
    std::memcpy(&pixels, out + i, sizeof pixels);
    if (shade(texels, &pixels)) std::memcpy(out + i, &pixels, sizeof pixels);
    return;
  }
  // At the row's end: the missing texels are clear, and nothing is stored for them.
  uint32_t texels[4] = {0, 0, 0, 0}, pixels[4] = {0, 0, 0, 0};
  for (int k = 0; i + k < n; ++k, u += du, v += dv) {
    texels[k] = a.texels[(v >> 16) * a.pitch + (u >> 16)];
    pixels[k] = out[i + k];
  }
  U32x4 t, p;
  std::memcpy(&t, texels, sizeof t);
  std::memcpy(&p, pixels, sizeof p);
  if (!shade(t, &p)) return;
  std::memcpy(pixels, &p, sizeof p);
  for (int k = 0; i + k < n; ++k) out[i + k] = pixels[k];
}

// An opaque texture drawn plainly: its texels are the result.
template <bool kClamp>
void CopySpan(uint32_t* out, int n, const SpanArgs& a) {
  if (!kClamp && a.du == 65536 && a.dv == 0) {
    std::memcpy(out, a.texels + (a.v >> 16) * a.pitch + (a.u >> 16), size_t(n) * 4);
    return;
  }
  int64_t u = a.u, v = a.v;
  for (int i = 0; i < n; ++i, u += a.du, v += a.dv) {
    int64_t tx = u >> 16, ty = v >> 16;
    if constexpr (kClamp) {
      tx = std::clamp<int64_t>(tx, 0, a.width - 1);
      ty = std::clamp<int64_t>(ty, 0, a.height - 1);
    }
    out[i] = a.texels[ty * a.pitch + tx];
  }
}

// An untextured quad of one colour.
template <bool kAdd>
void FillSpan(uint32_t* out, int n, const SpanArgs& a) {
  const uint32_t alpha = a.colour >> 24;
  if (alpha == 0) return;
  if (!kAdd && alpha == 255) {
    FillPixels(out, n, a.colour | 0xFF000000u);
    return;
  }
  if constexpr (kAdd) {
    for (int i = 0; i < n; ++i) out[i] = AddPixel(out[i], a.colour, alpha);
  } else {
    // The colour's share is the same for every pixel.
    const uint64_t share = Expand(a.colour | 0xFF000000u) * alpha + 0x0080008000800080ull;
    const uint32_t keep = 255 - alpha;
    const U16x8 share2 = Lanes(a.colour | 0xFF000000u) * uint16_t(alpha);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
      U32x4 dst;
      std::memcpy(&dst, out + i, sizeof dst);
      const Wide d = Widen(dst);
      dst = Narrow({Div255(share2 + d.lo * uint16_t(keep)), Div255(share2 + d.hi * uint16_t(keep))});
      std::memcpy(out + i, &dst, sizeof dst);
    }
    for (; i < n; ++i) {
      const uint64_t x = share + Expand(out[i]) * keep;
      out[i] = Compact(((x + ((x >> 8) & kLanes)) >> 8) & kLanes);
    }
  }
}

using SpanFn = void (*)(uint32_t*, int, const SpanArgs&);

template <bool kAdd, Tint kTint, bool kGradient>
void PickShade(SpanFn* fast, SpanFn* clamped) {
  *fast = &ShadeSpan<kAdd, kTint, false, kGradient>;
  *clamped = &ShadeSpan<kAdd, kTint, true, kGradient>;
}

template <bool kAdd, bool kGradient>
void PickTint(Tint tint, SpanFn* fast, SpanFn* clamped) {
  switch (tint) {
    case kWhite: PickShade<kAdd, kWhite, kGradient>(fast, clamped); break;
    case kModulate: PickShade<kAdd, kModulate, kGradient>(fast, clamped); break;
    case kColourAdd: PickShade<kAdd, kColourAdd, kGradient>(fast, clamped); break;
  }
}

// A value over the plane that is affine in x and y: value = at0 + dx * x + dy * y.
struct Plane {
  double at0 = 0, dx = 0, dy = 0;
  double At(double x, double y) const { return at0 + dx * x + dy * y; }
};

// The plane through three corners' values; false for a triangle without area.
bool PlaneThrough(const double* x, const double* y, const double* value, Plane* p) {
  const double ax = x[1] - x[0], ay = y[1] - y[0], bx = x[2] - x[0], by = y[2] - y[0];
  const double det = ax * by - bx * ay;
  if (std::fabs(det) < 1e-9) return false;
  const double da = value[1] - value[0], db = value[2] - value[0];
  p->dx = (da * by - db * ay) / det;
  p->dy = (db * ax - da * bx) / det;
  p->at0 = value[0] - p->dx * x[0] - p->dy * y[0];
  return true;
}

// A convex polygon of three or four corners with the planes of what it samples.
struct Polygon {
  int corners = 0;
  double x[4], y[4];
  Plane u, v;
  Plane colour[4];  // a, r, g, b, when the colour varies
};

constexpr double kMaxCoordinate = 1e7;  // far beyond any screen: larger means a broken quad

int64_t Fixed(double value) {
  const double scaled = std::clamp(value, -1e9, 1e9) * 65536.0;
  return int64_t(scaled + (scaled < 0 ? -0.5 : 0.5));
}

// The smallest whole number >= x, kept within [0, limit].
inline int CeilWithin(double x, int limit) {
  if (!(x > 0)) return 0;
  if (x >= limit) return limit;
  const int whole = int(x);
  return whole + (double(whole) < x);
}

struct Shader {
  SpanFn fast = nullptr, clamped = nullptr;
  bool gradient = false;
  uint32_t colour = 0;
  SpanArgs base{};
};

void DrawPolygon(const RasterImage& dst, const Polygon& poly, const Shader& shader, int top,
                 int bottom) {
  double ymin = poly.y[0], ymax = poly.y[0];
  for (int i = 1; i < poly.corners; ++i) {
    ymin = std::min(ymin, poly.y[i]);
    ymax = std::max(ymax, poly.y[i]);
  }
  const int first = int(std::max(double(top), std::ceil(ymin - 0.5)));
  const int last = int(std::min(double(bottom), std::ceil(ymax - 0.5)));
  const SpanArgs& base = shader.base;
  const int64_t du = Fixed(poly.u.dx), dv = Fixed(poly.v.dx);
  int32_t dc[4] = {0, 0, 0, 0};
  if (shader.gradient)
    for (int k = 0; k < 4; ++k) dc[k] = int32_t(Fixed(poly.colour[k].dx));
  // The polygon is convex: a row's span is where it is right of every left edge and left of
  // every right edge (level edges are the first and last rows). Each edge keeps x at its
  // upper end and dx/dy; which side it bounds follows from the polygon's turning direction.
  struct Edge {
    double top, x, slope;
    double At(double yc) const { return x + (yc - top) * slope; }
  } lefts[4], rights[4];
  int nLeft = 0, nRight = 0;
  double area = 0;
  for (int i = 0; i < poly.corners; ++i) {
    const int j = (i + 1) % poly.corners;
    area += poly.x[i] * poly.y[j] - poly.x[j] * poly.y[i];
  }
  for (int i = 0; i < poly.corners; ++i) {
    const int j = (i + 1) % poly.corners;
    if (poly.y[i] == poly.y[j]) continue;
    const int upper = poly.y[i] < poly.y[j] ? i : j, lower = upper == i ? j : i;
    const Edge e{poly.y[upper], poly.x[upper],
                 (poly.x[lower] - poly.x[upper]) / (poly.y[lower] - poly.y[upper])};
    // Walking clockwise on the screen (positive area), an edge going down bounds the right.
    if ((poly.y[j] > poly.y[i]) == (area > 0)) rights[nRight++] = e;
    else lefts[nLeft++] = e;
  }
  // Texture coordinates at the centre of the destination's first pixel and their steps
  // down a row: a span's start is found from them whatever band the row is drawn in.
  const int64_t uOrigin = Fixed(poly.u.At(0.5, 0.5)), vOrigin = Fixed(poly.v.At(0.5, 0.5));
  const int64_t duRow = Fixed(poly.u.dy), dvRow = Fixed(poly.v.dy);
  // Set once: a row sets only where its span starts.
  SpanArgs a = base;
  a.du = du;
  a.dv = dv;
  for (int k = 0; k < 4; ++k) a.dc[k] = dc[k];
  for (int row = first; row < last; ++row) {
    const double yc = row + 0.5;
    double xl = -kMaxCoordinate, xr = kMaxCoordinate;
    for (int i = 0; i < nLeft; ++i) xl = std::max(xl, lefts[i].At(yc));
    for (int i = 0; i < nRight; ++i) xr = std::min(xr, rights[i].At(yc));
    if (xl >= xr) continue;
    const int xs = CeilWithin(xl - 0.5, dst.width);
    const int xe = CeilWithin(xr - 0.5, dst.width);
    const int n = xe - xs;
    if (n <= 0) continue;
    a.room = dst.width - xs;
    a.u = uOrigin + du * xs + duRow * row;
    a.v = vOrigin + dv * xs + dvRow * row;
    const double xc = xs + 0.5;
    if (shader.gradient)
      for (int k = 0; k < 4; ++k)
        a.c[k] = int32_t(Fixed(std::clamp(poly.colour[k].At(xc, yc), -1.0, 256.0)));
    // Affine along the span: both ends inside the texture means every texel is.
    const int64_t uEnd = a.u + du * (n - 1), vEnd = a.v + dv * (n - 1);
    const bool inside = std::min(a.u, uEnd) >= 0 && (std::max(a.u, uEnd) >> 16) < base.width &&
                        std::min(a.v, vEnd) >= 0 && (std::max(a.v, vEnd) >> 16) < base.height;
    (inside ? shader.fast : shader.clamped)(dst.pixels + size_t(row) * dst.pitch + xs, n, a);
  }
}

const uint32_t kWhiteTexel = 0xFFFFFFFFu;

bool Finite(const RasterQuad& q) {
  for (int i = 0; i < 4; ++i)
    if (!(std::fabs(q.x[i]) < kMaxCoordinate && std::fabs(q.y[i]) < kMaxCoordinate &&
          std::isfinite(q.u[i]) && std::isfinite(q.v[i])))
      return false;
  return true;
}

}  // namespace

void RasterQuadRows(const RasterQuad& q, int* first, int* last) {
  *first = *last = 0;
  if (!Finite(q)) return;
  const float ymin = std::min({q.y[0], q.y[1], q.y[2], q.y[3]});
  const float ymax = std::max({q.y[0], q.y[1], q.y[2], q.y[3]});
  *first = int(std::ceil(double(ymin) - 0.5));
  *last = int(std::ceil(double(ymax) - 0.5));
}

void RasterDrawQuad(const RasterImage& dst, const RasterQuad& q, int top, int bottom) {
  top = std::max(top, 0);
  bottom = std::min(bottom, dst.height);
  if (top >= bottom || !dst.pixels || !Finite(q)) return;

  const bool textured = q.texture.pixels && q.texture.width > 0 && q.texture.height > 0;
  const bool add = (q.blend & BLEND_ALPHABLEND_BIT) == 0;
  const bool colourAdd = (q.blend & BLEND_COLORADD_BIT) != 0 && textured;
  // Without a texture the texel is white, which no added colour can brighten.
  uint32_t colours[4];
  for (int i = 0; i < 4; ++i)
    colours[i] = !textured && (q.blend & BLEND_COLORADD_BIT) ? q.colour[i] | 0x00FFFFFFu : q.colour[i];
  const uint32_t colour = colours[0];
  const bool gradient = colours[1] != colour || colours[2] != colour || colours[3] != colour;

  Shader shader;
  shader.gradient = gradient;
  SpanArgs& base = shader.base;
  base.texels = textured ? q.texture.pixels : &kWhiteTexel;
  base.pitch = textured ? q.texture.pitch : 0;
  base.width = textured ? q.texture.width : 1;
  base.height = textured ? q.texture.height : 1;
  base.colour = colour;
  const Tint tint = colourAdd ? kColourAdd
                    : (colour & 0x00FFFFFFu) == 0x00FFFFFFu && !gradient ? kWhite
                                                                          : kModulate;
  if (gradient) {
    if (add) PickTint<true, true>(tint, &shader.fast, &shader.clamped);
    else PickTint<false, true>(tint, &shader.fast, &shader.clamped);
  } else if (!textured) {
    shader.fast = shader.clamped = add ? &FillSpan<true> : &FillSpan<false>;
  } else if (!add && tint == kWhite && (colour >> 24) == 255 && q.texture.opaque) {
    shader.fast = &CopySpan<false>;
    shader.clamped = &CopySpan<true>;
  } else {
    if (add) PickTint<true, false>(tint, &shader.fast, &shader.clamped);
    else PickTint<false, false>(tint, &shader.fast, &shader.clamped);
    if (tint != kColourAdd) {
      const bool tinted = tint != kWhite || (colour >> 24) != 255;
      shader.fast = add ? (tinted ? &ShadeSpan4<true, true> : &ShadeSpan4<true, false>)
                        : (tinted ? &ShadeSpan4<false, true> : &ShadeSpan4<false, false>);
    }
  }

  double x[4], y[4], u[4], v[4], c[4][4];
  for (int i = 0; i < 4; ++i) {
    x[i] = q.x[i];
    y[i] = q.y[i];
    u[i] = textured ? double(q.u[i]) * q.texture.width : 0.0;
    v[i] = textured ? double(q.v[i]) * q.texture.height : 0.0;
    if (gradient)
      for (int k = 0; k < 4; ++k) c[k][i] = double((colours[i] >> (24 - 8 * k)) & 0xFF);
  }
  // A parallelogram of one colour (every sprite, upright or turned) maps the texture by one
  // plane and is walked as one polygon; anything else as its two triangles, 0-1-2 and 0-2-3.
  const auto nearly = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
  const bool parallelogram = !gradient && nearly(x[0] + x[2], x[1] + x[3]) &&
                             nearly(y[0] + y[2], y[1] + y[3]) &&
                             nearly(u[0] + u[2], u[1] + u[3]) && nearly(v[0] + v[2], v[1] + v[3]);
  const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
  for (int t = 0; t < (parallelogram ? 1 : 2); ++t) {
    Polygon poly;
    const int* idx = triangles[t];
    double tx[3], ty[3], tu[3], tv[3];
    for (int k = 0; k < 3; ++k) {
      tx[k] = x[idx[k]];
      ty[k] = y[idx[k]];
      tu[k] = u[idx[k]];
      tv[k] = v[idx[k]];
    }
    if (!PlaneThrough(tx, ty, tu, &poly.u) || !PlaneThrough(tx, ty, tv, &poly.v)) continue;
    if (gradient) {
      for (int k = 0; k < 4; ++k) {
        const double cv[3] = {c[k][idx[0]], c[k][idx[1]], c[k][idx[2]]};
        PlaneThrough(tx, ty, cv, &poly.colour[k]);
      }
    }
    poly.corners = parallelogram ? 4 : 3;
    for (int k = 0; k < poly.corners; ++k) {
      const int i = parallelogram ? k : idx[k];
      poly.x[k] = x[i];
      poly.y[k] = y[i];
    }
    DrawPolygon(dst, poly, shader, top, bottom);
  }
}

void RasterFill(const RasterImage& dst, uint32_t colour, int top, int bottom) {
  top = std::max(top, 0);
  bottom = std::min(bottom, dst.height);
  for (int row = top; row < bottom; ++row)
    FillPixels(dst.pixels + size_t(row) * dst.pitch, dst.width, colour);
}

bool RasterCoversOpaquely(const RasterQuad& q, int width, int height) {
  if (!(q.blend & BLEND_ALPHABLEND_BIT) || (q.texture.pixels && !q.texture.opaque)) return false;
  for (int i = 0; i < 4; ++i)
    if ((q.colour[i] >> 24) != 255) return false;
  const float xmin = std::min({q.x[0], q.x[1], q.x[2], q.x[3]});
  const float xmax = std::max({q.x[0], q.x[1], q.x[2], q.x[3]});
  const float ymin = std::min({q.y[0], q.y[1], q.y[2], q.y[3]});
  const float ymax = std::max({q.y[0], q.y[1], q.y[2], q.y[3]});
  // An upright rectangle: each corner on the box's edges in both directions.
  for (int i = 0; i < 4; ++i)
    if ((q.x[i] != xmin && q.x[i] != xmax) || (q.y[i] != ymin && q.y[i] != ymax)) return false;
  return xmin <= 0 && ymin <= 0 && xmax >= float(width) && ymax >= float(height);
}

bool RasterAllOpaque(const RasterImage& image) {
  for (int row = 0; row < image.height; ++row) {
    const uint32_t* p = image.pixels + size_t(row) * image.pitch;
    for (int x = 0; x < image.width; ++x)
      if ((p[x] >> 24) != 0xFF) return false;
  }
  return true;
}
