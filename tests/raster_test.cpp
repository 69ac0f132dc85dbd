// Our own rasteriser: the engine's blend arithmetic to the level, every pixel centre of a quad
// drawn once (no gaps or double blends where its triangles or neighbouring quads meet), no
// read past a texture or write past the destination whatever the quad, and bands drawn by
// several threads giving the very same pixels as one pass. Then the engine on it: a texture
// freed or a render target dropped while a scene still draws with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "platform/hge.h"
#include "platform/hge_raster.h"
#include "platform/hge_raster_scene.h"
#include "support/test_env.h"

namespace {

// A destination with a guard column right of each row and guard rows above and below, all
// of a colour that drawing must never leave anywhere it is.
constexpr uint32_t kGuard = 0x5A5A5A5Au;
struct Canvas {
  Canvas(int w, int h, uint32_t fill) : width(w), height(h), pitch(w + 1) {
    pixels.assign(size_t(pitch) * (h + 2), kGuard);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) At(x, y) = fill;
  }
  RasterImage Image() { return RasterImage{pixels.data() + pitch, width, height, pitch, false}; }
  uint32_t& At(int x, int y) { return pixels[size_t(y + 1) * pitch + x]; }
  bool GuardsKept() const {
    for (int x = 0; x < pitch; ++x)
      if (pixels[x] != kGuard || pixels[size_t(height + 1) * pitch + x] != kGuard) return false;
    for (int y = 1; y <= height; ++y)
      if (pixels[size_t(y) * pitch + width] != kGuard) return false;
    return true;
  }
  int width, height, pitch;
  std::vector<uint32_t> pixels;
};

// A texture held in a vector of exactly its size, so that the sanitizer sees any read past it.
struct Texture {
  Texture(int w, int h, const std::function<uint32_t(int, int)>& texel) : width(w), height(h) {
    pixels.resize(size_t(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixels[size_t(y) * w + x] = texel(x, y);
  }
  RasterImage Image() {
    RasterImage image{pixels.data(), width, height, width, false};
    image.opaque = RasterAllOpaque(image);
    return image;
  }
  int width, height;
  std::vector<uint32_t> pixels;
};

RasterQuad Rect(float x0, float y0, float x1, float y1, uint32_t colour, int blend,
                RasterImage texture = RasterImage{}) {
  RasterQuad q;
  const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
  const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    q.x[i] = xs[i];
    q.y[i] = ys[i];
    q.u[i] = us[i];
    q.v[i] = vs[i];
    q.colour[i] = colour;
  }
  q.texture = texture;
  q.blend = blend;
  return q;
}

RasterQuad Turned(float cx, float cy, float half, float angle, uint32_t colour, int blend,
                  RasterImage texture) {
  RasterQuad q = Rect(0, 0, 0, 0, colour, blend, texture);
  const float dx[4] = {-1, 1, 1, -1}, dy[4] = {-1, -1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    q.x[i] = cx + half * (dx[i] * std::cos(angle) - dy[i] * std::sin(angle));
    q.y[i] = cy + half * (dx[i] * std::sin(angle) + dy[i] * std::cos(angle));
  }
  return q;
}

void Draw(Canvas& canvas, const RasterQuad& q) {
  RasterDrawQuad(canvas.Image(), q, 0, canvas.height);
}

int Channel(uint32_t p, int shift) { return int((p >> shift) & 0xFF); }
int Rounded(int numerator) { return (numerator + 127) / 255; }

// One opaque-texel or half-alpha quad of each blend over a grey pixel, against the engine's
// formulas worked out here to the nearest level.
TEST(Raster, BlendsAreTheEnginesArithmetic) {
  const uint32_t ground = 0xFF283C50;
  struct Case {
    const char* what;
    uint32_t texel, colour;
    int blend;
  } cases[] = {
      {"alpha blend, modulated", 0xFF643214, 0x803264C8, BLEND_COLORMUL | BLEND_ALPHABLEND},
      {"additive, modulated", 0xFF643214, 0x803264C8, BLEND_COLORMUL | BLEND_ALPHAADD},
      {"colour-add, alpha blend", 0xC0643214, 0x803264C8, BLEND_COLORADD | BLEND_ALPHABLEND},
      {"colour-add, additive", 0xC0F03214, 0xFF3264C8, BLEND_COLORADD | BLEND_ALPHAADD},
      {"plain", 0x80FF8000, 0xFFFFFFFF, BLEND_DEFAULT},
      {"untextured", 0, 0x60FF0000, BLEND_DEFAULT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Texture tex(2, 2, [&](int, int) { return c.texel; });
    // 9 px wide: two groups of four and one left over, which must all come out alike.
    Canvas canvas(12, 3, ground);
    Draw(canvas, Rect(1, 1, 10, 2, c.colour, c.blend, c.texel ? tex.Image() : RasterImage{}));
    const uint32_t texel = c.texel ? c.texel : 0xFFFFFFFFu;
    const int ta = Rounded(int(texel >> 24) * int(c.colour >> 24));
    for (int shift : {0, 8, 16}) {
      const int t = Channel(texel, shift), v = Channel(c.colour, shift), d = Channel(ground, shift);
      int want;
      if (c.blend & BLEND_COLORADD) {
        const int mixed = c.blend & BLEND_ALPHABLEND ? Rounded(t * ta + d * (255 - ta))
                                                     : std::min(255, d + Rounded(t * ta));
        want = std::min(255, mixed + Rounded(v * ta));
      } else {
        const int s = Rounded(t * v);
        want = c.blend & BLEND_ALPHABLEND ? Rounded(s * ta + d * (255 - ta))
                                          : std::min(255, d + Rounded(s * ta));
      }
      for (int x = 1; x < 10; ++x) EXPECT_EQ(Channel(canvas.At(x, 1), shift), want) << x;
    }
    EXPECT_EQ(canvas.At(0, 1), ground);
    EXPECT_EQ(canvas.At(10, 1), ground);
  }
}

// Additive quads of one level each: a pixel hit twice reads 2, a missed one 0.
TEST(Raster, EveryPixelCentreIsDrawnOnce) {
  const int add = BLEND_COLORMUL | BLEND_ALPHAADD;
  const uint32_t one = 0xFF010101;
  {
    // A quad that is no parallelogram is drawn as two triangles meeting on a diagonal.
    Canvas canvas(64, 64, 0xFF000000);
    RasterQuad kite = Rect(0, 0, 0, 0, one, add);
    const float xs[4] = {10.3f, 50.7f, 40.2f, 3.9f}, ys[4] = {5.1f, 12.6f, 58.4f, 40.8f};
    for (int i = 0; i < 4; ++i) kite.x[i] = xs[i], kite.y[i] = ys[i];
    Draw(canvas, kite);
    double area = 0;
    for (int i = 0; i < 4; ++i) area += xs[i] * ys[(i + 1) % 4] - xs[(i + 1) % 4] * ys[i];
    int covered = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        ASSERT_LE(canvas.At(x, y) & 0xFF, 1u) << x << "," << y;
        covered += int(canvas.At(x, y) & 0xFF);
      }
    EXPECT_NEAR(covered, std::fabs(area) / 2, 40);
  }
  {
    // Four quads meeting at fractional edges, turned, tile a square without gap or overlap.
    Canvas canvas(64, 64, 0xFF000000);
    const float cx = 31.37f, cy = 30.61f, h = 12.3f, a = 0.41f;
    const float c = std::cos(a) * h, s = std::sin(a) * h;
    for (int qx = 0; qx < 2; ++qx)
      for (int qy = 0; qy < 2; ++qy) {
        RasterQuad q = Rect(0, 0, 0, 0, one, add);
        const float ox = float(qx) - 1, oy = float(qy) - 1;
        const float dx[4] = {0, 1, 1, 0}, dy[4] = {0, 0, 1, 1};
        for (int i = 0; i < 4; ++i) {
          q.x[i] = cx + (ox + dx[i]) * c - (oy + dy[i]) * s;
          q.y[i] = cy + (ox + dx[i]) * s + (oy + dy[i]) * c;
        }
        Draw(canvas, q);
      }
    int covered = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        ASSERT_LE(canvas.At(x, y) & 0xFF, 1u) << x << "," << y;
        covered += int(canvas.At(x, y) & 0xFF);
      }
    EXPECT_NEAR(covered, 4 * h * h, 40);
  }
}

// Quads reaching past every edge, far outside, with texture coordinates beyond the texture,
// or broken: nothing is read outside the texture (the sanitizer watches) or written outside
// the destination, and the part inside is drawn.
TEST(Raster, NoReadPastTheTextureOrWritePastTheDestination) {
  Texture tex(7, 5, [](int x, int y) { return 0xFF000000u | uint32_t(x * 30 + 40) << 16 | uint32_t(y * 40 + 30); });
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    RasterQuad quad;
    bool drawsSomething;
  } cases[] = {
      {"turned past the left and top", Turned(2, 3, 30, 0.5f, 0xFFFFFFFF, BLEND_DEFAULT, tex.Image()), true},
      {"turned past the right and bottom", Turned(60, 45, 25, 2.2f, 0x80FFFFFF, BLEND_COLORMUL, tex.Image()), true},
      {"over everything", Turned(32, 24, 500, 0.3f, 0xFF8080FF, BLEND_DEFAULT, tex.Image()), true},
      {"far outside", Turned(5000, -3000, 40, 1.0f, 0xFFFFFFFF, BLEND_DEFAULT, tex.Image()), false},
      {"not a number", Turned(nan, 20, 10, 0, 0xFFFFFFFF, BLEND_DEFAULT, tex.Image()), false},
      {"infinite", Turned(20, inf, 10, 0, 0xFFFFFFFF, BLEND_DEFAULT, tex.Image()), false},
      {"no area", Rect(10, 10, 10, 40, 0xFFFFFFFF, BLEND_DEFAULT, tex.Image()), false},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (float uv : {1.0f, -3.5f, 40.0f}) {  // inside, behind and far beyond the texture
      Canvas canvas(64, 48, 0xFF102030);
      RasterQuad q = c.quad;
      for (int i = 0; i < 4; ++i) q.u[i] *= uv, q.v[i] *= uv;
      Draw(canvas, q);
      EXPECT_TRUE(canvas.GuardsKept()) << uv;
      int changed = 0;
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) changed += canvas.At(x, y) != 0xFF102030u;
      EXPECT_EQ(changed > 0, c.drawsSomething) << uv << ": " << changed;
    }
  }
}

// A frame's worth of quads of every kind, drawn on one thread and by bands on four: the same
// pixels to the bit, into the screen and into a target of another size.
TEST(Raster, BandsOnSeveralThreadsDrawWhatOnePassDraws) {
  Texture sprite(32, 32, [](int x, int y) {
    const float r = std::hypot(float(x) - 15.5f, float(y) - 15.5f);
    const uint32_t a = uint32_t(std::clamp((15.5f - r) / 4.0f, 0.0f, 1.0f) * 255);
    return a << 24 | uint32_t(x * 8) << 16 | uint32_t(y * 8) << 8 | 160u;
  });
  Texture ground(16, 16, [](int x, int y) { return 0xFF000000u | uint32_t((x ^ y) * 16); });
  std::vector<RasterQuad> quads;
  quads.push_back(Rect(-3, -2, 805, 603, 0xFFFFFFFF, BLEND_DEFAULT, ground.Image()));
  const int blends[] = {BLEND_DEFAULT, BLEND_COLORMUL, BLEND_COLORADD | BLEND_ALPHABLEND,
                        BLEND_COLORADD};
  for (int i = 0; i < 300; ++i) {
    const float x = float((i * 97) % 860) - 30, y = float((i * 61) % 660) - 30;
    const uint32_t colour = 0xFF000000u - (uint32_t(i % 4) << 29) + uint32_t(i * 2654435761u >> 8);
    RasterQuad q = i % 3 == 0 ? Rect(x, y, x + 8 + float(i % 50), y + 6 + float(i % 37), colour,
                                     blends[i % 4], sprite.Image())
                              : Turned(x, y, 5 + float(i % 40), float(i) * 0.37f, colour,
                                       blends[i % 4], sprite.Image());
    if (i % 7 == 0) q.colour[2] = 0x40FF00FFu;  // colours that vary over the quad
    if (i % 11 == 0) q.texture = RasterImage{};
    if (i % 13 == 0) q.x[1] += 9;  // not a parallelogram
    quads.push_back(q);
  }
  for (const auto& [w, h] : {std::pair{800, 600}, std::pair{333, 517}}) {
    SCOPED_TRACE(w);
    std::vector<uint32_t> one(size_t(w) * h, 0xFF000000u), four(one);
    for (auto* pixels : {&one, &four}) {
      RasterScene scene(pixels == &one ? 1 : 4);
      for (int frame = 0; frame < 2; ++frame) {  // the workers go back to sleep and wake again
        scene.Begin(RasterImage{pixels->data(), w, h, w, false});
        scene.Clear(0xFF203040);
        for (const RasterQuad& q : quads) scene.Add(q);
        scene.Flush();
      }
    }
    EXPECT_TRUE(one == four);
    long drawn = 0;
    for (uint32_t p : one) drawn += p != 0xFF203040u;
    EXPECT_GT(drawn, long(w) * h / 2);
  }
}

// Only a quad that hides the whole destination lets the scene forget what came before it.
TEST(Raster, OnlyAnOpaqueQuadOverEverythingHidesWhatCameBefore) {
  Texture opaque(4, 4, [](int, int) { return 0xFF0000FFu; });
  Texture clear(4, 4, [](int, int) { return 0x800000FFu; });
  struct Case {
    const char* what;
    RasterQuad cover;
    bool redShows;
  } cases[] = {
      {"opaque", Rect(-1, -1, 41, 31, 0xFFFFFFFF, BLEND_DEFAULT, opaque.Image()), false},
      {"untextured", Rect(0, 0, 40, 30, 0xFF0000FF, BLEND_DEFAULT), false},
      {"half-transparent texels", Rect(0, 0, 40, 30, 0xFFFFFFFF, BLEND_DEFAULT, clear.Image()), true},
      {"half-transparent colour", Rect(0, 0, 40, 30, 0x80FFFFFF, BLEND_DEFAULT, opaque.Image()), true},
      {"additive", Rect(0, 0, 40, 30, 0xFFFFFFFF, BLEND_COLORMUL, opaque.Image()), true},
      {"short of an edge", Rect(0, 0, 40, 29.4f, 0xFFFFFFFF, BLEND_DEFAULT, opaque.Image()), true},
      {"turned", Turned(20, 15, 60, 0.1f, 0xFFFFFFFF, BLEND_DEFAULT, opaque.Image()), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint32_t> pixels(40 * 30, 0);
    RasterScene scene(1);
    scene.Begin(RasterImage{pixels.data(), 40, 30, 40, false});
    scene.Clear(0xFF000000);
    scene.Add(Rect(0, 0, 40, 30, 0xFFFF0000, BLEND_DEFAULT));
    scene.Add(c.cover);
    scene.Flush();
    const uint32_t corner = pixels[size_t(29) * 40 + 39];
    EXPECT_EQ(Channel(corner, 16) > 0, c.redShows) << std::hex << corner;
  }
}

using RasterEngine = HeadlessEngine;

// What a scene drew with a texture stays drawn when the texture is freed before the scene
// ends; a render target freed while a scene draws into it takes the rest of that scene with
// it, and the screen draws on.
TEST_F(RasterEngine, ATextureOrTargetGoneBeforeTheSceneEnds) {
  const std::string green = MakePng(4, 4, 0xFF00FF00);
  HTEXTURE tex = hge->Texture_Load(green.data(), DWORD(green.size()));
  ASSERT_NE(tex, 0u);
  hgeQuad q;
  q.tex = tex;
  const float xs[4] = {10, 50, 50, 10}, ys[4] = {10, 10, 50, 50}, us[4] = {0, 1, 1, 0},
              vs[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    q.v[i].x = xs[i];
    q.v[i].y = ys[i];
    q.v[i].tx = us[i];
    q.v[i].ty = vs[i];
  }
  ASSERT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_Clear(0xFF000000);
  hge->Gfx_RenderQuad(&q);
  hge->Texture_Free(tex);
  hge->Gfx_EndScene();
  EXPECT_EQ(hge->Gfx_ReadPixel(0, 30, 30) & 0xFFFFFF, 0x00FF00u);

  HTARGET target = hge->Target_Create(64, 64, false);
  ASSERT_NE(target, 0u);
  ASSERT_TRUE(hge->Gfx_BeginScene(target));
  hge->Gfx_Clear(0xFFFF0000);
  hge->Target_Free(target);
  q.tex = 0;
  hge->Gfx_RenderQuad(&q);
  hge->Gfx_EndScene();
  EXPECT_EQ(hge->Gfx_ReadPixel(target, 1, 1), 0u);
  ASSERT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_Clear(0xFF0000FF);
  hge->Gfx_EndScene();
  EXPECT_EQ(hge->Gfx_ReadPixel(0, 30, 30) & 0xFFFFFF, 0x0000FFu);
}

}  // namespace
