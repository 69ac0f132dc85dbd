// What a level start costs for the level file: reading and checking its records, and
// sampling its path into the run of points the chain walks.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/k_bezier_path.h"
#include "engine/k_path_points.h"
#include "game/k_level_data.h"

namespace {

// The K_LevelData is built inside the loop, so each pass starts from a fresh one and its
// construction and destruction count towards the time.
void ReadLevel(benchmark::State& state) {
  const std::string path = "source/maps/level" + std::to_string(state.range(0)) + ".kelplvl";
  for (auto _ : state) {
    K_LevelData data;
    benchmark::DoNotOptimize(ReadLevelData(path.c_str(), K_LevelMode::Main, data));
  }
}
BENCHMARK(ReadLevel)->Arg(1)->Arg(122);

void SampleLevelPath(benchmark::State& state) {
  const std::string path = "source/maps/level" + std::to_string(state.range(0)) + ".kelplvl";
  K_LevelData data;
  if (!ReadLevelData(path.c_str(), K_LevelMode::Main, data)) {
    state.SkipWithError("level not baked");
    return;
  }
  // The segments vector holds plain pointers to objects that owned keeps alive; each path has its
  // own allocation, so those pointers stay valid while owned grows.
  std::vector<std::unique_ptr<K_BezierPath>> owned;
  std::vector<K_BezierPath*> segments;
  for (const K_LevelSegment& s : data.segments) {
    owned.push_back(std::make_unique<K_BezierPath>());
    owned.back()->Set(s.start, s.end, s.control1, s.control2);
    segments.push_back(owned.back().get());
  }
  // Reading the file and building the segments are done by now, so the loop times only the
  // sampling, with one points object reused by each pass.
  K_PathPoints points;
  for (auto _ : state) {
    SampleSegments(segments, points);
    benchmark::DoNotOptimize(points.GetCount());
  }
  state.counters["points"] = points.GetCount();
  state.counters["segments"] = static_cast<double>(segments.size());
}
BENCHMARK(SampleLevelPath)->Arg(1)->Arg(122)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
