/*
 * Turns level segments into the points they are sampled to. SampledRun builds one Bezier path per
 * segment and samples them together; LevelRuns calls it once for the whole level or once per
 * segment.
 */
#include "support/level_paths.h"

#include <memory>

#include "engine/k_bezier_path.h"
#include "engine/k_path_points.h"

std::vector<K_Point> SampledRun(const std::vector<K_LevelSegment>& segments) {
  // Owns the paths while raw only points at them, so it must live past SampleSegments.
  std::vector<std::unique_ptr<K_BezierPath>> owned;
  std::vector<K_BezierPath*> raw;
  for (const K_LevelSegment& s : segments) {
    owned.push_back(std::make_unique<K_BezierPath>());
    owned.back()->Set(s.start, s.end, s.control1, s.control2);
    raw.push_back(owned.back().get());
  }
  K_PathPoints points;
  SampleSegments(raw, points);
  std::vector<K_Point> run;
  for (int i = 0; i < points.GetCount(); ++i) run.push_back(points.GetPoint(i));
  return run;
}

std::vector<std::vector<K_Point>> LevelRuns(const std::vector<K_LevelSegment>& segments,
                                            bool variant) {
  // Three segments give one run here, but three runs for the variant.
  if (!variant) return {SampledRun(segments)};
  std::vector<std::vector<K_Point>> runs;
  for (const K_LevelSegment& s : segments) runs.push_back(SampledRun({s}));
  return runs;
}
