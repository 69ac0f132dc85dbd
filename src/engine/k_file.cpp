/*
 * Opens a regular file as a C stream, measures it once and forwards reads and writes to it. Any
 * failure in the constructor leaves the stream null, which IsOpen reports and Read and Write
 * answer with 0.
 */
#include "engine/k_file.h"

#include <sys/stat.h>

namespace {

const char* ModeString(int mode) {
  switch (mode) {
    case K_FILE_READ: return "rb";
    case K_FILE_WRITE: return "wb";
    case K_FILE_APPEND: return "ab";
    case K_FILE_WRITE_UPDATE: return "wb+";
    case K_FILE_READ_UPDATE: return "rb+";
    case K_FILE_APPEND_UPDATE: return "ab+";
    default: return nullptr;
  }
}

}  // namespace

K_File::K_File(const char* path, int mode) {
  const char* m = ModeString(mode);
  if (m == nullptr || path == nullptr) return;
  stream_ = std::fopen(path, m);
  if (stream_ == nullptr) return;
  // A folder opens as a stream on Linux, with a nonsense size; it is not a file.
  struct stat info;
  if (fstat(fileno(stream_), &info) != 0 || !S_ISREG(info.st_mode)) {
    std::fclose(stream_);
    stream_ = nullptr;
    return;
  }
  if (std::fseek(stream_, 0, SEEK_END) == 0) {
    long end = std::ftell(stream_);
    // A failed ftell returns -1, which becomes size 0.
    size_ = end > 0 ? end : 0;
  }
  // Measuring left the position at the end; without this the first read would return nothing.
  std::rewind(stream_);
}

K_File::~K_File() {
  if (stream_ != nullptr) std::fclose(stream_);
}

size_t K_File::Read(void* buffer, size_t elementSize, size_t count) {
  if (stream_ == nullptr || buffer == nullptr) return 0;
  // Counts whole elements, not bytes: 10 bytes left, read as 4-byte elements, give 2.
  return std::fread(buffer, elementSize, count, stream_);
}

size_t K_File::Write(const void* buffer, size_t elementSize, size_t count) {
  if (stream_ == nullptr || buffer == nullptr) return 0;
  return std::fwrite(buffer, elementSize, count, stream_);
}
