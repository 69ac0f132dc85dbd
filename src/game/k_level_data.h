// What a level file holds, as read by either game mode's reader: the records' values, checked
// and converted, before a mode puts them into play. Records missing from the file are absent
// here, so a mode keeps its own values for them.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/k_point.h"

enum class K_LevelMode {
  Main,     // one path of joined segments, the cage and the egg schedules
  Variant,  // one path and chain per segment, a time limit
};

// Record types of the level file.
enum K_LevelRecord : int {
  LREC_BACKGROUND = 1,
  LREC_DECORATION = 2,
  LREC_CAGE = 3,
  LREC_SEGMENT = 4,
  LREC_SPEED = 5,
  LREC_COLOUR = 6,
  LREC_GOAL = 9,
  LREC_TIME = 10,
  LREC_CELL = 11,
  LREC_BONUS = 12,
  LREC_SCHEDULE = 13,
  LREC_UPGRADES = 14,
};

// The chain speeds (px/s) and variant time limits (minutes) a level file may set; a record
// outside them is dropped.
constexpr float kMinChainSpeed = 1.0f;
constexpr float kMaxChainSpeed = 1000.0f;
constexpr float kMinTimeLimit = 0.1f;
constexpr float kMaxTimeLimit = 600.0f;

// Fields each record type carries after its type value (both modes step over the same counts).
int LevelRecordFieldCount(int type);

struct K_LevelDecoration {
  int texture = 0;
  int tile = 0;             // cell of the 100x100 sheet: column tile % 10, row tile / 10
  float rotation = 0.0f;    // degrees
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float x = 0.0f;
  float y = 0.0f;
  int layer = 0;            // <= 0 behind the chain, > 0 in front
  int id = 0;
};

struct K_LevelCage {
  float x = 0.0f;
  float y = 0.0f;
  float scaleX = 1.0f;      // its sign is the cage's facing
  float scaleY = 1.0f;
  float rotation = 0.0f;    // degrees
};

struct K_LevelSegment {
  K_Point start;
  K_Point end;
  K_Point control1;
  K_Point control2;
};

struct K_LevelCell {
  int column = 0;  // x / 20
  int row = 0;     // y / 20
  int value = 0;   // 0 open, 2 blocked, 3 hidden
};

// Type 13: how often bonuses and egg runs come.
struct K_LevelSchedule {
  int bonusEveryN = 0;   // destroyed birds per bonus; 0 none
  int eggEveryN = 0;     // spawned birds per egg run; 0 none
  int eggRunLength = 0;
  // Any egg setting above 0 opens the egg lesson.
  bool EnablesEggLesson() const { return eggEveryN > 0 || eggRunLength > 0; }
};

// Type 14: chained birds and the egg upgrades.
struct K_LevelUpgrades {
  int chainedEveryN = 0;
  int chainedRunLength = 0;
  float coinEggPeriod = 0.0f;  // whole seconds
  int coinEggsPerPeriod = 0;
  float gemEggPeriod = 0.0f;   // whole seconds
  int gemEggsPerPeriod = 0;
};

struct K_LevelData {
  int background = -1;  // texture id of the last usable type-1 record; -1 none
  std::vector<K_LevelDecoration> decorations;
  std::optional<K_LevelCage> cage;
  std::vector<K_LevelSegment> segments;
  std::optional<float> chainSpeed;
  std::vector<int> colours;  // 1..8 in file order
  std::optional<int> goal;
  std::optional<float> timeLimit;  // minutes
  std::vector<K_LevelCell> cells;
  std::vector<int> bonusKinds;  // 0..6 in file order; the last one is the level's own
  std::optional<K_LevelSchedule> schedule;
  std::optional<K_LevelUpgrades> upgrades;
  int droppedRecords = 0;  // records read but refused (bad values)
};

// Parses a whole level file held in memory. False when it is shorter than its 16-byte header
// or does not start with the magic; then `out` is left as it was.
bool ParseLevel(const unsigned char* data, std::size_t size, K_LevelMode mode, K_LevelData& out);
// Reads and parses source/maps/level<N>.kelplvl or any other path. False when the file does not
// open, cannot be read whole, or its header is wrong.
bool ReadLevelData(const char* path, K_LevelMode mode, K_LevelData& out);
