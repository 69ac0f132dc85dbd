// Formula curves and joining pieces of the level table. Angles are degrees, measured on the
// screen (y grows downwards, so a growing angle turns clockwise). Every formula curve is
// scaled so that its whole closed form fits the box cx +- rx, cy +- ry.
//   from x y                          where the path starts (or a straight run to there)
//   line x y                          a straight run to (x, y)
//   arc cx cy rx ry a0 a1             an elliptic arc from angle a0 to a1
//   lissa cx cy rx ry a b phase t0 t1 x = sin(a t + phase), y = sin(b t) for t from t0 to t1:
//                                     a 1:2 figure of eight, 3:2 pretzel, 1:3 triple bend...
//   spiro cx cy rx ry k d t0 t1       a rolling circle inside one k times its size, pen at d
//                                     radii: loops that meet near the middle (clover, star)
//   epi cx cy rx ry k d t0 t1         the circle rolling outside: loops round the rim
//   rose cx cy rx ry k base t0 t1     radius base + (1 - base) cos(k t): petals
//   boxspiral cx cy rx ry rings       a rectangular spiral inwards, corners rounded
//   comb x0 x1 y0 y1 teeth gap        double-backs: down to y1 and back up, a tight gap wide
//   coil x0 y0 x1 y1 loops r          loop-the-loops along a straight line, loops of radius r
//                                     (r below 0 turns them to the other side)
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace levels {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;

// Appends a point, running a straight line to it first when it is far from the last one.
void To(std::vector<Pt>& out, Pt q) {
  if (out.empty()) {
    out.push_back(q);
    return;
  }
  const Pt from = out.back();
  const int n = std::max(1, static_cast<int>(std::hypot(q.x - from.x, q.y - from.y) / 4));
  for (int i = 1; i <= n; ++i)
    out.push_back({from.x + (q.x - from.x) * i / n, from.y + (q.y - from.y) * i / n});
}

// Samples f over [t0, t1] (degrees) finely enough for the waypoint picker.
template <typename F>
void Trace(std::vector<Pt>& out, double t0, double t1, F f) {
  const int n = std::max(64, static_cast<int>(std::fabs(t1 - t0) * 4));
  for (int i = 0; i <= n; ++i) {
    const Pt q = f((t0 + (t1 - t0) * i / n) * kDeg);
    if (i == 0) To(out, q); else out.push_back(q);
  }
}

}  // namespace

double NumberAt(const std::vector<std::string>& p, size_t i, bool& ok) {
  if (i >= p.size()) {
    ok = false;
    return 0;
  }
  char* end = nullptr;
  const double v = std::strtod(p[i].c_str(), &end);
  if (end == p[i].c_str() || *end != '\0') ok = false;
  return v;
}

bool TraceCurveShape(const std::vector<std::string>& p, std::vector<Pt>& out, bool& ok) {
  const std::string& s = p[0];
  auto n = [&](size_t i) { return NumberAt(p, i, ok); };
  if (s == "from" || s == "line") {
    To(out, {n(1), n(2)});
  } else if (s == "arc") {
    const double cx = n(1), cy = n(2), rx = n(3), ry = n(4);
    Trace(out, n(5), n(6), [&](double t) { return Pt{cx + rx * std::cos(t), cy + ry * std::sin(t)}; });
  } else if (s == "lissa") {
    const double cx = n(1), cy = n(2), rx = n(3), ry = n(4), a = n(5), b = n(6), ph = n(7) * kDeg;
    Trace(out, n(8), n(9), [&](double t) {
      return Pt{cx + rx * std::sin(a * t + ph), cy + ry * std::sin(b * t)};
    });
  } else if (s == "spiro" || s == "epi") {
    const double cx = n(1), cy = n(2), rx = n(3), ry = n(4), k = n(5), d = n(6);
    const double big = s == "spiro" ? k - 1 : k + 1;  // the rolling circle's centre
    const double sgn = s == "spiro" ? -1 : 1;
    const double fit = big + std::fabs(d);
    Trace(out, n(7), n(8), [&](double t) {
      return Pt{cx + rx * (big * std::cos(t) - sgn * d * std::cos(big * t)) / fit,
                cy + ry * (big * std::sin(t) - d * std::sin(big * t)) / fit};
    });
  } else if (s == "rose") {
    const double cx = n(1), cy = n(2), rx = n(3), ry = n(4), k = n(5), base = n(6);
    Trace(out, n(7), n(8), [&](double t) {
      const double r = base + (1 - base) * std::cos(k * t);
      return Pt{cx + rx * r * std::cos(t), cy + ry * r * std::sin(t)};
    });
  } else if (s == "boxspiral") {
    const double cx = n(1), cy = n(2), rx = n(3), ry = n(4);
    const int rings = static_cast<int>(n(5));
    if (rings < 1) ok = false;
    // Each ring is four sides; the left side of a ring stops one step short of its start.
    const double dx = rx / (rings + 0.5), dy = ry / (rings + 0.5);
    for (int r = 0; ok && r < rings; ++r) {
      const double l = cx - rx + r * dx, t = cy - ry + r * dy;
      const double rr = cx + rx - r * dx, b = cy + ry - r * dy;
      if (r == 0) To(out, {l, t});
      To(out, {rr, t});
      To(out, {rr, b});
      To(out, {l, b});
      To(out, {l, t + dy});
      To(out, {l + dx, t + dy});
    }
  } else if (s == "comb") {
    const double x0 = n(1), x1 = n(2), y0 = n(3), y1 = n(4), gap = n(6);
    const int teeth = static_cast<int>(n(5));
    if (teeth < 1) ok = false;
    // Each tooth runs from the base y0 to y1, turns in a half circle and runs back.
    const double r = gap / 2, dir = x1 >= x0 ? 1 : -1, down = y1 >= y0 ? 1 : -1;
    for (int i = 0; ok && i < teeth; ++i) {
      const double f = teeth == 1 ? 0 : static_cast<double>(i) / (teeth - 1);
      const double x = x0 + (x1 - x0 - dir * gap) * f;
      const double c = x + dir * r, cy = y1 - down * r;
      To(out, {x, y0});
      To(out, {x, cy});
      Trace(out, 180, 0, [&](double t) { return Pt{c + dir * r * std::cos(t), cy + down * r * std::sin(t)}; });
      To(out, {x + dir * gap, y0});
    }
  } else if (s == "coil") {
    const double x0 = n(1), y0 = n(2), x1 = n(3), y1 = n(4), r = n(6);
    const int loops = static_cast<int>(n(5));
    if (loops < 1) ok = false;
    const double len = std::hypot(x1 - x0, y1 - y0);
    const double ux = (x1 - x0) / len, uy = (y1 - y0) / len;
    const double k = len / (loops * 2 * kPi);
    Trace(out, 0, 360.0 * loops, [&](double t) {
      const double along = k * t - std::fabs(r) * std::sin(t);
      const double side = r * (1 - std::cos(t));
      return Pt{x0 + ux * along + uy * side, y0 + uy * along - ux * side};
    });
  } else {
    return false;
  }
  return true;
}

}  // namespace levels
