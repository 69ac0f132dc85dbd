// What both level readers promise of any file: values inside the ranges the game plays with,
// finite numbers, and a path that samples to finite points.
#pragma once

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/k_bezier_path.h"
#include "engine/k_path_points.h"
#include "fuzz_support.h"
#include "game/k_level_data.h"

namespace fuzz {

inline bool Finite(const K_Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

inline void CheckLevel(const uint8_t* data, size_t size, K_LevelMode mode) {
  QuietLog();
  K_LevelData d;
  const bool ok = ParseLevel(data, size, mode, d);
  const bool header = size >= 16 && std::memcmp(data, "KELPGAME", 8) == 0;
  FUZZ_PROMISE(ok == header);
  if (!ok) {
    FUZZ_PROMISE(d.segments.empty() && d.droppedRecords == 0 && d.background == -1);
    return;
  }
  FUZZ_PROMISE(d.background == -1 || (d.background >= 14 && d.background <= 22));
  for (int c : d.colours) FUZZ_PROMISE(c >= 1 && c <= 8);
  if (d.chainSpeed) FUZZ_PROMISE(*d.chainSpeed >= kMinChainSpeed && *d.chainSpeed <= kMaxChainSpeed);
  if (d.timeLimit) FUZZ_PROMISE(*d.timeLimit >= kMinTimeLimit && *d.timeLimit <= kMaxTimeLimit);
  if (mode == K_LevelMode::Main) {
    if (d.goal) FUZZ_PROMISE(*d.goal >= 1);
    for (int b : d.bonusKinds) FUZZ_PROMISE(b >= 0 && b <= 6);
    FUZZ_PROMISE(!d.timeLimit);
  } else {
    FUZZ_PROMISE(!d.cage && !d.goal && d.bonusKinds.empty() && !d.schedule);
  }
  for (const K_LevelDecoration& o : d.decorations) {
    FUZZ_PROMISE(std::isfinite(o.x) && std::isfinite(o.y) && std::isfinite(o.rotation));
    FUZZ_PROMISE(std::isfinite(o.scaleX) && std::isfinite(o.scaleY));
  }
  if (d.cage) {
    FUZZ_PROMISE(std::isfinite(d.cage->x) && std::isfinite(d.cage->y));
    FUZZ_PROMISE(std::isfinite(d.cage->scaleX) && std::isfinite(d.cage->scaleY) &&
                 std::isfinite(d.cage->rotation));
  }
  if (d.upgrades) {
    FUZZ_PROMISE(std::isfinite(d.upgrades->coinEggPeriod) && std::isfinite(d.upgrades->gemEggPeriod));
  }
  for (const K_LevelSegment& s : d.segments) {
    FUZZ_PROMISE(Finite(s.start) && Finite(s.end) && Finite(s.control1) && Finite(s.control2));
  }
  // The path the modes sample from the first segments: every point finite. Two segments are
  // enough to join one to another; each takes 100000 steps.
  std::vector<K_BezierPath*> segments;
  for (size_t i = 0; i < d.segments.size() && i < 2; ++i) {
    auto* path = new K_BezierPath();
    const K_LevelSegment& s = d.segments[i];
    path->Set(s.start, s.end, s.control1, s.control2);
    segments.push_back(path);
  }
  K_PathPoints points;
  SampleSegments(segments, points);
  for (int i = 0; i < points.GetCount(); ++i) FUZZ_PROMISE(Finite(points.GetPoint(i)));
  for (K_BezierPath* path : segments) delete path;
}

}  // namespace fuzz
