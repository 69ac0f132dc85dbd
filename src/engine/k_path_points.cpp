/*
 * Fills a fixed heap buffer with the points its segments sample in turn, each segment starting
 * from the last point stored so far.
 */
#include "engine/k_path_points.h"


#include "engine/k_bezier_path.h"

K_PathPoints::K_PathPoints() : points_(new K_Point[kCapacity]) {}

K_PathPoints::~K_PathPoints() { delete[] points_; }

bool K_PathPoints::Append(const K_Point& point) {
  if (count_ >= kCapacity) return false;
  points_[count_++] = point;
  return true;
}

const K_Point& K_PathPoints::GetPoint(int i) const {
  static const K_Point kNone;
  if (count_ == 0) return kNone;
  // An index outside the run gives an end point: with 10 points, 12 reads point 9 and -3 reads
  // point 0.
  if (i >= count_) i = count_ - 1;
  if (i < 0) i = 0;
  return points_[i];
}

void SampleSegments(const std::vector<K_BezierPath*>& segments, K_PathPoints& points) {
  points.Reset();
  K_Point from(-100.0f, -100.0f);
  for (K_BezierPath* segment : segments) {
    if (segment == nullptr) continue;
    segment->Sample(from, &points);
    if (points.GetCount() > 0) from = points.GetPoint(points.GetCount() - 1);
  }
  if (!points.HasPath()) points.Reset();
}
