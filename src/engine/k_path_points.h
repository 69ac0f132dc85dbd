// The main game's sampled path: a fixed run of points about one pixel apart, so that an index
// into it is a distance in pixels along the path.
#pragma once

#include <vector>

#include "engine/k_point.h"

class K_BezierPath;

class K_PathPoints {
 public:
  static constexpr int kCapacity = 6000;

  K_PathPoints();
  ~K_PathPoints();
  K_PathPoints(const K_PathPoints&) = delete;
  K_PathPoints& operator=(const K_PathPoints&) = delete;

  // Stores the point behind the last one. A full run keeps its points and refuses the new one
  // (false), so nothing is ever written past the buffer.
  bool Append(const K_Point& point);
  void Reset() { count_ = 0; }
  int GetCount() const { return count_; }
  // Point i with i clamped into 0..count - 1; (0, 0) on an empty run.
  const K_Point& GetPoint(int i) const;
  // A run of fewer than two points has no direction and counts as no path.
  bool HasPath() const { return count_ >= 2; }

 private:
  K_Point* points_;
  int count_ = 0;
};

// Samples the segments in order into `points` (reset first): the first from (-100, -100), every
// later one from the last point sampled, so joined segments share no repeated point. A result
// of fewer than two points is dropped (no path).
void SampleSegments(const std::vector<K_BezierPath*>& segments, K_PathPoints& points);
