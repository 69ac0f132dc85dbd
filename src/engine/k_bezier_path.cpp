#include "engine/k_bezier_path.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/k_logger.h"
#include "engine/k_path_points.h"

namespace {

float Distance(const K_Point& a, const K_Point& b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

constexpr float kStep = 0.00001f;
// The most one accumulated step can advance t: the step itself plus half a float spacing
// near 1, with room to spare.
constexpr double kMaxStep = 1.1e-5;
// What the single-precision evaluation and distance may be off by, in pixels, with room to
// spare for coordinates of a few thousand pixels.
constexpr double kSlack = 0.01;

// Every t the sampler visits, in order: 0, then 0.00001 added again and again in single
// precision while t <= 1. Made once, so that stepping over t values costs nothing.
const std::vector<float>& StepValues() {
  static const std::vector<float> values = [] {
    std::vector<float> v;
    for (float t = 0.0f; t <= 1.0f; t += kStep) v.push_back(t);
    return v;
  }();
  return values;
}

// A bound on how fast the curve moves per unit of t: |B'(t)| is at most three times the
// longest edge of the control polygon.
double SpeedBound(const K_Point& p0, const K_Point& p1, const K_Point& p2, const K_Point& p3) {
  const double e = std::max({std::hypot(double(p1.x) - p0.x, double(p1.y) - p0.y),
                             std::hypot(double(p2.x) - p1.x, double(p2.y) - p1.y),
                             std::hypot(double(p3.x) - p2.x, double(p3.y) - p2.y)});
  return 3.0 * e;
}

// How many of the following t values cannot yet lie a pixel from the last stored point when
// the current one is `distance` from it: stepping over them stores exactly what evaluating
// each one would.
long StepsOutOfReach(double distance, double speedBound) {
  const double room = 1.0 - distance - kSlack;
  if (room <= 0) return 0;
  if (speedBound * kMaxStep * 1e7 < room) return 10000000;  // a curve that barely moves
  return static_cast<long>(room / (speedBound * kMaxStep));
}

}  // namespace

K_BezierPath::~K_BezierPath() { delete[] samples_; }

void K_BezierPath::Set(const K_Point& start, const K_Point& end, const K_Point& control1,
                       const K_Point& control2) {
  start_ = start;
  end_ = end;
  control1_ = control1;
  control2_ = control2;
  count_ = 0;
}

void K_BezierPath::Sample(const K_Point& from, K_PathPoints* list) {
  if (list == nullptr && samples_ == nullptr) samples_ = new K_Point[kCapacity];
  K_Point last = from;
  bool full = false;
  const double speed = SpeedBound(start_, control1_, control2_, end_);
  // t accumulates in single precision, as the chain's pixel spacing was tuned with it; the t
  // values that cannot reach the next pixel are stepped over without evaluating the curve.
  const std::vector<float>& steps = StepValues();
  const long count = static_cast<long>(steps.size());
  for (long i = 0; i < count && !full; ++i) {
    const K_Point& p = Evaluate(steps[static_cast<size_t>(i)]);
    const float distance = Distance(last, p);
    if (distance < 1.0f) {
      i += StepsOutOfReach(distance, speed);
      continue;
    }
    if (list != nullptr) {
      full = !list->Append(p);
    } else if (count_ < kCapacity) {
      samples_[count_++] = p;
    } else {
      full = true;
    }
    if (!full) {
      last = p;
      i += StepsOutOfReach(0.0, speed);
    }
  }
  // A run of a single point has no direction: it is no path.
  if (list == nullptr && count_ < 2) count_ = 0;
  if (full) {
    LogLine("Bezier path: run full, the curve beyond (%.0f, %.0f) dropped", double(last.x),
            double(last.y));
  }
}

const K_Point& K_BezierPath::GetPoint(int i) const {
  static const K_Point kNone;
  if (count_ == 0) return kNone;
  if (i >= count_) i = count_ - 1;
  if (i < 0) i = 0;
  return samples_[i];
}
