/*
 * Hands out replay levels from a bag: Draw takes out a random one, GetLevel repeats it until the
 * next Draw or Keep, and Keep removes a resumed level as if it had been drawn.
 */
#include "app/level_picker.h"

#include <cstddef>

#include "engine/k_engine.h"

K_LevelPicker g_levelPicker;

namespace {
constexpr int kFirstReplay = 40;
constexpr int kLastLevel = 122;
}  // namespace

// Multiples of 15 are left out: 45 is refused, 46 passes.
bool K_LevelPicker::IsReplayLevel(int level) {
  return level >= kFirstReplay && level <= kLastLevel && level % 15 != 0;
}

void K_LevelPicker::Draw() {
  if (bag_.empty())
    for (int n = kFirstReplay; n <= kLastLevel; ++n)
      if (n % 15 != 0) bag_.push_back(n);
  int i = g_hge->Random_Int(0, int(bag_.size()) - 1);
  current_ = bag_[size_t(i)];
  bag_.erase(bag_.begin() + i);
}

void K_LevelPicker::Keep(int level) {
  if (!IsReplayLevel(level)) return;
  current_ = level;
  for (size_t i = 0; i < bag_.size(); ++i)
    if (bag_[i] == level) {
      bag_.erase(bag_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
}

int K_LevelPicker::GetLevel() {
  if (current_ < 0) Draw();
  return current_;
}
