// Saved games on any bytes: the reader takes every whole record and no piece, each record
// writes back as it was read (the three unused bytes as zeros), and a file the game writes
// from the records reads back to the same records.
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "game/k_save_record.h"

namespace {

std::vector<uint8_t> BytesOf(const std::vector<K_SaveRecord>& records) {
  std::vector<uint8_t> bytes(records.size() * K_SaveRecord::kSize);
  for (size_t i = 0; i < records.size(); ++i) records[i].ToBytes(bytes.data() + i * K_SaveRecord::kSize);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  const std::string path = fuzz::WriteInput("game.sav", data, size);
  std::vector<K_SaveRecord> records;
  const bool read = ReadSaveFile(path.c_str(), records);
  const size_t whole = size / K_SaveRecord::kSize;
  FUZZ_PROMISE(read == (whole > 0));
  FUZZ_PROMISE(records.size() == whole);
  if (!read) return 0;

  std::vector<uint8_t> expected(data, data + whole * K_SaveRecord::kSize);
  for (size_t i = 0; i < whole; ++i) std::memset(expected.data() + i * K_SaveRecord::kSize + 61, 0, 3);
  const std::vector<uint8_t> written = BytesOf(records);
  FUZZ_PROMISE(written == expected);

  for (const K_SaveRecord& r : records) {  // the checks a restore runs first
    IsValidBirdRecord(r);
    IsValidTrailer(r);
  }
  const std::string copy = (fuzz::ScratchFolder() / "copy.sav").string();
  FUZZ_PROMISE(WriteSaveFile(copy, records));
  std::vector<K_SaveRecord> back;
  FUZZ_PROMISE(ReadSaveFile(copy.c_str(), back));
  FUZZ_PROMISE(BytesOf(back) == written);
  return 0;
}
