/*
 * Walks a cubic curve in tiny steps of t and keeps points at least a pixel apart, in the caller's
 * list or in the path's own buffer. Set supplies the four curve points and empties the own run;
 * Sample then fills it through Evaluate, and GetPoint reads it back.
 */
#include "engine/k_bezier_path.h"

#include <cmath>
#include <cstdio>

#include "engine/k_logger.h"
#include "engine/k_path_points.h"

namespace {

float Distance(const K_Point& a, const K_Point& b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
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
  // The buffer is made on first use. count_ is not reset here, so another call without Set in
  // between appends to the run.
  if (list == nullptr && samples_ == nullptr) samples_ = new K_Point[kCapacity];
  K_Point last = from;
  bool full = false;
  // t accumulates in single precision, as the chain's pixel spacing was tuned with it.
  for (float t = 0.0f; t <= 1.0f && !full; t += 0.00001f) {
    const K_Point& p = Evaluate(t);
    // A skipped point leaves last alone, so steps far shorter than a pixel add up until the
    // distance reaches 1.
    if (Distance(last, p) < 1.0f) continue;
    if (list != nullptr) {
      full = !list->Append(p);
    } else if (count_ < kCapacity) {
      samples_[count_++] = p;
    } else {
      full = true;
    }
    if (!full) last = p;
  }
  // A run of a single point has no direction: it is no path.
  if (list == nullptr && count_ < 2) count_ = 0;
  if (full) {
    char line[128];
    std::snprintf(line, sizeof line, "Bezier path: run full, the curve beyond (%.0f, %.0f) dropped",
                  last.x, last.y);
    if (g_logger != nullptr) g_logger->Write(line); else std::fprintf(stderr, "%s\n", line);
  }
}

const K_Point& K_BezierPath::GetPoint(int i) const {
  static const K_Point kNone;
  if (count_ == 0) return kNone;
  if (i >= count_) i = count_ - 1;
  if (i < 0) i = 0;
  return samples_[i];
}
