// Clipping a textured triangle to the drawing area: what stays is inside, covers the same
// ground, and carries the texture coordinates the whole triangle has at each point.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/hge_clip.h"

namespace {

SDL_Vertex V(float x, float y, float u, float v) {
  return SDL_Vertex{SDL_FPoint{x, y}, SDL_Color{255, 255, 255, 255}, SDL_FPoint{u, v}};
}

float Area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                   (c.position.x - a.position.x) * (b.position.y - a.position.y)) / 2;
}

// The triangle's own texture mapping u = x / 1000, v = y / 1000 lets every clipped vertex be
// checked against its position.
TEST(ClipTriangle, KeepsTheInsidePartWithItsTextureCoordinates) {
  struct Case {
    const char* name;
    SDL_Vertex a, b, c;
    float area;  // of the part inside 800 x 600
  } cases[] = {
      {"inside", V(100, 100, 0.1f, 0.1f), V(300, 100, 0.3f, 0.1f), V(100, 300, 0.1f, 0.3f), 20000},
      {"outside", V(900, 100, 0.9f, 0.1f), V(1000, 100, 1, 0.1f), V(900, 200, 0.9f, 0.2f), 0},
      {"over the top", V(100, -100, 0.1f, -0.1f), V(300, 100, 0.3f, 0.1f), V(100, 100, 0.1f, 0.1f),
       20000 - 5000},
      {"over a corner", V(700, 500, 0.7f, 0.5f), V(900, 500, 0.9f, 0.5f), V(700, 700, 0.7f, 0.7f),
       100 * 100},
      {"past every edge", V(-1000, -1000, -1, -1), V(3000, -1000, 3, -1), V(-1000, 3000, -1, 3),
       800 * 600},
  };
  for (const Case& c : cases) {
    std::vector<SDL_Vertex> out;
    ClipTriangle(c.a, c.b, c.c, 800, 600, out);
    ASSERT_EQ(out.size() % 3, 0u) << c.name;
    float area = 0;
    for (size_t i = 0; i < out.size(); i += 3) area += Area(out[i], out[i + 1], out[i + 2]);
    EXPECT_NEAR(area, c.area, 1) << c.name;
    for (const SDL_Vertex& v : out) {
      EXPECT_GE(v.position.x, -0.01f) << c.name;
      EXPECT_LE(v.position.x, 800.01f) << c.name;
      EXPECT_GE(v.position.y, -0.01f) << c.name;
      EXPECT_LE(v.position.y, 600.01f) << c.name;
      EXPECT_NEAR(v.tex_coord.x, v.position.x / 1000, 1e-4) << c.name;
      EXPECT_NEAR(v.tex_coord.y, v.position.y / 1000, 1e-4) << c.name;
    }
  }
}

}  // namespace
