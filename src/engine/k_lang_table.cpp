/*
 * Turns a language file into fixed-size text slots and shares one such table among counted users.
 * The constructor loads the file through K_MemoryReader, cuts it up with ReadTextLine, turns
 * ampersands into line feeds and hands each line to ParseLine, which finds the slot number and the
 * text for Append. GetInstance and Release change the shared pointer and its count under one
 * mutex, so each GetInstance needs one matching Release.
 */
#include "engine/k_lang_table.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "engine/k_logger.h"
#include "engine/k_memory_reader.h"

namespace {

std::mutex g_langMutex;
K_LangTable* g_langTable = nullptr;
int g_langUsers = 0;

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

const char* SkipBlanksAndEquals(const char* p) {
  while (*p == ' ' || *p == '=') ++p;
  return p;
}

}  // namespace

const char* ReadTextLine(const char* source, const char* end, char* destination) {
  if (source == nullptr || source >= end) return nullptr;
  size_t n = 0;
  const char* p = source;
  while (p < end && !IsLineBreak(*p)) {
    // Bytes past 1023 are dropped but p still moves on, so the tail of a long line is not taken
    // for the next line.
    if (n < K_LANG_SLOT_SIZE - 1) destination[n++] = *p;
    ++p;
  }
  destination[n] = '\0';
  while (p < end && IsLineBreak(*p)) ++p;
  return p;
}

void ConvertAmpersands(char* text) {
  for (size_t i = 0; i < 1025 && text[i] != '\0'; ++i)
    if (text[i] == '&') text[i] = '\n';
}

K_LangTable* K_LangTable::GetInstance(const char* path) {
  std::lock_guard<std::mutex> lock(g_langMutex);
  // The file is read inside the lock, so a second caller waits and gets a filled table.
  if (g_langTable == nullptr) g_langTable = new K_LangTable(path);
  ++g_langUsers;
  return g_langTable;
}

void K_LangTable::Release() {
  std::lock_guard<std::mutex> lock(g_langMutex);
  // A surplus call is ignored, which keeps the count from going negative.
  if (g_langUsers <= 0) return;
  if (--g_langUsers == 0) {
    delete g_langTable;
    g_langTable = nullptr;
  }
}

K_LangTable::K_LangTable(const char* path) : slots_(K_LANG_SLOTS * K_LANG_SLOT_SIZE, '\0') {
  if (path == nullptr || *path == '\0') return;
  K_MemoryReader reader(path);
  const uint8_t* data = reader.GetData();
  if (data == nullptr) {
    GetLogger()->Write((std::string("Missing language table ") + path).c_str());
    return;
  }
  const char* p = reinterpret_cast<const char*>(data);
  const char* end = p + reader.GetSize();
  char line[K_LANG_SLOT_SIZE];
  while ((p = ReadTextLine(p, end, line)) != nullptr) {
    ConvertAmpersands(line);
    ParseLine(line);
  }
}

void K_LangTable::ParseLine(const char* line) {
  // "id=12 name=Some text" gives the number 12 from after the "=", and "Some text" from after the
  // first blank once "name" and "=" are skipped.
  if (line[0] != 'i' || line[1] != 'd') return;
  const char* equals = std::strchr(line, '=');
  const char* blank = std::strchr(line, ' ');
  if (equals == nullptr || blank == nullptr) return;

  // The number: after the first "=" and any blanks and "=" that follow; unreadable is 0.
  errno = 0;
  long number = std::strtol(SkipBlanksAndEquals(equals + 1), nullptr, 10);
  // Append indexes without a check of its own, so this test keeps it inside slots_; 299 is the
  // last number accepted.
  if (errno == ERANGE || number < 0 || number >= K_LANG_SLOTS) return;

  // The text: after the first blank, further blanks, the word "name", blanks and "=".
  const char* text = blank;
  while (*text == ' ') ++text;
  if (std::strncmp(text, "name", 4) == 0) text += 4;
  text = SkipBlanksAndEquals(text);
  Append(static_cast<int>(number), text);
}

void K_LangTable::Append(int id, const char* text) {
  char* slot = &slots_[static_cast<size_t>(id) * K_LANG_SLOT_SIZE];
  size_t used = std::strlen(slot);
  // One byte is held back for the NUL: with 1000 bytes used, 23 more fit and the rest is cut.
  size_t room = K_LANG_SLOT_SIZE - 1 - used;
  size_t n = std::strlen(text);
  if (n > room) n = room;
  std::memcpy(slot + used, text, n);
  slot[used + n] = '\0';
}

// The pointer leads into slots_ and is valid only while the table lives.
const char* K_LangTable::GetText(int id) const {
  if (id < 0 || id >= K_LANG_SLOTS) return "";
  return &slots_[static_cast<size_t>(id) * K_LANG_SLOT_SIZE];
}
