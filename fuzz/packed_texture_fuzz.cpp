// Texture data on any bytes, as the resource manager loads it: the packed header restored,
// then decoded as a PNG (the packed textures) and as a JPEG (the JPEG ids). Either gives
// nothing or an ARGB image of a size the game can hold; nothing else is ever decoded.
#include <cstring>
#include <vector>

#include "engine/k_packed_texture.h"
#include "fuzz_support.h"
#include "platform/hge_image.h"

namespace {

void CheckImage(SDL_Surface* image) {
  if (image == nullptr) return;
  FUZZ_PROMISE(image->format->format == SDL_PIXELFORMAT_ARGB8888);
  FUZZ_PROMISE(image->w > 0 && image->h > 0);
  FUZZ_PROMISE(uint32_t(image->w) <= kMaxImageSide && uint32_t(image->h) <= kMaxImageSide);
  FUZZ_PROMISE(image->pitch >= image->w * 4);
  SDL_FreeSurface(image);
}

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  const bool unpacked = UnpackTextureData(bytes.data(), bytes.size());
  FUZZ_PROMISE(unpacked == (size > 0 && (data[0] != '1' || size >= K_PACKED_HEADER_SIZE)));
  if (!unpacked) return 0;
  if (data[0] == '1') {
    FUZZ_PROMISE(std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0);
    FUZZ_PROMISE(std::memcmp(bytes.data() + 12, data + 12, size - 12) == 0);
  } else {
    FUZZ_PROMISE(std::memcmp(bytes.data(), data, size) == 0);
  }
  SDL_Surface* png = DecodeImage(bytes.data(), bytes.size(), HGEIMAGE_PNG);
  // Only a PNG decodes as one: an SVG, a BMP or a JPEG handed in as a PNG gives nothing.
  if (png) FUZZ_PROMISE(std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0);
  CheckImage(png);
  SDL_Surface* jpeg = DecodeImage(data, size, HGEIMAGE_JPEG);
  if (jpeg) FUZZ_PROMISE(data[0] == 0xFF && data[1] == 0xD8);
  CheckImage(jpeg);
  return 0;
}
