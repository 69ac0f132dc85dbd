// One player's record, kept raw (212 bytes, little-endian) in Save/<name>.usr.
#pragma once

#include <cstddef>
#include <cstdint>

struct K_UserProfile {
  static constexpr size_t kFileSize = 212;
  static constexpr int kCounters = 9;  // colours 1 to 8, then gems
  static constexpr int kUpgradeCount = 35;

  char name[16] = {};
  int32_t level = 1;  // the next level to play
  int32_t bankedBirds[kCounters] = {};
  int32_t levelBirds[kCounters] = {};
  int32_t levelScore = 0;
  int32_t totalScore = 0;  // also the town's coins
  int32_t upgradesBought = 0;
  int32_t levelCombos = 0;
  float levelPlayTime = 0.0f;
  uint8_t continueSaved = 0;
  uint8_t introSeen = 0;
  uint8_t townTutorialDone = 0;
  uint8_t lessonDone[3] = {};
  uint8_t bonusIntroduced[7] = {};
  float randomLevel = 0.0f;

  // Bounds of every counter, score and the level number: far beyond any play, and far enough
  // under INT_MAX that no booking of one event can overflow.
  static constexpr int32_t kMaxCount = 1000000000;
  static constexpr int32_t kMaxLevel = 1000000;

  K_UserProfile() = default;
  // Back to a fresh player's values; the name stays.
  void Reset();
  // Clears the name field and copies at most 15 bytes of the name in.
  void SetName(const char* newName);
  void CopyFrom(const K_UserProfile& other) { *this = other; }

  // The level's birds go to the bank; the score stays in the total.
  void OnLevelWon();
  // The level's birds and score are dropped (also on restart and fresh level start).
  void OnLevelLost();

  void ToBytes(uint8_t out[kFileSize]) const;
  // Reads every field; values used as counts or indices are clamped (upgradesBought 0..35,
  // level 1..kMaxLevel, counters and scores 0..kMaxCount), floats that are not numbers become 0, and the name is bounded.
  void FromBytes(const uint8_t in[kFileSize]);
};

// value + amount held within 0..K_UserProfile::kMaxCount: how every counter is booked.
int32_t AddCount(int32_t value, int64_t amount);

extern K_UserProfile g_profileRecord;  // the current player's record
extern K_UserProfile* g_profile;       // the record saved or loaded last; none before
