// The main mode's level reader on any bytes.
#include "level_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::CheckLevel(data, size, K_LevelMode::Main);
  return 0;
}
