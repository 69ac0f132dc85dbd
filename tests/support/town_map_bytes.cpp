/*
 * Serialises records as a 16-byte header, up to eight magic characters padded with zeros, then 96
 * bytes per record.
 */
#include "support/town_map_bytes.h"

#include <cstdint>
#include <cstring>

std::string TownMapBytes(const std::vector<TownRecordFields>& records, const std::string& magic) {
  std::string out = magic.substr(0, 8);
  out.resize(16, '\0');
  for (const TownRecordFields& r : records)
    for (double v : {r.id, r.parent, r.texture, r.group, r.columns, r.rows, r.width, r.height,
                     r.firstFrame, r.frameCount, r.x, r.y}) {
      uint64_t bits;
      std::memcpy(&bits, &v, sizeof bits);
      // Lowest byte first whatever the host: 1.0 ends in F0 3F.
      for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    }
  return out;
}
