#include "platform/hge_raster.h"

#include <algorithm>
#include <cmath>

#include "platform/hge_raster_pixels.h"
#include "platform/hge_raster_spans.h"

namespace {

using namespace raster;

constexpr int BLEND_COLORADD_BIT = 1;    // texel + vertex colour (else texel * colour)
constexpr int BLEND_ALPHABLEND_BIT = 2;  // blended by alpha (else additive)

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

// The span shaders a quad is drawn with and what its spans share.
struct Shader {
  SpanFn fast = nullptr, clamped = nullptr;
  bool gradient = false;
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
  const SpanShaders spans = PickSpanShaders(add, tint, gradient, textured, q.texture.opaque, colour);
  shader.fast = spans.fast;
  shader.clamped = spans.clamped;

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
