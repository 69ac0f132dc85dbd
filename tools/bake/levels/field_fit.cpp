#include "field_fit.h"

#include <algorithm>
#include <cmath>

namespace levels {
namespace {

// The big bird, as the game places it: 230 px beside the cage, 150 px frames drawn at 0.85.
constexpr double kBesideCage = 230;
constexpr double kBirdWidth = 150 * 0.85;

}  // namespace

bool BigBirdHasRoom(const std::vector<Pt>& points) {
  if (points.size() < 2) return true;
  const Pt& end = points.back();
  const Pt& before = points[points.size() > 20 ? points.size() - 20 : 0];
  // Walking right the cage faces right and the bird's frame reaches 230 px to its right; else
  // the frame starts 230 px to its left.
  if (end.x > before.x) return end.x + kBesideCage <= 800;
  return end.x - kBesideCage >= 0 && end.x - kBesideCage + kBirdWidth <= 800;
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
  // y' = bottom - (bottom - y) * k: the bottom row stays, the top comes down to kBelowBar.
  const double k = (kFieldBottom - kBelowBar) / (kFieldBottom - top);
  for (Segment& s : segments)
    for (Pt* q : {&s.start, &s.end, &s.c1, &s.c2}) q->y = kFieldBottom - (kFieldBottom - q->y) * k;
}

}  // namespace levels
