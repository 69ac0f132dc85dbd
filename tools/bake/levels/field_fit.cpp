#include "field_fit.h"

#include <algorithm>
#include <cmath>

namespace levels {
namespace {

// The big bird, as the game places it: 230 px beside the cage and 40 px above its base, lifted
// 24 px and trembling 2 px; 150 px frames drawn at 0.85, leaning up to 50 px towards the cage.
constexpr double kBesideCage = 230;
constexpr double kBirdSize = 150 * 0.85;
constexpr double kLeanOut = 50;
constexpr double kAboveCage = 40 - 24;
constexpr double kTremble = 2;
// A chain bird is drawn 25 px around its path point.
constexpr double kChainBird = 0;
// The chain's last pixels before the cage, where it walks in beside the bird.
constexpr double kWalkIn = 60;

struct Box {
  double left, top, right, bottom;
};

// The rectangle the big bird can cover, with the cage's horizontal scale `side`.
Box BirdBox(const Pt& cage, double side) {
  const double top = cage.y - kAboveCage - kTremble, bottom = top + kBirdSize + 2 * kTremble;
  if (side > 0) return {cage.x + kBesideCage - kBirdSize - kLeanOut, top, cage.x + kBesideCage, bottom};
  return {cage.x - kBesideCage, top, cage.x - kBesideCage + kBirdSize + kLeanOut, bottom};
}

}  // namespace

bool BigBirdHasRoom(const std::vector<Pt>& points, double side) {
  if (points.empty()) return true;
  // Leaning out it comes towards the cage, so only its place at rest can leave the field.
  const Pt& end = points.back();
  if (side > 0) return end.x + kBesideCage <= 800;
  return end.x - kBesideCage >= 0 && end.x - kBesideCage + kBirdSize <= 800;
}

bool BigBirdClearOfPath(const std::vector<Pt>& points, double side) {
  if (points.empty()) return true;
  const Box b = BirdBox(points.back(), side);
  double walked = 0;
  for (size_t i = points.size() - 1; i-- > 0;) {
    walked += std::hypot(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y);
    if (walked <= kWalkIn) continue;
    const Pt& p = points[i];
    if (p.x > b.left - kChainBird && p.x < b.right + kChainBird && p.y > b.top - kChainBird &&
        p.y < b.bottom + kChainBird)
      return false;
  }
  return true;
}

double CageScale(const std::vector<Pt>& points) {
  if (points.size() < 2) return 1;
  const Pt& end = points.back();
  // The cage itself stays well inside the field.
  if (end.x < 80 || end.x > 720 || end.y < 80 || end.y > 470) return 0;
  const Pt& before = points[points.size() > 20 ? points.size() - 20 : 0];
  // The cage opens towards the chain that walks into it, unless the bird has no room there.
  const double walk = end.x > before.x ? 1 : -1;
  for (double side : {walk, -walk})
    if (BigBirdHasRoom(points, side) && BigBirdClearOfPath(points, side)) return side;
  return 0;
}

void CutEnd(std::vector<Pt>& dense, double px) {
  double cut = 0;
  while (dense.size() > 2 && cut < px) {
    const Pt last = dense.back();
    dense.pop_back();
    cut += std::hypot(last.x - dense.back().x, last.y - dense.back().y);
  }
}

void LiftBelowBar(std::vector<Segment>& segments) {
  double top = kFieldBottom;
  for (const Pt& p : SamplePoints(segments)) top = std::min(top, p.y);
  if (top >= kBelowBar) return;
  // y' = bottom - (bottom - y) * k: the bottom row stays, the top comes down to kBelowBar, and a
  // pixel further, as the game samples the curves a little apart from us.
  const double k = (kFieldBottom - kBelowBar - 1) / (kFieldBottom - top);
  for (Segment& s : segments)
    for (Pt* q : {&s.start, &s.end, &s.c1, &s.c2}) q->y = kFieldBottom - (kFieldBottom - q->y) * k;
}

}  // namespace levels
