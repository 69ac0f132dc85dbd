// Builds small level files for tests: the 16-byte header, then records of 8-byte doubles.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

class LevelFixture {
 public:
  // A file that starts with `magic` (8 bytes, padded with zeros) and an unused 8-byte word.
  explicit LevelFixture(const std::string& magic = "KELPGAME");

  LevelFixture& Record(double type, std::initializer_list<double> fields = {});
  LevelFixture& Value(double v);
  // Raw bytes behind the last value, e.g. a short tail.
  LevelFixture& Bytes(std::initializer_list<unsigned char> bytes);

  const std::vector<unsigned char>& Data() const { return data_; }
  // Writes the file and returns its path.
  std::string Write(const std::string& path) const;

 private:
  std::vector<unsigned char> data_;
};
