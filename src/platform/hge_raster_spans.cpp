#include "platform/hge_raster_spans.h"

#include "platform/hge_raster_pixels.h"

namespace raster {
namespace {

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

}  // namespace

SpanShaders PickSpanShaders(bool add, Tint tint, bool gradient, bool textured,
                            bool opaqueTexture, uint32_t colour) {
  SpanShaders s;
  if (gradient) {
    if (add) PickTint<true, true>(tint, &s.fast, &s.clamped);
    else PickTint<false, true>(tint, &s.fast, &s.clamped);
  } else if (!textured) {
    s.fast = s.clamped = add ? &FillSpan<true> : &FillSpan<false>;
  } else if (!add && tint == kWhite && (colour >> 24) == 255 && opaqueTexture) {
    s.fast = &CopySpan<false>;
    s.clamped = &CopySpan<true>;
  } else {
    if (add) PickTint<true, false>(tint, &s.fast, &s.clamped);
    else PickTint<false, false>(tint, &s.fast, &s.clamped);
    if (tint != kColourAdd) {
      const bool tinted = tint != kWhite || (colour >> 24) != 255;
      s.fast = add ? (tinted ? &ShadeSpan4<true, true> : &ShadeSpan4<true, false>)
                   : (tinted ? &ShadeSpan4<false, true> : &ShadeSpan4<false, false>);
    }
  }
  return s;
}

}  // namespace raster
