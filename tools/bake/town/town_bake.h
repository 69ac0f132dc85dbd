// The town's data: the town map (source/maps/nw.kelptwn) from the town table data/town.txt,
// and the upgrade cost table (source/maps/upgrades.txt) from data/upgrades.txt.
#pragma once

#include <string>
#include <vector>

#include "bake.h"

namespace town_bake {

// One object of the town table, with what the sheets say about its picture.
struct TownRow {
  int line = 0;
  int id = 0;
  int parent = -1;
  int group = 0;
  bool ground = false;  // lies flat or stands far back: may be drawn under what comes later
  int sheet = 0;
  int first = 0, count = 1;
  int columns = 1, rows = 1;
  int w = 0, h = 0;
  double x = 0, y = 0;  // a child's relative to its parent
  std::string what;
};

struct TownTable {
  std::vector<TownRow> rows;  // in drawing order
  int hallAfterRoots = -1;    // roots listed before the "hall" line
};

// Reads the town table and checks it against the map's rules; errors name the line.
bool ReadTownTable(const std::string& path, TownTable& table, std::string& error);
// The map file's bytes for the table.
std::string TownMapBytes(const TownTable& table);

// The cost rows, one line of "resource amount" pairs per upgrade.
bool ReadUpgradeTable(const std::string& path, std::vector<std::vector<int>>& rows,
                      std::string& error);

bool BakeTownMap(const BakeContext& ctx);
bool BakeUpgrades(const BakeContext& ctx);

}  // namespace town_bake
