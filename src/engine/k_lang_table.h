// The language table: 300 numbered text slots read once from "source/lang/lang.lng"; every
// text the player reads is looked up by its number. One shared instance, counted by users.
//
// File form: 8-bit text, lines separated by any run of CR and LF. Only lines beginning with
// "id" carry a text: "id=12 name=Some text"; "&" in a text stands for a line break. A number
// met on several lines gets their texts joined in file order.
#pragma once

#include <cstddef>
#include <vector>

constexpr int K_LANG_SLOTS = 300;
constexpr size_t K_LANG_SLOT_SIZE = 1024;  // a text of at most 1023 bytes and its NUL

class K_LangTable {
 public:
  // The shared table: the first call creates it from the file at `path`, later calls return
  // the same table whatever they pass. Each call counts one user.
  static K_LangTable* GetInstance(const char* path);
  // Drops one user; the last one deletes the table.
  static void Release();

  // A table of its own, read from the file at `path` (empty when it cannot be read).
  explicit K_LangTable(const char* path);

  // The text of slot id; "" outside 0..299.
  const char* GetText(int id) const;

 private:
  void ParseLine(const char* line);
  void Append(int id, const char* text);

  std::vector<char> slots_;
};

// Copies one line of [source, end) - up to CR, LF or the end, at most K_LANG_SLOT_SIZE - 1
// bytes (the rest of a longer line is dropped) - into destination as a NUL-terminated text
// and returns the start of the next non-empty line; null when source is already at the end.
const char* ReadTextLine(const char* source, const char* end, char* destination);

// Replaces each "&" by a line feed, stopping at the end of the text or after 1025 characters.
void ConvertAmpersands(char* text);
