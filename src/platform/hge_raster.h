// Our own software rasteriser: draws the game's textured quads straight into an ARGB pixel
// buffer (the frame or a render target), walking only the spans a quad covers, in fixed
// point, with nearest sampling. A call draws only the rows [top, bottom) of the destination,
// so that bands of one frame can be drawn side by side with the same result as one pass.
#pragma once

#include <cstdint>

// A block of 0xAARRGGBB pixels; `pitch` counts pixels per row.
struct RasterImage {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
  bool opaque = false;  // every alpha is 255: a plain copy of it needs no blending
};

// One quad as the engine gives it: four corners clockwise from the top-left with texture
// coordinates 0..1 and colours, and the engine's blend bits (BLEND_COLORADD, BLEND_ALPHABLEND).
struct RasterQuad {
  float x[4], y[4];
  float u[4], v[4];
  uint32_t colour[4];
  RasterImage texture;  // no pixels: untextured, the texel is white
  int blend = 0;
};

// Draws the quad's pixels whose centres lie inside it and in rows [top, bottom). Colour-add
// blends the texel and adds the vertex colour by the same weight, saturated once at the end
// (as SDL's renderers draw it); the destination's alpha is blended as a render target's is
// (additive leaves it).
void RasterDrawQuad(const RasterImage& dst, const RasterQuad& quad, int top, int bottom);

// Fills rows [top, bottom) with one colour.
void RasterFill(const RasterImage& dst, uint32_t colour, int top, int bottom);

// The rows [first, last) a quad can touch (empty when first >= last), for sorting it into bands.
void RasterQuadRows(const RasterQuad& quad, int* first, int* last);

// Whether the quad covers the whole destination with opaque pixels, so that nothing drawn
// before it shows.
bool RasterCoversOpaquely(const RasterQuad& quad, int width, int height);

// Whether every pixel of the image is opaque.
bool RasterAllOpaque(const RasterImage& image);
