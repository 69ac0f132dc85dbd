/*
 * One flag gathers the results, so the stream is closed even after a failed write, and the rename
 * needs every step to have succeeded.
 */
#include "engine/k_atomic_file.h"

#include <unistd.h>

#include <cstdio>

bool WriteFileAtomically(const std::string& path, const void* data, size_t size) {
  const std::string temp = path + ".tmp";
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(data, 1, size, file) == size;
  ok = std::fflush(file) == 0 && ok;
  // Syncing before the rename puts the new bytes on disk before the target name refers to them.
  ok = fsync(fileno(file)) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}
