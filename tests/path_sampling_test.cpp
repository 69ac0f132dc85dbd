// The path sampler steps over the t values that cannot reach the next pixel. These tests hold
// it to the plain stepping through every t value: the same points, bit for bit, on every baked
// level and on curves chosen to be hard for the shortcut.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/k_bezier_path.h"
#include "engine/k_path_points.h"
#include "game/k_level_data.h"

namespace {

// The plain sampler: every t from 0 in accumulated steps of 0.00001, each point at least one
// pixel from the last one kept, at most `capacity` points.
std::vector<K_Point> PlainSample(K_BezierPath& path, K_Point last, size_t capacity,
                                 std::vector<K_Point> run = {}) {
  for (float t = 0.0f; t <= 1.0f && run.size() < capacity; t += 0.00001f) {
    const K_Point p = path.Evaluate(t);
    const float dx = p.x - last.x, dy = p.y - last.y;
    if (std::sqrt(dx * dx + dy * dy) < 1.0f) continue;
    run.push_back(p);
    last = p;
  }
  return run;
}

bool SameBits(const K_Point& a, const K_Point& b) {
  return std::memcmp(&a.x, &b.x, sizeof a.x) == 0 && std::memcmp(&a.y, &b.y, sizeof a.y) == 0;
}

// Index of the first point that differs, or -1 when both runs are the same.
int FirstDifference(const std::vector<K_Point>& expected, const K_PathPoints& got) {
  if (int(expected.size()) != got.GetCount()) return int(std::min<size_t>(expected.size(), got.GetCount()));
  for (size_t i = 0; i < expected.size(); ++i)
    if (!SameBits(expected[i], got.GetPoint(int(i)))) return int(i);
  return -1;
}

int FirstDifference(const std::vector<K_Point>& expected, const K_BezierPath& got) {
  if (int(expected.size()) != got.GetCount()) return int(std::min<size_t>(expected.size(), got.GetCount()));
  for (size_t i = 0; i < expected.size(); ++i)
    if (!SameBits(expected[i], got.GetPoint(int(i)))) return int(i);
  return -1;
}

// The level's segments sampled both ways the games do: joined into one run (main mode) and
// each into its own run from (-100, -100) (the variant).
void ExpectSameAsPlain(const std::vector<K_LevelSegment>& segments, const std::string& what) {
  std::vector<K_BezierPath> paths(segments.size());
  std::vector<K_BezierPath*> pointers;
  for (size_t i = 0; i < segments.size(); ++i) {
    const K_LevelSegment& s = segments[i];
    paths[i].Set(s.start, s.end, s.control1, s.control2);
    pointers.push_back(&paths[i]);
  }
  K_PathPoints joined;
  SampleSegments(pointers, joined);
  std::vector<K_Point> plain;
  K_Point from(-100.0f, -100.0f);
  for (K_BezierPath* p : pointers) {
    plain = PlainSample(*p, from, K_PathPoints::kCapacity, plain);
    if (!plain.empty()) from = plain.back();
  }
  if (plain.size() < 2) plain.clear();
  EXPECT_EQ(FirstDifference(plain, joined), -1) << what << ": joined run of " << plain.size();

  for (size_t i = 0; i < paths.size(); ++i) {
    paths[i].Sample(K_Point(-100.0f, -100.0f), nullptr);
    std::vector<K_Point> own = PlainSample(paths[i], K_Point(-100.0f, -100.0f), K_BezierPath::kCapacity);
    if (own.size() < 2) own.clear();
    EXPECT_EQ(FirstDifference(own, paths[i]), -1) << what << ": own run of segment " << i;
  }
}

TEST(PathSampling, EveryBakedLevelGivesThePlainSteppingsPoints) {
  int levels = 0;
  for (int n = 1; n <= 122; ++n) {
    const std::string path = "source/maps/level" + std::to_string(n) + ".kelplvl";
    K_LevelData data;
    const K_LevelMode mode = n % 15 == 0 ? K_LevelMode::Variant : K_LevelMode::Main;
    ASSERT_TRUE(ReadLevelData(path.c_str(), mode, data)) << path;
    ASSERT_FALSE(data.segments.empty()) << path;
    ExpectSameAsPlain(data.segments, path);
    ++levels;
  }
  EXPECT_EQ(levels, 122);
}

TEST(PathSampling, HardCurvesGiveThePlainSteppingsPoints) {
  struct Case {
    const char* name;
    K_LevelSegment segment;
  };
  const Case cases[] = {
      {"a single point", {{300, 300}, {300, 300}, {300, 300}, {300, 300}}},
      {"shorter than a pixel", {{10, 10}, {10.6f, 10.3f}, {10.2f, 10}, {10.4f, 10.4f}}},
      {"a cusp where the curve stops", {{0, 0}, {400, 0}, {600, 300}, {-200, 300}}},
      {"doubling back on itself", {{100, 100}, {100, 100}, {900, 100}, {-700, 100}}},
      {"control points far out", {{0, 0}, {800, 600}, {-4000, 9000}, {5000, -8000}}},
      {"far from the origin", {{6000, 6000}, {6400, 6300}, {6100, 6500}, {6300, 5900}}},
      {"longer than a run holds", {{0, 0}, {2400, 0}, {800, 1200}, {1600, -1200}}},
  };
  for (const Case& c : cases) ExpectSameAsPlain({c.segment}, c.name);
}

}  // namespace
