// One cubic Bezier segment: evaluated at t, and sampled into points about one pixel apart.
#pragma once

#include "engine/k_point.h"

class K_PathPoints;

class K_BezierPath {
 public:
  static constexpr int kCapacity = 2000;  // points of the path's own run

  K_BezierPath() = default;
  ~K_BezierPath();
  K_BezierPath(const K_BezierPath&) = delete;
  K_BezierPath& operator=(const K_BezierPath&) = delete;

  // New curve points; the own run is forgotten but its buffer is kept for reuse.
  void Set(const K_Point& start, const K_Point& end, const K_Point& control1,
           const K_Point& control2);
  // The curve point at t, kept in the path and overwritten by the next call.
  const K_Point& Evaluate(float t) {
    const float s = 1.0f - t;
    const float a = s * s * s;
    const float b = 3.0f * t * s * s;
    const float c = 3.0f * t * t * s;
    const float d = t * t * t;
    result_.x = a * start_.x + b * control1_.x + c * control2_.x + d * end_.x;
    result_.y = a * start_.y + b * control1_.y + c * control2_.y + d * end_.y;
    return result_;
  }
  // Appends every curve point at least one pixel from the point stored before it (the first
  // one measured from `from`) to `list`, or to the own run when `list` is null. A run that is
  // full keeps what it holds and the rest is dropped with a log line.
  void Sample(const K_Point& from, K_PathPoints* list);
  // Own sample i, clamped into the run; (0, 0) when the path has no samples.
  const K_Point& GetPoint(int i) const;
  int GetCount() const { return count_; }
  // Fewer than two points give no direction: such a run is no path.
  bool HasPath() const { return count_ >= 2; }

  const K_Point& GetStart() const { return start_; }
  const K_Point& GetEnd() const { return end_; }
  const K_Point& GetControl1() const { return control1_; }
  const K_Point& GetControl2() const { return control2_; }

 private:
  K_Point* samples_ = nullptr;
  K_Point result_;
  K_Point start_;
  K_Point end_;
  K_Point control1_;
  K_Point control2_;
  int count_ = 0;
};
