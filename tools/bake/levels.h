// The level baker: reads the designers' level table (data/levels.txt) and writes
// source/maps/level<N>.kelplvl for every row, with the path, its visible trail, tunnels,
// obstacles, scenery and the cage.
#pragma once

#include <string>
#include <vector>

#include "bake.h"

namespace levels {

struct Pt {
  double x = 0, y = 0;
};

struct Segment {  // one cubic: start, end, first control, second control
  Pt start, end, c1, c2;
};

// One row of the level table.
struct LevelRow {
  int number = 0;
  bool variant = false;
  int background = 14;
  double speed = 50;
  int goal = 30;
  double minutes = 0;          // variant time limit
  std::vector<int> colours;
  std::vector<int> bonuses;    // in file order; the last names the level's new bonus
  int bonusEvery = 0, eggEvery = 0, eggRun = 0;
  int chainedEvery = 0, chainedRun = 0;
  int coinPeriod = 0, coinEggs = 0, gemPeriod = 0, gemEggs = 0;
  int tunnels = 0;             // hidden stretches under front covers
  int blocks = 0;              // rock obstacles over blocked cells
  int scenery = 0;             // free decorations around the path
  std::vector<std::string> path;  // shape name and its parameters
};

// Parses the table; rows in any order, each number once. Errors name the line.
bool ReadLevelTable(const std::string& file, std::vector<LevelRow>& rows, std::string& error);

// The path of a row as joined cubic segments (main mode) or one segment per chain (variant).
bool BuildPath(const LevelRow& row, std::vector<Segment>& segments, std::string& error);

// Points about one pixel apart along the segments, sampled like the game does (the first from
// (-100, -100), each later one from the last point), at a coarser parameter step.
std::vector<Pt> SamplePoints(const std::vector<Segment>& segments);

// Writes every level of the table; false (and a message) on a bad table.
bool BakeLevels(const BakeContext& ctx);

}  // namespace levels
