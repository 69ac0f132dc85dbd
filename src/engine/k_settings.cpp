/*
 * Converts the settings to and from their fixed record: flags in bytes 0 and 1, volumes at 4 and
 * 8, the name in bytes 12 to 27.
 */
#include "engine/k_settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/k_byte_io.h"
#include "engine/k_player_name.h"

K_Settings g_settings;

namespace {
float ClampVolume(float value, float fallback) {
  // Tested before the clamp, because comparisons with NaN are false and std::clamp would pass it
  // through.
  if (std::isnan(value)) return fallback;
  return std::clamp(value, 0.0f, 100.0f);
}
}  // namespace

void K_Settings::SetLastUser(const char* name) {
  std::memset(lastUser, 0, sizeof(lastUser));
  if (name) std::strncpy(lastUser, name, sizeof(lastUser) - 1);
}

void K_Settings::ToBytes(uint8_t out[kFileSize]) const {
  std::memset(out, 0, kFileSize);
  out[0] = windowed;
  out[1] = ownCursor;
  PutF32(out + 4, musicVolume);
  PutF32(out + 8, soundVolume);
  std::memcpy(out + 12, lastUser, sizeof(lastUser));
  // Byte 27 is the name field's last (12 + 15), so the stored name ends in a NUL.
  out[27] = 0;
}

void K_Settings::FromBytes(const uint8_t in[kFileSize]) {
  const K_Settings defaults;
  windowed = in[0] != 0;
  ownCursor = in[1] != 0;
  musicVolume = ClampVolume(GetF32(in + 4), defaults.musicVolume);
  soundVolume = ClampVolume(GetF32(in + 8), defaults.soundVolume);
  CopyNameField(lastUser, in + 12, 16);
  if (lastUser[0] && !IsValidPlayerName(lastUser)) std::memset(lastUser, 0, sizeof(lastUser));
}
