/*
 * Grows one byte buffer front to back, the header first and then values in the order the calls are
 * chained. Nothing reaches the disk until Write, so a fixture can be extended and written again.
 */
#include "support/level_fixture.h"

#include <cstdint>
#include <cstring>
#include <fstream>

LevelFixture::LevelFixture(const std::string& magic) : data_(16, 0) {
  std::memcpy(data_.data(), magic.data(), magic.size() < 8 ? magic.size() : 8);
}

LevelFixture& LevelFixture::Value(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  // Lowest byte first whatever the host's byte order: 1.0 is 0x3FF0000000000000, so six zero bytes
  // go in, then F0 and 3F.
  for (int i = 0; i < 8; ++i) data_.push_back(static_cast<unsigned char>(bits >> (8 * i)));
  return *this;
}

LevelFixture& LevelFixture::Record(double type, std::initializer_list<double> fields) {
  Value(type);
  for (double f : fields) Value(f);
  return *this;
}

LevelFixture& LevelFixture::Bytes(std::initializer_list<unsigned char> bytes) {
  data_.insert(data_.end(), bytes.begin(), bytes.end());
  return *this;
}

std::string LevelFixture::Write(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data_.data()), static_cast<std::streamsize>(data_.size()));
  return path;
}
