// Player names become file names (Save/<name>.usr, .sav): only a valid name is ever used.
#pragma once

#include <cstddef>

constexpr size_t kPlayerNameField = 16;  // the fixed name fields hold at most 15 bytes

// 1 to 15 bytes; no control byte, no '/', '\\' or any character the name entry refuses
// (" * : < > ? |); not "." or "..".
bool IsValidPlayerName(const char* name);

// Copies a fixed name field of `size` bytes into `out` (kPlayerNameField bytes), reading no
// further than the field and always ending with NUL.
void CopyNameField(char* out, const void* field, size_t size);
