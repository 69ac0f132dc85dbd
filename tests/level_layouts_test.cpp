// Every baked level walks a layout of its own: the cells of the 800x600 field its path covers
// are compared between every two levels of the same mode, as they stand, moved and mirrored,
// and (fitted into one square) stretched. A pair that matches too closely is a repeat.
// And every level is laid out where the player sees it: no bird under the head-up display
// bar, and the big bird beside the cage inside the field and off the chain's path.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/k_big_bird.h"
#include "game/k_level_data.h"
#include "support/level_paths.h"

namespace {

constexpr int kLevels = 122;
// Two paths repeat each other when at least this share of each lies within one cell of the
// other, under the best move or mirror.
constexpr double kSameField = 0.60;
// The same for the shapes fitted into one square, so that stretched and mirrored
// copies count too.
constexpr double kSameShape = 0.70;

bool IsVariant(int n) { return n % 15 == 0; }

// A field of cells, one row in one 64-bit word (at most 64 x 64 cells).
struct Grid {
  int width = 0, height = 0;
  std::vector<uint64_t> rows;
  Grid(int w, int h) : width(w), height(h), rows(static_cast<size_t>(h), 0) {}
  void Set(int x, int y) {
    if (x >= 0 && x < width && y >= 0 && y < height) rows[static_cast<size_t>(y)] |= uint64_t{1} << x;
  }
  bool Get(int x, int y) const { return (rows[static_cast<size_t>(y)] >> x) & 1; }
  int Count() const {
    int n = 0;
    for (uint64_t r : rows) n += static_cast<int>(std::bitset<64>(r).count());
    return n;
  }
};

Grid Dilated(const Grid& g) {
  Grid out(g.width, g.height);
  const uint64_t mask = g.width == 64 ? ~uint64_t{0} : (uint64_t{1} << g.width) - 1;
  for (int y = 0; y < g.height; ++y) {
    uint64_t r = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      if (y + dy < 0 || y + dy >= g.height) continue;
      const uint64_t s = g.rows[static_cast<size_t>(y + dy)];
      r |= s | (s << 1) | (s >> 1);
    }
    out.rows[static_cast<size_t>(y)] = r & mask;
  }
  return out;
}

// Cells of `a` that fall on `b` moved by (dx, dy).
int Overlap(const Grid& a, const Grid& b, int dx, int dy) {
  int n = 0;
  for (int y = 0; y < a.height; ++y) {
    const int by = y - dy;
    if (by < 0 || by >= b.height) continue;
    const uint64_t r = b.rows[static_cast<size_t>(by)];
    const uint64_t moved = dx >= 0 ? r << dx : r >> -dx;
    n += static_cast<int>(std::bitset<64>(a.rows[static_cast<size_t>(y)] & moved).count());
  }
  return n;
}

// A layout: for each of four headings (along, down-right, down, down-left, taken modulo a
// half turn) the cells the path crosses with that heading. Matching headings keep a row snake
// from matching a column snake that crosses the same cells.
struct Layout {
  std::vector<Grid> cells;
  Layout(int w, int h) : cells(4, Grid(w, h)) {}
  int Count() const {
    int n = 0;
    for (const Grid& g : cells) n += g.Count();
    return n;
  }
};

int Heading(float dx, float dy) {
  float a = std::atan2(dy, dx) * 180 / 3.14159265f;
  if (a < 0) a += 180;
  return static_cast<int>((a + 22.5f) / 45) % 4;
}

Layout Trace(const std::vector<std::vector<K_Point>>& runs, int w, int h, float x0, float y0,
             float sx, float sy) {
  Layout l(w, h);
  for (const auto& run : runs)
    for (size_t i = 0; i + 4 < run.size(); i += 2) {
      const float x = (run[i].x - x0) * sx, y = (run[i].y - y0) * sy;
      const int heading = Heading((run[i + 4].x - run[i].x) * sx, (run[i + 4].y - run[i].y) * sy);
      l.cells[static_cast<size_t>(heading)].Set(std::min(w - 1, static_cast<int>(x)),
                                                std::min(h - 1, static_cast<int>(y)));
    }
  return l;
}

// The four ways to mirror a grid (none, left to right, top to bottom, both), with the
// headings mirrored alike.
Layout Symmetry(const Layout& l, int k) {
  const int w = l.cells[0].width, h = l.cells[0].height;
  Layout out(w, h);
  for (int c = 0; c < 4; ++c) {
    const bool oneMirror = ((k & 1) != 0) != ((k & 2) != 0);
    const int to = oneMirror && (c == 1 || c == 3) ? 4 - c : c;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (l.cells[static_cast<size_t>(c)].Get(x, y))
          out.cells[static_cast<size_t>(to)].Set((k & 1) ? w - 1 - x : x, (k & 2) ? h - 1 - y : y);
  }
  return out;
}

// The band of the field a path may use: below the head-up display bar's birds, above the
// launcher's band. The field's layout grid covers it in 23 rows.
constexpr float kFieldTop = 95, kFieldBottom = 480;
constexpr int kFieldRows = 23;

struct Layouts {
  Layout field{40, kFieldRows};  // 20-px columns of the field, rows of its band
  Layout shape{24, 24};  // the path fitted into one square
};

Layouts MakeLayout(const std::vector<std::vector<K_Point>>& runs) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& run : runs)
    for (const K_Point& p : run)
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  const float w = std::max(1.0f, x1 - x0), h = std::max(1.0f, y1 - y0);
  return {Trace(runs, 40, kFieldRows, 0, kFieldTop, 1 / 20.0f, kFieldRows / (kFieldBottom - kFieldTop)),
          Trace(runs, 24, 24, x0, y0, 24 / w, 24 / h)};
}

int Overlap(const Layout& a, const Layout& b, int dx, int dy) {
  int n = 0;
  for (int c = 0; c < 4; ++c) n += Overlap(a.cells[static_cast<size_t>(c)], b.cells[static_cast<size_t>(c)], dx, dy);
  return n;
}

Layout Dilated(const Layout& l) {
  Layout out = l;
  for (Grid& g : out.cells) g = Dilated(g);
  return out;
}

// The share of each layout lying within one cell of the other with the same heading, the
// smaller of the two, under the best mirror and, for the field, moves of up to `reach` cells.
double Likeness(const Layout& a, const Layout& b, int reach) {
  const Layout da = Dilated(a);
  const double na = a.Count();
  double best = 0;
  for (int k = 0; k < 4; ++k) {
    const Layout bk = Symmetry(b, k);
    const Layout dbk = Dilated(bk);
    const double nb = bk.Count();
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx) {
        const double ab = Overlap(a, dbk, dx, dy) / na;
        if (ab <= best) continue;
        const double ba = Overlap(da, bk, dx, dy) / nb;
        best = std::max(best, std::min(ab, ba));
      }
  }
  return best;
}

// One run for a main level, one per path for a variant level.
std::vector<std::vector<K_Point>> Runs(int n) {
  const std::string file = "source/maps/level" + std::to_string(n) + ".kelplvl";
  K_LevelData d;
  EXPECT_TRUE(ReadLevelData(file.c_str(), IsVariant(n) ? K_LevelMode::Variant : K_LevelMode::Main, d)) << file;
  return LevelRuns(d.segments, IsVariant(n));
}

TEST(LevelLayouts, TheMeasureTellsARepeatFromAnotherShape) {
  // A row snake, the same moved by a cell, mirrored, and squeezed into half the width are
  // repeats; a column snake and a ring are not.
  auto snake = [](float x0, float x1, float y0, int rows, bool mirror) {
    std::vector<K_Point> run;
    for (int r = 0; r < rows; ++r)
      for (int i = 0; i <= 100; ++i) {
        const float f = (r % 2 == 0) == mirror ? 1.0f - i / 100.0f : i / 100.0f;
        run.push_back({x0 + (x1 - x0) * f, y0 + 60.0f * r});
      }
    return run;
  };
  std::vector<K_Point> columns, ring;
  for (int c = 0; c < 8; ++c)
    for (int i = 0; i <= 100; ++i) columns.push_back({100 + 80.0f * c, 100 + 3.6f * (c % 2 ? 100 - i : i)});
  for (int i = 0; i < 720; ++i)
    ring.push_back({400 + 300 * std::cos(i * 3.14159f / 360), 290 + 180 * std::sin(i * 3.14159f / 360)});
  const Layouts a = MakeLayout({snake(100, 700, 110, 6, false)});
  const Layouts moved = MakeLayout({snake(125, 725, 130, 6, false)});
  const Layouts mirrored = MakeLayout({snake(100, 700, 110, 6, true)});
  const Layouts squeezed = MakeLayout({snake(250, 550, 110, 6, false)});
  const Layouts other = MakeLayout({columns});
  const Layouts round = MakeLayout({ring});
  EXPECT_GE(Likeness(a.field, moved.field, 6), kSameField);
  EXPECT_GE(Likeness(a.field, mirrored.field, 6), kSameField);
  EXPECT_LT(Likeness(a.field, squeezed.field, 6), kSameField) << "not alike as they stand";
  EXPECT_GE(Likeness(a.shape, squeezed.shape, 0), kSameShape);
  EXPECT_LT(Likeness(a.shape, other.shape, 0), kSameShape);
  EXPECT_LT(Likeness(a.field, other.field, 6), kSameField);
  EXPECT_LT(Likeness(a.shape, round.shape, 0), kSameShape);
}

TEST(LevelLayouts, NoTwoLevelsOfAModeWalkTheSamePath) {
  std::vector<Layouts> layouts;
  for (int n = 1; n <= kLevels; ++n) layouts.push_back(MakeLayout(Runs(n)));
  int repeats = 0;
  for (int a = 1; a <= kLevels; ++a)
    for (int b = a + 1; b <= kLevels; ++b) {
      if (IsVariant(a) != IsVariant(b)) continue;
      const Layouts& la = layouts[static_cast<size_t>(a - 1)];
      const Layouts& lb = layouts[static_cast<size_t>(b - 1)];
      const double field = Likeness(la.field, lb.field, 3);
      const double shape = Likeness(la.shape, lb.shape, 0);
      if (field >= kSameField || shape >= kSameShape) {
        ++repeats;
        ADD_FAILURE() << "levels " << a << " and " << b << " walk alike: field " << field
                      << ", shape " << shape;
      }
    }
  EXPECT_EQ(repeats, 0);
}

TEST(LevelLayouts, TheVariantPathsOfALevelDifferInShape) {
  for (int n = 15; n <= kLevels; n += 15) {
    const auto runs = Runs(n);
    for (size_t a = 0; a < runs.size(); ++a)
      for (size_t b = a + 1; b < runs.size(); ++b) {
        const double shape = Likeness(MakeLayout({runs[a]}).shape, MakeLayout({runs[b]}).shape, 0);
        EXPECT_LT(shape, kSameShape) << "level " << n << ": paths " << a << " and " << b;
      }
  }
}

// The bar is 70 px tall and a chain bird is drawn 25 px above its path point.
TEST(LevelLayouts, NoBirdWalksUnderTheHeadUpDisplayBar) {
  constexpr float kBarHeight = 70, kBirdHalfHeight = 25;
  for (int n = 1; n <= kLevels; ++n) {
    const auto runs = Runs(n);
    float top = 600;
    for (const auto& run : runs)
      for (const K_Point& p : run) top = std::min(top, p.y);
    EXPECT_GE(top, kBarHeight + kBirdHalfHeight - 0.5f) << "level " << n;
  }
}

// A main level's cage, read from its baked file.
K_LevelCage CageOf(int n) {
  const std::string file = "source/maps/level" + std::to_string(n) + ".kelplvl";
  K_LevelData d;
  EXPECT_TRUE(ReadLevelData(file.c_str(), K_LevelMode::Main, d)) << file;
  EXPECT_TRUE(d.cage.has_value()) << file;
  return d.cage.value_or(K_LevelCage{});
}

// Where the main mode places the big bird: 230 px beside the cage, on the side its horizontal
// scale points to, 40 px up.
K_Point BigBirdSpot(const K_LevelCage& cage) {
  return {cage.scaleX > 0 ? cage.x + 230 : cage.x - 230, cage.y - 40};
}

// Placed as the main mode places it, the big bird's frame lies inside the 800 px of the field.
TEST(LevelLayouts, TheBigBirdStandsInsideTheField) {
  for (int n = 1; n <= kLevels; ++n) {
    if (IsVariant(n)) continue;
    const K_LevelCage cage = CageOf(n);
    const K_Point spot = BigBirdSpot(cage);
    K_BigBird bird;
    bird.Place(spot.x, spot.y, cage.scaleX, 0, 0, 1);
    const K_Object& frame = bird.Sprite();
    const float a = frame.GetX(), b = frame.GetX() + frame.GetScaledWidth();
    EXPECT_GE(std::min(a, b), 0.0f) << "level " << n << ": cage at " << cage.x;
    EXPECT_LE(std::max(a, b), 800.0f) << "level " << n << ": cage at " << cage.x;
  }
}

}  // namespace

// Wherever it stands, at rest, leaning out or trembling, the big bird covers no point of the
// main path but the last stretch where the chain walks into the cage beside it.
TEST(LevelLayouts, TheBigBirdCoversNoChainOnItsWay) {
  constexpr float kWalkIn = 60, kTremble = 2;
  for (int n = 1; n <= kLevels; ++n) {
    if (IsVariant(n)) continue;
    const K_LevelCage cage = CageOf(n);
    const K_Point spot = BigBirdSpot(cage);
    K_BigBird bird;
    bird.Reset(cage.scaleX);
    float left = 800, right = 0, top = 600, bottom = 0;
    // At rest, then leant out: calm after a level load it leans out at once.
    for (int pose = 0; pose < 2; ++pose) {
      bird.Place(spot.x, spot.y, cage.scaleX, 0, 0, 1);
      const K_Object& f = bird.Sprite();
      const float a = f.GetX(), b = f.GetX() + f.GetScaledWidth();
      left = std::min({left, a, b});
      right = std::max({right, a, b});
      top = std::min(top, f.GetY() - kTremble);
      bottom = std::max(bottom, f.GetY() + f.GetScaledHeight() + kTremble);
      bird.Update(0.5f, false);
    }
    ASSERT_NEAR(right - left, 150 * 0.85f + 50, 0.5f) << "level " << n << ": the bird leant out";
    const std::vector<K_Point> run = Runs(n)[0];
    float walked = 0;
    for (size_t i = run.size() - 1; i-- > 0;) {
      walked += std::hypot(run[i + 1].x - run[i].x, run[i + 1].y - run[i].y);
      if (walked <= kWalkIn) continue;
      const K_Point& p = run[i];
      if (p.x > left && p.x < right && p.y > top && p.y < bottom) {
        ADD_FAILURE() << "level " << n << ": the big bird covers the path at (" << p.x << ", "
                      << p.y << "), " << walked << " px before the cage";
        break;
      }
    }
  }
}
