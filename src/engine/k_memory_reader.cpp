/*
 * Loads a file in one go and then serves reads from memory, moving a position that never exceeds
 * the size.
 */
#include "engine/k_memory_reader.h"

#include <cstring>
#include <exception>

#include "engine/k_file.h"

K_MemoryReader::K_MemoryReader(const char* path) {
  K_File file(path, K_FILE_READ);
  if (!file.IsOpen()) return;
  size_ = static_cast<size_t>(file.GetSize());
  try {
    data_.resize(size_);
  } catch (const std::exception&) {
    return;  // too large to hold: no data, the size stays
  }
  if (file.Read(data_.data(), 1, size_) == size_) {
    hasData_ = true;
  } else {
    data_.clear();
    data_.shrink_to_fit();
  }
}

bool K_MemoryReader::Read(void* destination, size_t n) {
  // Comparing with the bytes left avoids the overflow that position_ + n could have for a huge n.
  // At position 16 of 20, 8 bytes are refused and 4 still succeed.
  if (!hasData_ || n > size_ - position_) return false;
  if (n > 0) std::memcpy(destination, data_.data() + position_, n);
  position_ += n;
  return true;
}

double DecodeDouble(const uint8_t* bytes) {
  uint64_t bits = 0;
  // Byte 0 becomes the lowest bits whatever the host's byte order.
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(bytes[i]) << (8 * i);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

double K_MemoryReader::ReadDouble() {
  if (!hasData_ || size_ - position_ < 8) return 0.0;
  const double value = DecodeDouble(data_.data() + position_);
  position_ += 8;
  return value;
}
