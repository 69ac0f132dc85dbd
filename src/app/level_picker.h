// The levels past the last one: a bag of the levels 40 to 122 that are not variant levels,
// drawn without repeats until the bag is empty.
#pragma once

#include <vector>

class K_LevelPicker {
 public:
  // Refills the bag when it is empty, then moves one number from it to the current pick.
  void Draw();
  // The current pick, drawing one first when there is none.
  int GetLevel();
  // A replayed level continued from a saved game becomes the current pick, so that restarting
  // it plays the same level again.
  void Keep(int level);
  // True for a number the picker could have drawn.
  static bool IsReplayLevel(int level);

  const std::vector<int>& Bag() const { return bag_; }

 private:
  std::vector<int> bag_;
  int current_ = -1;
};

extern K_LevelPicker g_levelPicker;
