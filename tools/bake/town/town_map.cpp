// The town map: data/town.txt lists every object of the town picture in drawing order, and
// the baker writes source/maps/nw.kelptwn from it after checking what the game relies on:
// every upgrade group has objects and a root first, children share their root's group, the
// town hall comes after the 28th root, and overlapping pictures are drawn back to front.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "town/town_bake.h"
#include "town_sheets.h"

namespace town_bake {

namespace {

constexpr int kGroups = 36;
constexpr int kMaxId = 199;
constexpr int kHallAfterRoots = 28;
constexpr int kFirstSheet = 23;
// The hall's picture on screen: 330-px cells drawn at half size from (364.5, 342).
constexpr double kHallX = 364.5, kHallY = 342, kHallSize = 165;
// Cells keep a transparent margin around their art; only the inner area counts as overlap.
constexpr double kInset = 0.12;

bool LookUp(TownRow& row, std::string& error) {
  for (const town_sheets::UpgradeCell& u : town_sheets::kUpgrades) {
    if (u.sheet != row.sheet || u.frame != row.first) continue;
    if (u.upgrade != row.group) {
      error = "the building on sheet " + std::to_string(u.sheet) + " frame " +
              std::to_string(u.frame) + " belongs to upgrade " + std::to_string(u.upgrade);
      return false;
    }
    row.columns = u.columns;
    row.rows = u.rows;
    row.w = u.w;
    row.h = u.h;
    row.count = 1;
    return true;
  }
  // Animations on sheet 50 sit on two grids whose frame numbers overlap: each is named by
  // its run's first frame and plays the whole run.
  for (const town_sheets::PieceRun& p : town_sheets::kPieces) {
    const bool animated = p.sheet == 50;
    if (p.sheet != row.sheet) continue;
    if (animated ? row.first != p.first : row.first < p.first || row.first >= p.first + p.count)
      continue;
    row.columns = p.columns;
    row.rows = p.rows;
    row.w = p.w;
    row.h = p.h;
    row.count = animated ? p.count : 1;
    return true;
  }
  error = "sheet " + std::to_string(row.sheet) + " has no picture at frame " +
          std::to_string(row.first);
  return false;
}

struct Box {
  double x0, y0, x1, y1;
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Box InnerBox(double x, double y, double w, double h) {
  return {x + w * kInset, y + h * kInset, x + w * (1 - kInset), y + h};
}

// What is drawn, in order, with its absolute box: objects and the hall (row index -1).
struct Drawn {
  int row;
  Box box;
  double bottom;
  bool ground;
  int root;
};

bool CheckDrawingOrder(const TownTable& table, std::string& error) {
  std::map<int, size_t> byId;
  std::vector<double> ax(table.rows.size()), ay(table.rows.size());
  std::vector<int> rootOf(table.rows.size());
  for (size_t i = 0; i < table.rows.size(); ++i) {
    const TownRow& r = table.rows[i];
    ax[i] = r.x;
    ay[i] = r.y;
    rootOf[i] = static_cast<int>(i);
    if (r.parent >= 0) {
      const size_t p = byId.at(r.parent);
      ax[i] += ax[p];
      ay[i] += ay[p];
      rootOf[i] = rootOf[p];
    }
    byId[r.id] = i;
  }
  // The game draws root by root, each root's children right after it.
  std::vector<Drawn> order;
  int roots = 0;
  for (size_t i = 0; i < table.rows.size(); ++i) {
    if (table.rows[i].parent >= 0) continue;
    for (size_t j = i; j < table.rows.size(); ++j) {
      if (rootOf[j] != static_cast<int>(i)) continue;
      const TownRow& r = table.rows[j];
      // What hangs on a building (smoke, a flag) is as near as the building; what stands
      // around a piece of ground has its own place.
      const TownRow& root = table.rows[i];
      const double bottom = root.ground || j == i ? ay[j] + r.h : ay[i] + root.h;
      order.push_back({static_cast<int>(j), InnerBox(ax[j], ay[j], r.w, r.h), bottom,
                       r.ground, rootOf[j]});
    }
    if (++roots == kHallAfterRoots)
      order.push_back({-1, InnerBox(kHallX, kHallY, kHallSize, kHallSize), kHallY + kHallSize,
                       false, -1});
  }
  auto name = [&](const Drawn& d) {
    return d.row < 0 ? std::string("the town hall")
                     : "line " + std::to_string(table.rows[static_cast<size_t>(d.row)].line);
  };
  for (size_t a = 0; a < order.size(); ++a)
    for (size_t b = a + 1; b < order.size(); ++b) {
      const Drawn& back = order[a];
      const Drawn& front = order[b];
      if (back.ground || (back.root == front.root && back.root >= 0)) continue;
      if (front.ground && front.row >= 0) {
        if (back.box.Overlaps(front.box)) {
          error = name(front) + " lies on the ground but is drawn over " + name(back);
          return false;
        }
        continue;
      }
      if (back.box.Overlaps(front.box) && back.bottom > front.bottom) {
        error = name(front) + " stands behind " + name(back) + " but is drawn over it";
        return false;
      }
    }
  return true;
}

bool CheckRules(const TownTable& table, std::string& error) {
  std::vector<int> groupRoots(kGroups, 0), groupFirst(kGroups, -1);
  std::map<int, const TownRow*> byId;
  int roots = 0;
  for (const TownRow& r : table.rows) {
    const std::string at = "line " + std::to_string(r.line) + ": ";
    if (byId.count(r.id)) {
      error = at + "id " + std::to_string(r.id) + " is taken";
      return false;
    }
    if (r.parent >= 0) {
      auto p = byId.find(r.parent);
      if (p == byId.end()) {
        error = at + "the parent must come earlier in the table";
        return false;
      }
      const TownRow* root = p->second;
      while (root->parent >= 0) root = byId.at(root->parent);
      if (root->group != r.group) {
        error = at + "a child belongs to its root's group " + std::to_string(root->group);
        return false;
      }
    } else {
      ++roots;
    }
    if (groupFirst[r.group] < 0) {
      groupFirst[r.group] = r.line;
      if (r.parent >= 0 && r.group > 0) {
        error = at + "the first object of a group is the building itself, a root";
        return false;
      }
    }
    byId[r.id] = &r;
  }
  for (int g = 1; g < kGroups; ++g)
    if (groupFirst[g] < 0) {
      error = "upgrade " + std::to_string(g) + " has no objects";
      return false;
    }
  if (roots < kHallAfterRoots || table.hallAfterRoots != kHallAfterRoots) {
    error = "the \"hall\" line comes after exactly 28 roots";
    return false;
  }
  return CheckDrawingOrder(table, error);
}

void PutDouble(std::string& out, double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

}  // namespace

bool ReadTownTable(const std::string& path, TownTable& table, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  table = TownTable{};
  int roots = 0;
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    const std::string at = "line " + std::to_string(lineNo) + ": ";
    if (first == "hall") {
      table.hallAfterRoots = roots;
      continue;
    }
    TownRow r;
    r.line = lineNo;
    std::string parent, layer;
    r.id = std::atoi(first.c_str());
    if (!(words >> parent >> r.group >> layer >> r.sheet >> r.first >> r.x >> r.y)) {
      error = at + "id parent group layer sheet frame x y what";
      return false;
    }
    std::getline(words >> std::ws, r.what);
    if (r.id < 0 || r.id > kMaxId || first.find_first_not_of("0123456789") != std::string::npos) {
      error = at + "ids are 0..199";
      return false;
    }
    r.parent = parent == "-" ? -1 : std::atoi(parent.c_str());
    if (r.group < 0 || r.group >= kGroups || (layer != "g" && layer != "s")) {
      error = at + "group 0..35, layer g (ground) or s (standing)";
      return false;
    }
    r.ground = layer == "g";
    if (!LookUp(r, error)) {
      error = at + error;
      return false;
    }
    if (r.parent < 0) ++roots;
    table.rows.push_back(r);
  }
  return CheckRules(table, error);
}

std::string TownMapBytes(const TownTable& table) {
  std::string out = "KELPGAME";
  out.append(8, '\0');
  for (const TownRow& r : table.rows) {
    for (double v : {double(r.id), double(r.parent), double(r.sheet - kFirstSheet),
                     double(r.group), double(r.columns), double(r.rows), double(r.w),
                     double(r.h), double(r.first), double(r.count), r.x, r.y})
      PutDouble(out, v);
  }
  return out;
}

bool BakeTownMap(const BakeContext& ctx) {
  TownTable table;
  std::string error;
  if (!ReadTownTable(ctx.dataDir + "/town.txt", table, error)) {
    std::fprintf(stderr, "town: %s\n", error.c_str());
    return false;
  }
  std::ofstream out(BakePath(ctx, "maps/nw.kelptwn"), std::ios::binary);
  const std::string bytes = TownMapBytes(table);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace town_bake
