// Lays out and writes every level file: the path's records, the trail of road patches that
// shows the path (the game never draws a path itself), covers over tunnels, rocks over blocked
// cells, scenery around the path, and the cage at the path's end.
#include "levels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "levels/field_fit.h"
#include "tiles_catalogue.h"

namespace levels {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTrailStep = 32.0;      // px of path between road patches
constexpr double kTunnelHalf = 34.0;     // px of path hidden on each side of a cover's centre
constexpr int kCell = 20;

// Small deterministic generator: the same table gives the same bytes on every machine.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) { Next(); }
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int Int(int a, int b) { return a + static_cast<int>(Next() % static_cast<uint32_t>(b - a + 1)); }
  double Real(double a, double b) { return a + (b - a) * (Next() % 100000) / 100000.0; }

 private:
  uint32_t s_;
};

struct Deco {
  int texture, tile;
  double rotation, sx, sy, x, y;  // rotation in degrees; x, y the top-left corner
  int layer;
};

struct Cell {
  int column, row, value;
};

// The game turns a decoration about its top-left corner: place it so that the tile's centre
// lands on (cx, cy).
Deco Centred(int texture, int tile, double cx, double cy, double degrees, double sx, double sy,
             int layer) {
  const double a = degrees * kPi / 180;
  return {texture, tile, degrees, sx, sy,
          cx - 50 * sx * std::cos(a) + 50 * sy * std::sin(a),
          cy - 50 * sx * std::sin(a) - 50 * sy * std::cos(a), layer};
}

int RowTile(int sheet, int firstTile, Rng& rng) {
  const tiles::TileRow* row = tiles::FindTileRow(sheet, firstTile);
  const int count = row != nullptr ? row->count : 1;
  return firstTile + rng.Int(0, count - 1);
}

const tiles::BackgroundInfo& Scene(int background) {
  for (const auto& b : tiles::kBackgrounds)
    if (b.texture == background) return b;
  return tiles::kBackgrounds[0];
}

double Tangent(const std::vector<Pt>& pts, size_t i) {
  const size_t a = i >= 3 ? i - 3 : 0;
  const size_t b = std::min(pts.size() - 1, i + 3);
  return std::atan2(pts[b].y - pts[a].y, pts[b].x - pts[a].x) * 180 / kPi;
}

double NearestPath(const std::vector<std::vector<Pt>>& paths, double x, double y) {
  double best = 1e9;
  for (const auto& pts : paths)
    for (size_t i = 0; i < pts.size(); i += 2) best = std::min(best, std::hypot(pts[i].x - x, pts[i].y - y));
  return best;
}

void LayTrail(const std::vector<Pt>& pts, int pathRow, Rng& rng, std::vector<Deco>& behind) {
  if (pts.size() < 2) return;
  // Burrow where the birds come out.
  behind.push_back(Centred(tiles::kPathEndSheet, 90 + rng.Int(0, 4), pts[0].x, pts[0].y, 0,
                           0.7, 0.7, 0));
  const size_t step = static_cast<size_t>(kTrailStep);
  // One patch every step, and the last on the path's end so that the road reaches the cage.
  for (size_t i = 0;; i += step) {
    const size_t at = std::min(i, pts.size() - 1);
    behind.push_back(Centred(10, RowTile(10, pathRow, rng), pts[at].x, pts[at].y,
                             Tangent(pts, at), 0.62, 0.85, 0));
    if (at == pts.size() - 1) break;
  }
  // Tufts and pebbles along the sides, alternating.
  int side = 1;
  for (size_t i = 45; i + 20 < pts.size(); i += 75 + rng.Int(0, 40)) {
    const double a = Tangent(pts, i) * kPi / 180;
    const double off = 30.0 * side;
    const int first = rng.Int(0, 1) == 0 ? 60 : 65;
    behind.push_back(Centred(10, RowTile(10, first, rng), pts[i].x - std::sin(a) * off,
                             pts[i].y + std::cos(a) * off, rng.Real(-30, 30), 0.45, 0.45, 0));
    side = -side;
  }
}

// Hidden stretches: cells under a stretch of path go hidden and a cover is laid over them.
// A stretch is only used where no other part of the path runs through its cells.
void LayTunnels(const LevelRow& row, const std::vector<Pt>& pts, const tiles::BackgroundInfo& scene,
                Rng& rng, std::vector<Deco>& front, std::vector<Cell>& cells) {
  const int n = static_cast<int>(pts.size());
  for (int k = 0; k < row.tunnels; ++k) {
    const double f = 0.22 + 0.62 * (k + 0.5) / row.tunnels;
    for (int tryShift = 0; tryShift < 40; ++tryShift) {
      const int centre = static_cast<int>(f * n) + (tryShift % 2 == 0 ? 1 : -1) * (tryShift / 2) * 15;
      const int lo = centre - static_cast<int>(kTunnelHalf), hi = centre + static_cast<int>(kTunnelHalf);
      if (lo < n / 5 || hi > n - n / 10) continue;
      std::vector<Cell> mine;
      for (int i = lo; i <= hi; ++i) {
        Cell c{static_cast<int>(pts[i].x) / kCell, static_cast<int>(pts[i].y) / kCell, 3};
        bool dup = false;
        for (const Cell& m : mine) dup = dup || (m.column == c.column && m.row == c.row);
        if (!dup) mine.push_back(c);
      }
      // No other part of the path may cross these cells (or the birds there would vanish).
      bool clash = false;
      for (int i = 0; i < n && !clash; ++i) {
        if (i >= lo - 40 && i <= hi + 40) continue;
        const int cx = static_cast<int>(pts[i].x) / kCell, cy = static_cast<int>(pts[i].y) / kCell;
        for (const Cell& m : mine) clash = clash || (std::abs(m.column - cx) <= 1 && std::abs(m.row - cy) <= 1);
      }
      for (const Cell& m : mine)
        for (const Cell& c : cells) clash = clash || (std::abs(m.column - c.column) <= 2 && std::abs(m.row - c.row) <= 2);
      if (clash) continue;
      cells.insert(cells.end(), mine.begin(), mine.end());
      front.push_back(Centred(13, RowTile(13, scene.coverRow, rng), pts[centre].x, pts[centre].y,
                              Tangent(pts, static_cast<size_t>(centre)), 1.3, 1.3, 1));
      break;
    }
  }
}

bool FarFromAll(const std::vector<Pt>& taken, double x, double y, double d) {
  for (const Pt& p : taken)
    if (std::hypot(p.x - x, p.y - y) < d) return false;
  return true;
}

// True when some path point lies straight above (x, y): a rock there shields that stretch
// from the launcher's shots, which is what makes it an obstacle.
bool ShieldsPath(const std::vector<std::vector<Pt>>& paths, double x, double y) {
  for (const auto& pts : paths)
    for (const Pt& p : pts)
      if (std::fabs(p.x - x) < 15 && p.y < y - 60 && p.y > y - 160) return true;
  return false;
}

// Rocks on 2x2 blocked cells in rows 4..24, off the path; first where they shield a stretch
// of it from below, then anywhere.
void LayBlocks(const LevelRow& row, const std::vector<std::vector<Pt>>& paths,
               const tiles::BackgroundInfo& scene, Rng& rng, std::vector<Deco>& behind,
               std::vector<Cell>& cells, std::vector<Pt>& taken) {
  for (int k = 0, tries = 0; k < row.blocks && tries < 8000; ++tries) {
    const int column = rng.Int(3, 37);  // left cell of the pair, in 20-px cells (x 60..760)
    const int cellRow = rng.Int(4, 23);
    const double cx = (column + 1) * kCell, cy = (cellRow + 1) * kCell;
    if (NearestPath(paths, cx, cy) < 62 || !FarFromAll(taken, cx, cy, 90)) continue;
    if (tries < 5000 && !ShieldsPath(paths, cx, cy)) continue;
    for (int dc = 0; dc < 2; ++dc)
      for (int dr = 0; dr < 2; ++dr) cells.push_back({column + dc, cellRow + dr, 2});
    // A shot bounces off something solid: a puddle scene still gets mossy rocks.
    const int rocks = scene.rockRow == 90 ? 10 : scene.rockRow;
    behind.push_back(Centred(12, RowTile(12, rocks, rng), cx, cy, rng.Real(-25, 25), 0.62, 0.62, 0));
    taken.push_back({cx, cy});
    ++k;
  }
}

void LayScenery(const LevelRow& row, const std::vector<std::vector<Pt>>& paths,
                const tiles::BackgroundInfo& scene, Rng& rng, std::vector<Deco>& behind,
                std::vector<Pt>& taken) {
  for (int k = 0, tries = 0; k < row.scenery && tries < 6000; ++tries) {
    const double x = rng.Real(30, 770), y = rng.Real(30, 470);
    if (NearestPath(paths, x, y) < 58 || !FarFromAll(taken, x, y, 55)) continue;
    int sheet = 11, first = scene.bushRow;
    switch (rng.Int(0, 5)) {
      case 0: first = 10; break;                  // flowers
      case 1: first = 90; break;                  // small trees
      case 2: sheet = 12; first = scene.rockRow; break;
      default: break;
    }
    const double s = rng.Real(0.45, 0.75);
    behind.insert(behind.begin(), Centred(sheet, RowTile(sheet, first, rng), x, y,
                                          rng.Real(-20, 20), s, s, 0));
    taken.push_back({x, y});
    ++k;
  }
}

class LevelWriter {
 public:
  LevelWriter() : bytes_({'K', 'E', 'L', 'P', 'G', 'A', 'M', 'E', 0, 0, 0, 0, 0, 0, 0, 0}) {}
  void Record(int type, std::initializer_list<double> fields) {
    Value(type);
    for (double f : fields) Value(f);
  }
  bool Save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    return static_cast<bool>(out);
  }

 private:
  void Value(double v) {
    uint64_t bits;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<unsigned char>(bits >> (8 * i)));
  }
  std::vector<unsigned char> bytes_;
};

bool BakeOne(const BakeContext& ctx, const LevelRow& row, std::string& error) {
  std::vector<Segment> segs;
  if (!BuildPath(row, segs, error)) return false;
  const tiles::BackgroundInfo& scene = Scene(row.background);
  Rng rng(static_cast<uint32_t>(row.number));

  std::vector<std::vector<Pt>> paths;
  if (row.variant) {
    for (const Segment& s : segs) paths.push_back(SamplePoints({s}));
  } else {
    paths.push_back(SamplePoints(segs));
  }

  std::vector<Deco> behind, front;
  std::vector<Cell> cells;
  std::vector<Pt> taken;
  // A road of the ground's own colour hardly shows: leaf litter on the autumn wood, trodden
  // snow on the hills and sand on the beach give way to pebbles, stepping stones and planks.
  int pathRow = scene.pathRow;
  if (scene.texture == 18) pathRow = 10;
  if (scene.texture == 19) pathRow = 40;
  if (scene.texture == 20) pathRow = 50;
  for (const auto& pts : paths) LayTrail(pts, pathRow, rng, behind);
  if (!row.variant) LayTunnels(row, paths[0], scene, rng, front, cells);
  // The cage and the burrows keep their ground clear of rocks and scenery.
  if (!row.variant && !paths[0].empty()) {
    taken.push_back(paths[0].back());
    taken.push_back({paths[0].back().x, paths[0].back().y + 40});
  }
  for (const auto& pts : paths)
    if (!pts.empty()) taken.push_back(pts.front());
  LayBlocks(row, paths, scene, rng, behind, cells, taken);
  LayScenery(row, paths, scene, rng, behind, taken);

  LevelWriter w;
  w.Record(1, {static_cast<double>(row.background)});
  w.Record(5, {row.speed, 0});
  for (int c : row.colours) w.Record(6, {static_cast<double>(c)});
  w.Record(9, {static_cast<double>(row.goal)});
  if (row.variant) {
    w.Record(10, {0, row.minutes});
  } else {
    w.Record(13, {static_cast<double>(row.bonusEvery), static_cast<double>(row.eggEvery),
                  static_cast<double>(row.eggRun)});
    w.Record(14, {static_cast<double>(row.chainedEvery), static_cast<double>(row.chainedRun),
                  static_cast<double>(row.coinPeriod), static_cast<double>(row.coinEggs),
                  static_cast<double>(row.gemPeriod), static_cast<double>(row.gemEggs)});
    for (int b : row.bonuses) w.Record(12, {static_cast<double>(b)});
  }
  for (const Segment& s : segs)
    w.Record(4, {s.start.x, s.start.y, s.end.x, s.end.y, s.c1.x, s.c1.y, s.c2.x, s.c2.y});
  if (!row.variant && paths[0].size() >= 2) {
    const auto& pts = paths[0];
    const Pt end = pts.back();
    const double side = CageScale(pts);
    w.Record(3, {0, end.x, end.y, side != 0 ? side : 1.0, 1, 0});
  }
  for (const Cell& c : cells)
    w.Record(11, {static_cast<double>(c.column), static_cast<double>(c.row), static_cast<double>(c.value)});
  int id = 0;
  for (const auto* layer : {&behind, &front})
    for (const Deco& d : *layer)
      w.Record(2, {static_cast<double>(d.texture), static_cast<double>(d.tile), d.rotation, d.sx, d.sy,
                   d.x, d.y, static_cast<double>(d.layer), static_cast<double>(++id), 0});
  const std::string path = BakePath(ctx, "maps/level" + std::to_string(row.number) + ".kelplvl");
  if (!w.Save(path)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

bool BakeLevels(const BakeContext& ctx) {
  std::vector<LevelRow> rows;
  std::string error;
  if (!ReadLevelTable(ctx.dataDir + "/levels.txt", rows, error)) {
    std::fprintf(stderr, "levels: %s\n", error.c_str());
    return false;
  }
  // Every faulty level is named at once, so that the level writer mends them in one go.
  bool ok = true;
  for (const LevelRow& row : rows) {
    if (!BakeOne(ctx, row, error)) {
      std::fprintf(stderr, "levels: level %d: %s\n", row.number, error.c_str());
      ok = false;
    }
  }
  return ok;
}

}  // namespace levels
