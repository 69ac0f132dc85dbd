/*
 * Checks how curves become runs of points about one pixel apart, and how a clamped integer grid
 * reads and writes. A curve is set first and then sampled; sampling takes the point that came
 * before, so a run can continue another without a repeated point at the joint. Runs hold a fixed
 * number of points, and one with fewer than two counts as no path. Point runs and grid alike clamp
 * an index out of range, and answer zero when they are empty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/k_bezier_path.h"
#include "engine/k_int_grid.h"
#include "engine/k_path_points.h"

namespace {

float Dist(const K_Point& a, const K_Point& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Control points at the thirds make the curve run at even speed, so distances along it are easy to
// predict. The caller deletes the result.
K_BezierPath* Straight(float x0, float x1) {
  auto* p = new K_BezierPath;
  p->Set({x0, 0}, {x1, 0}, {x0 + (x1 - x0) / 3, 0}, {x0 + 2 * (x1 - x0) / 3, 0});
  return p;
}

TEST(BezierPath, EvaluatesEndsAndMiddle) {
  K_BezierPath p;
  p.Set({10, 20}, {110, -40}, {30, 90}, {70, 5});
  EXPECT_FLOAT_EQ(p.Evaluate(0).x, 10);
  EXPECT_FLOAT_EQ(p.Evaluate(0).y, 20);
  EXPECT_FLOAT_EQ(p.Evaluate(1).x, 110);
  EXPECT_FLOAT_EQ(p.Evaluate(1).y, -40);
  const K_Point& m = p.Evaluate(0.5f);
  // At the middle the four points weigh 1, 3, 3 and 1 eighths, giving (52.5, 33.125). Set() takes
  // both ends first and the control points after them.
  EXPECT_FLOAT_EQ(m.x, (10 + 3 * 30 + 3 * 70 + 110) / 8.0f);
  EXPECT_FLOAT_EQ(m.y, (20 + 3 * 90 + 3 * 5 - 40) / 8.0f);
}

TEST(BezierPath, SamplesAboutOnePixelApart) {
  K_BezierPath p;
  p.Set({0, 0}, {100, 0}, {30, 0}, {60, 0});
  p.Sample({-100, -100}, nullptr);
  // The start lies far from (-100, -100), so the run begins at the curve's start.
  EXPECT_NEAR(p.GetPoint(0).x, 0.0f, 0.01f);
  // The last point may fall short of the end by up to a pixel, because a point is kept only after
  // a full step.
  EXPECT_NEAR(p.GetPoint(p.GetCount() - 1).x, 100.0f, 1.0f);
  EXPECT_GE(p.GetCount(), 99);
  EXPECT_LE(p.GetCount(), 101);
  for (int i = 1; i < p.GetCount(); ++i) {
    const float d = Dist(p.GetPoint(i - 1), p.GetPoint(i));
    ASSERT_GE(d, 1.0f);
    ASSERT_LT(d, 1.01f);
  }

  K_BezierPath q;
  q.Set({0, 0}, {100, 0}, {30, 0}, {60, 0});
  q.Sample({0, 0}, nullptr);
  // Here the point before is the start itself, so the start is skipped and the first point kept
  // lies one pixel on.
  EXPECT_NEAR(q.GetPoint(0).x, 1.0f, 0.01f);
}

TEST(BezierPath, GetPointClampsAndAnswersOnAnEmptyPath) {
  K_BezierPath empty;
  // The curve is half a pixel long, too short for a second point.
  empty.Set({5, 5}, {5.5f, 5}, {5, 5}, {5.5f, 5});
  empty.Sample({-100, -100}, nullptr);  // one point only: no path
  EXPECT_EQ(empty.GetCount(), 0);
  EXPECT_EQ(empty.GetPoint(0).x, 0.0f);
  EXPECT_EQ(empty.GetPoint(-3).y, 0.0f);
  EXPECT_FALSE(empty.HasPath());

  K_BezierPath p;
  p.Set({0, 0}, {50, 0}, {10, 0}, {40, 0});
  p.Sample({-100, -100}, nullptr);
  EXPECT_FLOAT_EQ(p.GetPoint(-5).x, p.GetPoint(0).x);
  EXPECT_FLOAT_EQ(p.GetPoint(p.GetCount() + 10).x, p.GetPoint(p.GetCount() - 1).x);
}

TEST(BezierPath, SecondSampleAppendsUntilSetForgetsTheRun) {
  K_BezierPath p;
  p.Set({0, 0}, {20, 0}, {5, 0}, {15, 0});
  p.Sample({-100, -100}, nullptr);
  const int first = p.GetCount();
  p.Sample({-100, -100}, nullptr);
  EXPECT_EQ(p.GetCount(), 2 * first);
  p.Set({0, 0}, {20, 0}, {5, 0}, {15, 0});
  EXPECT_EQ(p.GetCount(), 0);
}

TEST(BezierPath, OwnRunStopsAtItsCapacity) {
  K_BezierPath p;
  // Longer than the capacity, so sampling has to stop partway.
  p.Set({0, 0}, {3000, 0}, {1000, 0}, {2000, 0});
  p.Sample({-100, -100}, nullptr);
  EXPECT_EQ(p.GetCount(), K_BezierPath::kCapacity);
  // The run is a clean prefix of the curve: spacing stays about one pixel up to the end.
  const float lastStep = Dist(p.GetPoint(K_BezierPath::kCapacity - 2), p.GetPoint(K_BezierPath::kCapacity - 1));
  EXPECT_GE(lastStep, 1.0f);
  EXPECT_LT(lastStep, 1.1f);
  // The run was cut off well before the curve's end at 3000, not stretched to reach it.
  EXPECT_LT(p.GetPoint(K_BezierPath::kCapacity - 1).x, 2100.0f);
}

TEST(PathPoints, SegmentsJoinWithoutRepeatsAndStopAtCapacity) {
  std::vector<K_BezierPath*> segs{Straight(0, 100), Straight(100, 200)};
  K_PathPoints points;
  SampleSegments(segs, points);
  ASSERT_TRUE(points.HasPath());
  // The loop crosses the joint at 100, where sampling the second segment on its own would put a
  // point too near the last one.
  for (int i = 1; i < points.GetCount(); ++i) {
    ASSERT_GE(Dist(points.GetPoint(i - 1), points.GetPoint(i)), 1.0f) << i;
  }
  EXPECT_NEAR(points.GetPoint(points.GetCount() - 1).x, 200, 1.0f);
  EXPECT_FLOAT_EQ(points.GetPoint(-1).x, points.GetPoint(0).x);
  EXPECT_FLOAT_EQ(points.GetPoint(1 << 20).x, points.GetPoint(points.GetCount() - 1).x);
  for (auto* s : segs) delete s;

  std::vector<K_BezierPath*> longSegs{Straight(0, 4000), Straight(4000, 8000)};
  SampleSegments(longSegs, points);
  EXPECT_EQ(points.GetCount(), K_PathPoints::kCapacity);
  // A full run refuses further points and says so.
  EXPECT_FALSE(points.Append({1, 1}));
  for (auto* s : longSegs) delete s;
}

TEST(PathPoints, FewerThanTwoPointsIsNoPath) {
  K_BezierPath dot;
  dot.Set({5, 5}, {5, 5}, {5, 5}, {5, 5});
  std::vector<K_BezierPath*> segs{&dot};
  K_PathPoints points;
  SampleSegments(segs, points);  // a single point one pixel from nothing
  EXPECT_EQ(points.GetCount(), 0);
  EXPECT_FALSE(points.HasPath());
  EXPECT_EQ(points.GetPoint(3).x, 0.0f);
  SampleSegments({}, points);
  EXPECT_FALSE(points.HasPath());
}

TEST(IntGrid, ClampsEachIndexOnItsOwn) {
  K_IntGrid g;
  g.Allocate(5, 8);
  g.Set(2, 3, 9);
  EXPECT_EQ(g.Get(2, 3), 9);
  g.Set(0, 7, 4);
  // Row -1 becomes 0 and column 99 becomes 7, the last of eight.
  EXPECT_EQ(g.Get(-1, 99), 4);
  // Writes are clamped too: row 7 lands in row 4 and column -3 in column 0.
  g.Set(7, -3, 6);
  EXPECT_EQ(g.Get(4, 0), 6);
  // A second allocation keeps the first size and values.
  g.Allocate(3, 3);
  EXPECT_EQ(g.GetRowCount(), 5);
  EXPECT_EQ(g.GetColumnCount(), 8);
  EXPECT_EQ(g.Get(2, 3), 9);
  g.Clear();
  EXPECT_EQ(g.Get(2, 3), 0);
  EXPECT_EQ(g.Get(4, 0), 0);
}

TEST(IntGrid, EmptyGridReadsZeroAndIgnoresWrites) {
  K_IntGrid g;
  g.Set(1, 1, 5);
  g.Clear();
  EXPECT_EQ(g.Get(1, 1), 0);
  EXPECT_EQ(g.Get(-4, 100), 0);
  // A refused size leaves the grid unallocated, so the next call can still give it one.
  g.Allocate(0, 10);  // no size, no grid
  EXPECT_EQ(g.GetRowCount(), 0);
  g.Allocate(2, 2);
  g.Set(1, 1, 5);
  EXPECT_EQ(g.Get(1, 1), 5);
}

}  // namespace
