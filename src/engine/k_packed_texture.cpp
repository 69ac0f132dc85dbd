#include "engine/k_packed_texture.h"

#include <cstring>

namespace {

// PNG signature followed by the big-endian length (13) of the IHDR chunk.
constexpr uint8_t kPngHead[K_PACKED_HEADER_SIZE] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A,
                                                    0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D};

}  // namespace

bool UnpackTextureData(uint8_t* data, size_t size) {
  if (data == nullptr || size == 0) return false;
  if (data[0] != '1') return true;
  if (size < K_PACKED_HEADER_SIZE) return false;
  std::memcpy(data, kPngHead, K_PACKED_HEADER_SIZE);
  return true;
}
