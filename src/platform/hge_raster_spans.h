// The span shaders of our rasteriser: one row of a quad's pixels, sampled from the texture
// along a line of fixed-point texture coordinates and blended into the destination, in a
// form picked once per quad for its blend, colour and texture.
#pragma once

#include <cstdint>

namespace raster {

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

using SpanFn = void (*)(uint32_t* out, int n, const SpanArgs& a);

// A quad's shader: the fast form, for spans whose every texel lies inside the texture, and
// the form that clamps each texel to it.
struct SpanShaders {
  SpanFn fast = nullptr;
  SpanFn clamped = nullptr;
};

// `add`: additive, else blended by alpha; `gradient`: the colour varies over the quad;
// `textured`: else the texel is white; `opaqueTexture`: every texel opaque.
SpanShaders PickSpanShaders(bool add, Tint tint, bool gradient, bool textured,
                            bool opaqueTexture, uint32_t colour);

}  // namespace raster
