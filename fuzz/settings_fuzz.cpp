// The settings record on any bytes (read as the game reads the file: what is missing stays
// zero): flags 0 or 1, volumes 0..100, no last user that is not a valid name, and a record
// that reads back as written.
#include <cmath>
#include <cstring>

#include "engine/k_player_name.h"
#include "engine/k_settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t bytes[K_Settings::kFileSize] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  K_Settings s;
  s.FromBytes(bytes);
  FUZZ_PROMISE(s.windowed <= 1 && s.ownCursor <= 1);
  FUZZ_PROMISE(s.musicVolume >= 0.0f && s.musicVolume <= 100.0f);
  FUZZ_PROMISE(s.soundVolume >= 0.0f && s.soundVolume <= 100.0f);
  FUZZ_PROMISE(std::memchr(s.lastUser, '\0', sizeof s.lastUser) != nullptr);
  FUZZ_PROMISE(!s.HasLastUser() || IsValidPlayerName(s.lastUser));

  fuzz::PromiseStableRoundTrip(s);
  return 0;
}
