// A whole file read into memory and handed out in sequence: bytes, and 8-byte little-endian
// doubles. Every data file of the game is read through it; a read past the end yields
// nothing (or 0.0) and never moves the position, so a short file gives zeros for its
// missing trailing fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Eight bytes as a little-endian IEEE double, the number format of the level and town files.
double DecodeDouble(const uint8_t* bytes);

class K_MemoryReader {
 public:
  explicit K_MemoryReader(const char* path);

  // The file's bytes; null when the file is missing or could not be read whole.
  const uint8_t* GetData() const { return hasData_ ? data_.data() : nullptr; }
  uint8_t* GetData() { return hasData_ ? data_.data() : nullptr; }
  // The file's size, also when it could not be read whole; 0 when it is missing.
  size_t GetSize() const { return size_; }
  size_t GetPosition() const { return position_; }

  // Copies n bytes from the position and advances; false (nothing copied) past the end.
  bool Read(void* destination, size_t n);
  // The next 8 bytes as a little-endian IEEE double; 0.0 past the end.
  double ReadDouble();

 private:
  std::vector<uint8_t> data_;
  bool hasData_ = false;
  size_t size_ = 0;
  size_t position_ = 0;
};
