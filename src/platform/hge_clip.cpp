/*
 * Cuts a triangle against the area's four sides in turn, each pass taking the polygon the last one
 * left, then splits the convex result into a fan.
 */
#include "platform/hge_clip.h"

#include <cmath>

namespace {

SDL_Vertex Lerp(const SDL_Vertex& p, const SDL_Vertex& q, float t) {
  auto mix = [t](float a, float b) { return a + (b - a) * t; };
  auto mixByte = [t](Uint8 a, Uint8 b) {
    return Uint8(std::lround(float(a) + (float(b) - float(a)) * t));
  };
  SDL_Vertex v;
  v.position = SDL_FPoint{mix(p.position.x, q.position.x), mix(p.position.y, q.position.y)};
  v.tex_coord = SDL_FPoint{mix(p.tex_coord.x, q.tex_coord.x), mix(p.tex_coord.y, q.tex_coord.y)};
  v.color = SDL_Color{mixByte(p.color.r, q.color.r), mixByte(p.color.g, q.color.g),
                      mixByte(p.color.b, q.color.b), mixByte(p.color.a, q.color.a)};
  return v;
}

// One edge of the area: the signed distance of a point inside it is >= 0.
struct Edge {
  // For the right side of an area 800 wide, {-1, 0, 800} gives 800 - x: 10 at x 790, -10 at x 810.
  float nx, ny, offset;
  float Distance(const SDL_Vertex& v) const { return nx * v.position.x + ny * v.position.y + offset; }
};

}  // namespace

void ClipTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float width,
                  float height, std::vector<SDL_Vertex>& out) {
  const Edge edges[4] = {{1, 0, 0}, {-1, 0, width}, {0, 1, 0}, {0, -1, height}};
  std::vector<SDL_Vertex> poly = {a, b, c};
  std::vector<SDL_Vertex> next;
  for (const Edge& e : edges) {
    next.clear();
    for (size_t i = 0; i < poly.size(); ++i) {
      const SDL_Vertex& p = poly[i];
      const SDL_Vertex& q = poly[(i + 1) % poly.size()];
      const float dp = e.Distance(p), dq = e.Distance(q);
      if (dp >= 0) next.push_back(p);
      // The ends lie on opposite sides, so dp - dq cannot be 0; dp 30 and dq -10 put the new
      // corner at t 0.75. Adding it after p keeps the corners in order.
      if ((dp >= 0) != (dq >= 0)) next.push_back(Lerp(p, q, dp / (dp - dq)));
    }
    poly.swap(next);
    // Nothing is left inside, and out keeps what earlier calls appended.
    if (poly.size() < 3) return;
  }
  for (size_t i = 1; i + 1 < poly.size(); ++i) {
    out.push_back(poly[0]);
    out.push_back(poly[i]);
    out.push_back(poly[i + 1]);
  }
}
