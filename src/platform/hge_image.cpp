#include "platform/hge_image.h"

#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <strings.h>

hgeImageFormat ImageFormatOfPath(const char* path) {
  const char* dot = path ? std::strrchr(path, '.') : nullptr;
  if (dot && (strcasecmp(dot, ".jpg") == 0 || strcasecmp(dot, ".jpeg") == 0)) return HGEIMAGE_JPEG;
  return HGEIMAGE_PNG;
}

SDL_Surface* DecodeImage(const void* data, size_t size, hgeImageFormat format) {
  if (!data || size == 0 || size > size_t(INT_MAX)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
  if (!rw) return nullptr;
  SDL_Surface* decoded = format == HGEIMAGE_JPEG ? IMG_LoadJPG_RW(rw) : IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  if (!decoded) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  return argb;
}
