// A C stream opened in one of the game's six numbered modes, with its size known up front.
#pragma once

#include <cstddef>
#include <cstdio>

// Open modes: 1 "rb", 2 "wb", 3 "ab", 4 "wb+", 5 "rb+", 6 "ab+"; any other opens nothing.
enum K_FileMode {
  K_FILE_READ = 1,
  K_FILE_WRITE = 2,
  K_FILE_APPEND = 3,
  K_FILE_WRITE_UPDATE = 4,
  K_FILE_READ_UPDATE = 5,
  K_FILE_APPEND_UPDATE = 6,
};

class K_File {
 public:
  K_File(const char* path, int mode);
  ~K_File();
  K_File(const K_File&) = delete;
  K_File& operator=(const K_File&) = delete;

  bool IsOpen() const { return stream_ != nullptr; }
  // Size in bytes when the file was opened; 0 when it did not open.
  long GetSize() const { return size_; }
  // The stream's fread/fwrite; 0 when the file is not open.
  size_t Read(void* buffer, size_t elementSize, size_t count);
  size_t Write(const void* buffer, size_t elementSize, size_t count);
  FILE* GetStream() const { return stream_; }

 private:
  FILE* stream_ = nullptr;
  long size_ = 0;
};
