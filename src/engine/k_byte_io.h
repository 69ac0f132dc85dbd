// Little-endian field writers and readers for the game's raw records.
#pragma once

#include <cstdint>
#include <cstring>

inline void PutU32(uint8_t* at, uint32_t v) {
  // Shifts fix the byte order on any host: 0x01020304 is stored as 04 03 02 01.
  at[0] = uint8_t(v);
  at[1] = uint8_t(v >> 8);
  at[2] = uint8_t(v >> 16);
  at[3] = uint8_t(v >> 24);
}
inline uint32_t GetU32(const uint8_t* at) {
  // Widening before the shift keeps the top byte out of a signed int's sign bit.
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}
inline void PutI32(uint8_t* at, int32_t v) { PutU32(at, uint32_t(v)); }
inline int32_t GetI32(const uint8_t* at) { return int32_t(GetU32(at)); }
inline void PutF32(uint8_t* at, float v) {
  uint32_t bits;
  // memcpy moves the bit pattern unchanged, without a numeric conversion.
  std::memcpy(&bits, &v, 4);
  PutU32(at, bits);
}
inline float GetF32(const uint8_t* at) {
  uint32_t bits = GetU32(at);
  float v;
  std::memcpy(&v, &bits, 4);
  return v;
}
