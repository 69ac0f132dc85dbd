/*
 * Keeps one player's progress in memory and converts it to and from the fixed byte layout of the
 * save file. During a level, birds and score gather in the level fields; OnLevelWon or OnLevelLost
 * then settles them and clears them for the next level. ToBytes and FromBytes must use the same
 * offsets, and FromBytes bounds the numbers it reads.
 */
#include "engine/k_user_profile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/k_byte_io.h"
#include "engine/k_player_name.h"

K_UserProfile g_profileRecord;
K_UserProfile* g_profile = nullptr;

namespace {
float NumberOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }
int32_t Count(int32_t value) { return std::clamp(value, 0, K_UserProfile::kMaxCount); }
}  // namespace

// The sum is made in 64 bits before clamping, so it cannot wrap: 999999990 plus 20 gives
// 1000000000, and 5 minus 8 gives 0.
int32_t AddCount(int32_t value, int64_t amount) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{value} + amount, 0, K_UserProfile::kMaxCount));
}

void K_UserProfile::Reset() {
  K_UserProfile fresh;
  std::memcpy(fresh.name, name, sizeof(name));
  *this = fresh;
}

void K_UserProfile::SetName(const char* newName) {
  std::memset(name, 0, sizeof(name));
  // At most 15 bytes are copied over the zeroed field, so the last byte stays the terminator.
  if (newName) std::strncpy(name, newName, sizeof(name) - 1);
}

void K_UserProfile::OnLevelWon() {
  for (int i = 0; i < kCounters; ++i) {
    bankedBirds[i] = AddCount(bankedBirds[i], levelBirds[i]);
    levelBirds[i] = 0;
  }
  levelCombos = 0;
  levelScore = 0;
  levelPlayTime = 0.0f;
}

void K_UserProfile::OnLevelLost() {
  for (int i = 0; i < kCounters; ++i) levelBirds[i] = 0;
  levelCombos = 0;
  // The total already holds the level's score, so a loss takes it out again: 500 with a level
  // score of 120 becomes 380. Clearing levelScore afterwards keeps a second call from subtracting
  // twice.
  totalScore = AddCount(totalScore, -int64_t{levelScore});
  levelScore = 0;
  levelPlayTime = 0.0f;
}

void K_UserProfile::ToBytes(uint8_t out[kFileSize]) const {
  // Bytes that no field covers, such as 104 to 107 and 136 onwards, are written as zero.
  std::memset(out, 0, kFileSize);
  std::memcpy(out, name, sizeof(name));
  out[15] = 0;
  PutI32(out + 16, level);
  for (int i = 0; i < kCounters; ++i) {
    PutI32(out + 20 + 4 * i, bankedBirds[i]);
    PutI32(out + 56 + 4 * i, levelBirds[i]);
  }
  PutI32(out + 92, levelScore);
  PutI32(out + 96, totalScore);
  PutI32(out + 100, upgradesBought);
  PutI32(out + 108, levelCombos);
  PutF32(out + 112, levelPlayTime);
  out[116] = continueSaved;
  out[117] = introSeen;
  out[118] = townTutorialDone;
  std::memcpy(out + 119, lessonDone, sizeof(lessonDone));
  std::memcpy(out + 122, bonusIntroduced, sizeof(bonusIntroduced));
  PutF32(out + 132, randomLevel);
}

void K_UserProfile::FromBytes(const uint8_t in[kFileSize]) {
  CopyNameField(name, in, 16);
  // The lower bound is 1, not 0, since levels count from 1.
  level = std::clamp(GetI32(in + 16), 1, kMaxLevel);
  for (int i = 0; i < kCounters; ++i) {
    bankedBirds[i] = Count(GetI32(in + 20 + 4 * i));
    levelBirds[i] = Count(GetI32(in + 56 + 4 * i));
  }
  levelScore = Count(GetI32(in + 92));
  totalScore = Count(GetI32(in + 96));
  upgradesBought = std::clamp(GetI32(in + 100), 0, kUpgradeCount);
  levelCombos = Count(GetI32(in + 108));
  levelPlayTime = NumberOrZero(GetF32(in + 112));
  continueSaved = in[116];
  introSeen = in[117];
  townTutorialDone = in[118];
  std::memcpy(lessonDone, in + 119, sizeof(lessonDone));
  std::memcpy(bonusIntroduced, in + 122, sizeof(bonusIntroduced));
  randomLevel = NumberOrZero(GetF32(in + 132));
}
