// Path shapes of the level table, turned into joined cubic Bezier segments.
//
// Each shape is first traced as a dense polyline; waypoints are then taken about every 45 px of
// it and joined by a Catmull-Rom spline written as cubic Bezier segments, so each segment starts
// where the previous one ended and the curve has no corners.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "levels.h"
#include "levels/field_fit.h"
#include "levels/shapes.h"

namespace levels {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kWaypointStep = 45.0;
constexpr double kEndCut = 5.0;  // px cut off a path's end at a time

using Poly = std::vector<Pt>;

double PolyLength(const Poly& p) {
  double n = 0;
  for (size_t i = 1; i < p.size(); ++i) n += std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
  return n;
}

void Arc(Poly& out, double cx, double cy, double r, double a0, double a1) {
  const int n = std::max(8, static_cast<int>(std::fabs(a1 - a0) * r / 4));
  for (int i = 1; i <= n; ++i) {
    const double a = a0 + (a1 - a0) * i / n;
    out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
}

void Line(Poly& out, Pt to) {
  const Pt from = out.empty() ? to : out.back();
  const int n = std::max(1, static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / 4));
  for (int i = 1; i <= n; ++i)
    out.push_back({from.x + (to.x - from.x) * i / n, from.y + (to.y - from.y) * i / n});
}

// Ellipse spiral from the outer radii inwards to `inner` of them.
Poly Spiral(double cx, double cy, double rx, double ry, double inner, double turns, double a0,
            bool cw) {
  Poly out;
  const int n = static_cast<int>(turns * 720);
  for (int i = 0; i <= n; ++i) {
    const double f = static_cast<double>(i) / n;
    const double a = (a0 * kPi / 180) + (cw ? 1 : -1) * f * turns * 2 * kPi;
    const double k = 1 - (1 - inner) * f;
    out.push_back({cx + rx * k * std::cos(a), cy + ry * k * std::sin(a)});
  }
  return out;
}

// Horizontal runs from row to row, joined by half circles at alternating ends.
Poly Snake(double x0, double x1, double y0, double y1, int rows, double loopRadius, int loops,
           int waves = 0, double amplitude = 0) {
  Poly out;
  const double gap = rows > 1 ? (y1 - y0) / (rows - 1) : 0;
  const double r = std::fabs(gap) / 2;
  out.push_back({x0, y0});
  for (int row = 0; row < rows; ++row) {
    const double y = y0 + gap * row;
    const bool right = row % 2 == 0;
    const double from = right ? x0 : x1;
    const double to = right ? x1 : x0;
    if (loops > 0) {
      // A run with loop-the-loops: a prolate trochoid along the row.
      const double runLength = std::fabs(to - from);
      const double lr = loopRadius;
      const double k = runLength / (loops * 2 * kPi);
      const int n = loops * 360;
      for (int i = 1; i <= n; ++i) {
        const double t = 2 * kPi * loops * i / n;
        const double along = k * t - lr * std::sin(t);
        const double dy = lr * (1 - std::cos(t));
        out.push_back({from + (right ? along : -along), y - dy});
      }
    } else if (waves > 0) {
      // A run that swings up and down `waves` times, level again at both ends.
      const int n = std::max(16, static_cast<int>(std::fabs(to - from) / 3));
      for (int i = 1; i <= n; ++i) {
        const double u = static_cast<double>(i) / n;
        out.push_back({from + (to - from) * u, y + amplitude * std::sin(2 * kPi * waves * u)});
      }
    } else {
      Line(out, {to, y});
    }
    if (row + 1 < rows) {
      // Half circle to the next row, bulging out past the run's end.
      const double sgn = gap > 0 ? 1 : -1;
      const double cy = y + gap / 2;
      if (right) Arc(out, to, cy, r, sgn * -kPi / 2, sgn * kPi / 2);
      else Arc(out, to, cy, r, sgn * -kPi / 2, sgn * -1.5 * kPi);
    }
  }
  return out;
}

Poly Transpose(Poly p) {
  for (Pt& q : p) std::swap(q.x, q.y);
  return p;
}

// Up and down across the field, x from x0 to x1.
Poly Zigzag(double x0, double x1, double y0, double y1, int teeth) {
  Poly out;
  const int corners = teeth * 2;
  for (int i = 0; i <= corners; ++i) {
    Pt p{x0 + (x1 - x0) * i / corners, i % 2 == 0 ? y0 : y1};
    if (out.empty()) out.push_back(p); else Line(out, p);
  }
  return out;
}

// Waypoints about every `step` px of the polyline, always keeping its last point.
Poly Waypoints(const Poly& dense, double step) {
  Poly out;
  if (dense.empty()) return out;
  out.push_back(dense.front());
  double run = 0;
  for (size_t i = 1; i < dense.size(); ++i) {
    run += std::hypot(dense[i].x - dense[i - 1].x, dense[i].y - dense[i - 1].y);
    if (run >= step) {
      out.push_back(dense[i]);
      run = 0;
    }
  }
  if (run > step * 0.3) out.push_back(dense.back());
  else out.back() = dense.back();
  return out;
}

std::vector<Segment> CatmullRom(const Poly& w) {
  std::vector<Segment> segs;
  const int n = static_cast<int>(w.size());
  for (int i = 0; i + 1 < n; ++i) {
    const Pt& p0 = w[std::max(0, i - 1)];
    const Pt& p1 = w[i];
    const Pt& p2 = w[i + 1];
    const Pt& p3 = w[std::min(n - 1, i + 2)];
    Segment s;
    s.start = p1;
    s.end = p2;
    s.c1 = {p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
    s.c2 = {p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
    segs.push_back(s);
  }
  return segs;
}

Pt Eval(const Segment& s, float t) {
  const float u = 1.0f - t;
  const float a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
  return {a * static_cast<float>(s.start.x) + b * static_cast<float>(s.c1.x) +
              c * static_cast<float>(s.c2.x) + d * static_cast<float>(s.end.x),
          a * static_cast<float>(s.start.y) + b * static_cast<float>(s.c1.y) +
              c * static_cast<float>(s.c2.y) + d * static_cast<float>(s.end.y)};
}

// Traces one piece of a path onto the end of `dense`, joined to what is there by a straight
// run. False for a shape name nobody knows.
bool TracePiece(const std::vector<std::string>& p, Poly& dense, bool& ok) {
  const std::string& shape = p[0];
  Poly piece;
  if (shape == "spiral") {
    piece = Spiral(NumberAt(p, 1, ok), NumberAt(p, 2, ok), NumberAt(p, 3, ok), NumberAt(p, 4, ok), NumberAt(p, 5, ok),
                   NumberAt(p, 6, ok), NumberAt(p, 7, ok), p.size() > 8 && p[8] == "ccw" ? false : true);
  } else if (shape == "snake") {
    piece = Snake(NumberAt(p, 1, ok), NumberAt(p, 2, ok), NumberAt(p, 3, ok), NumberAt(p, 4, ok),
                  static_cast<int>(NumberAt(p, 5, ok)), 0, 0);
  } else if (shape == "vsnake") {
    // Columns instead of rows: traced as a snake in swapped axes.
    piece = Transpose(Snake(NumberAt(p, 3, ok), NumberAt(p, 4, ok), NumberAt(p, 1, ok), NumberAt(p, 2, ok),
                            static_cast<int>(NumberAt(p, 5, ok)), 0, 0));
  } else if (shape == "loops") {
    piece = Snake(NumberAt(p, 1, ok), NumberAt(p, 2, ok), NumberAt(p, 3, ok), NumberAt(p, 4, ok),
                  static_cast<int>(NumberAt(p, 5, ok)), NumberAt(p, 7, ok), static_cast<int>(NumberAt(p, 6, ok)));
  } else if (shape == "wave") {
    // wave x0 x1 y0 y1 rows waves amplitude
    piece = Snake(NumberAt(p, 1, ok), NumberAt(p, 2, ok), NumberAt(p, 3, ok), NumberAt(p, 4, ok),
                  static_cast<int>(NumberAt(p, 5, ok)), 0, 0, static_cast<int>(NumberAt(p, 6, ok)), NumberAt(p, 7, ok));
  } else if (shape == "zigzag") {
    piece = Zigzag(NumberAt(p, 1, ok), NumberAt(p, 2, ok), NumberAt(p, 3, ok), NumberAt(p, 4, ok),
                   static_cast<int>(NumberAt(p, 5, ok)));
  } else if (shape == "points") {
    for (size_t i = 1; i + 1 < p.size(); i += 2) {
      Pt q{NumberAt(p, i, ok), NumberAt(p, i + 1, ok)};
      if (piece.empty()) piece.push_back(q); else Line(piece, q);
    }
    if (p.size() % 2 == 0) ok = false;
  } else {
    return TraceCurveShape(p, dense, ok);
  }
  for (const Pt& q : piece) {
    if (dense.empty()) dense.push_back(q);
    else if (&q == &piece.front()) Line(dense, q);
    else dense.push_back(q);
  }
  return true;
}

}  // namespace

bool BuildPath(const LevelRow& row, std::vector<Segment>& segments, std::string& error) {
  segments.clear();
  std::vector<std::string> p = row.path;
  bool flipX = false, reverse = false;
  while (!p.empty() && (p.back() == "flipx" || p.back() == "reverse")) {
    (p.back() == "flipx" ? flipX : reverse) = true;
    p.pop_back();
  }
  if (p.empty()) {
    error = "no path";
    return false;
  }
  bool ok = true;
  const std::string& shape = p[0];
  Poly dense;
  if (shape == "seg") {
    // Explicit cubics: seg x0 y0 x1 y1 c1x c1y c2x c2y [seg ...]
    for (size_t i = 0; i < p.size(); i += 9) {
      if (p[i] != "seg") ok = false;
      Segment s{{NumberAt(p, i + 1, ok), NumberAt(p, i + 2, ok)}, {NumberAt(p, i + 3, ok), NumberAt(p, i + 4, ok)},
                {NumberAt(p, i + 5, ok), NumberAt(p, i + 6, ok)}, {NumberAt(p, i + 7, ok), NumberAt(p, i + 8, ok)}};
      segments.push_back(s);
    }
  } else {
    // Pieces joined by "+", each a shape with its numbers.
    for (size_t first = 0; first < p.size();) {
      size_t last = first;
      while (last < p.size() && p[last] != "+") ++last;
      const std::vector<std::string> piece(p.begin() + static_cast<long>(first), p.begin() + static_cast<long>(last));
      if (piece.empty()) {
        error = "an empty path piece";
        return false;
      }
      if (!TracePiece(piece, dense, ok)) {
        error = "unknown path shape '" + piece[0] + "'";
        return false;
      }
      first = last + 1;
    }
  }
  if (!ok) {
    error = "bad parameters for path shape '" + shape + "'";
    return false;
  }
  const bool traced = segments.empty();
  if (traced) {
    if (reverse) std::reverse(dense.begin(), dense.end());
    if (flipX) for (Pt& q : dense) q.x = 800 - q.x;
    // A path whose end leaves the big bird no room beside the cage, or puts it over the
    // chain, is cut back until it has, by at most a third of its length.
    const double most = PolyLength(dense) / 3;
    for (double cut = 0;; cut += kEndCut) {
      segments = CatmullRom(Waypoints(dense, kWaypointStep));
      LiftBelowBar(segments);
      if (CageScale(SamplePoints(segments)) != 0) break;
      if (cut > most || dense.size() <= 2) {
        error = "the big bird beside the cage has no room clear of the path";
        return false;
      }
      CutEnd(dense, kEndCut);
    }
  } else if (flipX || reverse) {
    for (Segment& s : segments) {
      if (reverse) {
        std::swap(s.start, s.end);
        std::swap(s.c1, s.c2);
      }
      if (flipX) for (Pt* q : {&s.start, &s.end, &s.c1, &s.c2}) q->x = 800 - q->x;
    }
  }
  if (segments.empty()) {
    error = "path shape '" + shape + "' gives no segment";
    return false;
  }
  // Explicit cubics (a variant level's paths) come down together, so that they keep their
  // places to each other.
  if (!traced) LiftBelowBar(segments);
  return true;
}

std::vector<Pt> SamplePoints(const std::vector<Segment>& segments) {
  std::vector<Pt> out;
  Pt last{-100, -100};
  for (const Segment& s : segments) {
    const double span = std::hypot(s.end.x - s.start.x, s.end.y - s.start.y) +
                        std::hypot(s.c1.x - s.start.x, s.c1.y - s.start.y) +
                        std::hypot(s.c2.x - s.end.x, s.c2.y - s.end.y);
    const int steps = std::max(200, static_cast<int>(span * 20));
    for (int i = 0; i <= steps; ++i) {
      const Pt q = Eval(s, static_cast<float>(i) / steps);
      if (std::hypot(q.x - last.x, q.y - last.y) >= 1.0) {
        out.push_back(q);
        last = q;
      }
    }
  }
  return out;
}

}  // namespace levels
