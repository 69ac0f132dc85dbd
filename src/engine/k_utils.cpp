#include "engine/k_utils.h"

#include <unistd.h>

#include <cmath>
#include <cstring>

bool StrEqual(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  return std::strcmp(a, b) == 0;
}

float PointDistance(float x1, float y1, float x2, float y2) {
  float dx = x2 - x1;
  float dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

std::string GetWorkingDirectory() {
  char buffer[1025];
  if (getcwd(buffer, sizeof buffer) == nullptr) return std::string();
  std::string dir(buffer);
  // "/" alone is the root; anything longer loses a closing separator.
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (dir == "/") return std::string();  // paths are built as dir + "/" + ...
  return dir;
}
