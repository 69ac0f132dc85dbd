// The settings record kept raw (28 bytes, little-endian) in nest_wick.ini.
#pragma once

#include <cstddef>
#include <cstdint>

struct K_Settings {
  static constexpr size_t kFileSize = 28;

  uint8_t windowed = 0;   // 1 windowed, 0 full screen
  uint8_t ownCursor = 1;  // the game draws its own cursor; the system mouse is hidden
  float musicVolume = 70.0f;  // 0..100
  float soundVolume = 100.0f; // 0..100
  char lastUser[16] = {};     // NUL-padded; empty when none

  K_Settings() = default;
  bool HasLastUser() const { return lastUser[0] != 0; }
  // Clears the field and copies at most 15 bytes of the name in.
  void SetLastUser(const char* name);

  void ToBytes(uint8_t out[kFileSize]) const;
  // Reads every field from the record; the flags become 0 or 1, volumes are clamped to
  // 0..100 (not a number gives the default), and a last user that is no valid player name
  // counts as none.
  void FromBytes(const uint8_t in[kFileSize]);
};

extern K_Settings g_settings;
