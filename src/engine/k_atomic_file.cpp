/*
 * Replaces files through a temporary and sweeps up temporaries left behind. The writer and the
 * sweep share only the suffix: what one appends, the other looks for as the extension.
 */
#include "engine/k_atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kTempSuffix = ".tmp";

// The rename is an entry of the folder: only syncing the folder makes it durable.
void SyncFolderOf(const std::string& path) {
  // A bare name such as "a.dat" has an empty parent path, which open() would reject, so "." stands
  // in for it.
  const fs::path folder = fs::path(path).parent_path();
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const void* data, size_t size) {
  const std::string temp = path + kTempSuffix;
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(data, 1, size, file) == size;
  // The call comes before "&& ok" so that it still runs after a failed write; the other way round,
  // fclose would be skipped and the file left open.
  ok = std::fflush(file) == 0 && ok;
  ok = fsync(fileno(file)) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (ok) SyncFolderOf(path);
  if (!ok) std::remove(temp.c_str());
  return ok;
}

int RemoveStaleTemporaries(const std::string& folder) {
  std::error_code error;
  fs::directory_iterator it(folder, error);
  // A missing or unreadable folder counts as nothing to remove.
  if (error) return 0;
  int removed = 0;
  for (const fs::directory_entry& entry : it) {
    std::error_code ignored;
    if (!entry.is_regular_file(ignored) || entry.path().extension() != kTempSuffix) continue;
    if (fs::remove(entry.path(), ignored)) ++removed;
  }
  return removed;
}
