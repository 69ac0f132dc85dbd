#include "platform/hge_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
    std::fill_n(out, n, a.colour | 0xFF000000u);
    return;
  }
  for (int i = 0; i < n; ++i)
    out[i] = kAdd ? AddPixel(out[i], a.colour, alpha) : BlendPixel(out[i], a.colour, alpha);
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
  return int64_t(std::llround(std::clamp(value, -1e9, 1e9) * 65536.0));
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
  for (int row = first; row < last; ++row) {
    const double yc = row + 0.5;
    double xl = kMaxCoordinate, xr = -kMaxCoordinate;
    for (int i = 0; i < poly.corners; ++i) {
      const int j = (i + 1) % poly.corners;
      const double y0 = poly.y[i], y1 = poly.y[j];
      if (y0 == y1) continue;
      const double lo = std::min(y0, y1), hi = std::max(y0, y1);
      if (yc < lo || yc >= hi) continue;
      const double x = poly.x[i] + (yc - y0) * (poly.x[j] - poly.x[i]) / (y1 - y0);
      xl = std::min(xl, x);
      xr = std::max(xr, x);
    }
    if (xl >= xr) continue;
    const int xs = int(std::clamp(std::ceil(xl - 0.5), 0.0, double(dst.width)));
    const int xe = int(std::clamp(std::ceil(xr - 0.5), 0.0, double(dst.width)));
    const int n = xe - xs;
    if (n <= 0) continue;
    SpanArgs a = base;
    const double xc = xs + 0.5;
    a.u = Fixed(poly.u.At(xc, yc));
    a.v = Fixed(poly.v.At(xc, yc));
    a.du = du;
    a.dv = dv;
    if (shader.gradient) {
      for (int k = 0; k < 4; ++k) {
        a.c[k] = int32_t(Fixed(std::clamp(poly.colour[k].At(xc, yc), -1.0, 256.0)));
        a.dc[k] = dc[k];
      }
    }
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
  }

  double x[4], y[4], u[4], v[4], c[4][4];
  for (int i = 0; i < 4; ++i) {
    x[i] = q.x[i];
    y[i] = q.y[i];
    u[i] = textured ? double(q.u[i]) * q.texture.width : 0.0;
    v[i] = textured ? double(q.v[i]) * q.texture.height : 0.0;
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
    std::fill_n(dst.pixels + size_t(row) * dst.pitch, dst.width, colour);
}

bool RasterAllOpaque(const RasterImage& image) {
  for (int row = 0; row < image.height; ++row) {
    const uint32_t* p = image.pixels + size_t(row) * image.pitch;
    for (int x = 0; x < image.width; ++x)
      if ((p[x] >> 24) != 0xFF) return false;
  }
  return true;
}
