// A profile file on any bytes (read as the store reads it: what is missing comes from a fresh
// record): every counter, score and index inside its range, finite times, a bounded name, a
// record that reads back as written, and bookings that stay in range.
#include <cmath>
#include <cstring>

#include "engine/k_user_profile.h"
#include "fuzz_support.h"

namespace {

void CheckRanges(const K_UserProfile& p) {
  FUZZ_PROMISE(p.level >= 1 && p.level <= K_UserProfile::kMaxLevel);
  for (int i = 0; i < K_UserProfile::kCounters; ++i) {
    FUZZ_PROMISE(p.bankedBirds[i] >= 0 && p.bankedBirds[i] <= K_UserProfile::kMaxCount);
    FUZZ_PROMISE(p.levelBirds[i] >= 0 && p.levelBirds[i] <= K_UserProfile::kMaxCount);
  }
  FUZZ_PROMISE(p.levelScore >= 0 && p.levelScore <= K_UserProfile::kMaxCount);
  FUZZ_PROMISE(p.totalScore >= 0 && p.totalScore <= K_UserProfile::kMaxCount);
  FUZZ_PROMISE(p.levelCombos >= 0 && p.levelCombos <= K_UserProfile::kMaxCount);
  FUZZ_PROMISE(p.upgradesBought >= 0 && p.upgradesBought <= K_UserProfile::kUpgradeCount);
  FUZZ_PROMISE(std::isfinite(p.levelPlayTime) && std::isfinite(p.randomLevel));
  FUZZ_PROMISE(std::memchr(p.name, '\0', sizeof p.name) != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t bytes[K_UserProfile::kFileSize];
  K_UserProfile().ToBytes(bytes);
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  K_UserProfile p;
  p.FromBytes(bytes);
  CheckRanges(p);

  fuzz::PromiseStableRoundTrip(p);

  // Booking a level either way keeps every counter in range (and overflows nothing).
  K_UserProfile won = p;
  won.OnLevelWon();
  CheckRanges(won);
  for (int i = 0; i < K_UserProfile::kCounters; ++i) {
    FUZZ_PROMISE(won.levelBirds[i] == 0);
    FUZZ_PROMISE(won.bankedBirds[i] >= p.bankedBirds[i]);
  }
  K_UserProfile lost = p;
  lost.OnLevelLost();
  CheckRanges(lost);
  FUZZ_PROMISE(lost.totalScore <= p.totalScore && lost.levelScore == 0);
  return 0;
}
