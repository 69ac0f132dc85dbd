#include "platform/hge_image.h"

#include <SDL_image.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <strings.h>

namespace {

uint32_t BigEndian(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

// The size the header claims: a PNG's IHDR, or the first frame header of a JPEG. False when
// none is found where it must be.
bool HeaderSize(const uint8_t* p, size_t size, hgeImageFormat format, uint32_t* w, uint32_t* h) {
  if (format == HGEIMAGE_PNG) {
    if (size < 24 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
    *w = BigEndian(p + 16, 4);
    *h = BigEndian(p + 20, 4);
    return true;
  }
  if (size < 4 || p[0] != 0xFF || p[1] != 0xD8) return false;
  size_t at = 2;
  while (at + 4 <= size) {
    if (p[at] != 0xFF) return false;
    const uint8_t marker = p[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
      at += 2;
      continue;
    }
    const uint32_t length = BigEndian(p + at + 2, 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC;
    if (frame) {
      if (at + 9 > size) return false;
      *h = BigEndian(p + at + 5, 2);
      *w = BigEndian(p + at + 7, 2);
      return true;
    }
    if (length < 2) return false;
    at += 2 + length;
  }
  return false;
}

}  // namespace

hgeImageFormat ImageFormatOfPath(const char* path) {
  const char* dot = path ? std::strrchr(path, '.') : nullptr;
  if (dot && (strcasecmp(dot, ".jpg") == 0 || strcasecmp(dot, ".jpeg") == 0)) return HGEIMAGE_JPEG;
  return HGEIMAGE_PNG;
}

SDL_Surface* DecodeImage(const void* data, size_t size, hgeImageFormat format) {
  if (!data || size == 0 || size > size_t(INT_MAX)) return nullptr;
  // A header may claim any size; the surface for it would be allocated before the pixel data
  // runs short. No texture of the game comes near this side.
  uint32_t w = 0, h = 0;
  if (!HeaderSize(static_cast<const uint8_t*>(data), size, format, &w, &h)) return nullptr;
  if (w == 0 || h == 0 || w > kMaxImageSide || h > kMaxImageSide) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
  if (!rw) return nullptr;
  SDL_Surface* decoded = format == HGEIMAGE_JPEG ? IMG_LoadJPG_RW(rw) : IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  if (!decoded) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  return argb;
}
