/*
 * Checks a name byte by byte before it becomes part of a path, and copies fixed-size name fields
 * into zero-filled buffers.
 */
#include "engine/k_player_name.h"

#include <cstring>

bool IsValidPlayerName(const char* name) {
  if (!name) return false;
  const size_t length = std::strlen(name);
  if (length == 0 || length >= kPlayerNameField) return false;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  for (size_t i = 0; i < length; ++i) {
    // Unsigned, so that bytes from 0x80 up pass instead of comparing as negative, below 0x20.
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7F) return false;
    if (std::strchr("\"*/:<>?\\|", c)) return false;
  }
  return true;
}

void CopyNameField(char* out, const void* field, size_t size) {
  std::memset(out, 0, kPlayerNameField);
  const char* in = static_cast<const char*>(field);
  for (size_t i = 0; i < size && i < kPlayerNameField - 1 && in[i]; ++i) out[i] = in[i];
}
