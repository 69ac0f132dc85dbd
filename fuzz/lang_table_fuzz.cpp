// The language table on any file: every slot a bounded text with its line breaks converted,
// nothing outside the 300 slots.
#include <cstring>

#include "engine/k_lang_table.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  const std::string path = fuzz::WriteInput("lang.lng", data, size);
  K_LangTable table(path.c_str());
  for (int id = 0; id < K_LANG_SLOTS; ++id) {
    const char* text = table.GetText(id);
    FUZZ_PROMISE(text != nullptr);
    const size_t n = strnlen(text, K_LANG_SLOT_SIZE);
    FUZZ_PROMISE(n < K_LANG_SLOT_SIZE);
    FUZZ_PROMISE(std::memchr(text, '&', n) == nullptr);
    FUZZ_PROMISE(std::memchr(text, '\r', n) == nullptr);
  }
  FUZZ_PROMISE(*table.GetText(-1) == '\0' && *table.GetText(K_LANG_SLOTS) == '\0');
  return 0;
}
