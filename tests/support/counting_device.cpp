/*
 * Stands in for a graphics device by recording requests instead of drawing. A handle has a size
 * from its creation until it is freed, and reads as 0 by 0 afterwards.
 */
#include "support/counting_device.h"

#include <filesystem>

HTEXTURE CountingDevice::LoadTexture(const char* path) {
  loadedPaths.push_back(path);
  // The path is already recorded, so failed loads are listed too.
  if (!std::filesystem::exists(path)) return 0;
  ++texturesMade;
  sizes_[next_] = {256, 256};
  return next_++;
}

HTEXTURE CountingDevice::CreateTexture(const unsigned char* /*rgba*/, int width, int height) {
  ++texturesMade;
  sizes_[next_] = {width, height};
  return next_++;
}

void CountingDevice::FreeTexture(HTEXTURE tex) { sizes_.erase(tex); }

int CountingDevice::TextureWidth(HTEXTURE tex) {
  auto it = sizes_.find(tex);
  return it == sizes_.end() ? 0 : it->second.w;
}

int CountingDevice::TextureHeight(HTEXTURE tex) {
  auto it = sizes_.find(tex);
  return it == sizes_.end() ? 0 : it->second.h;
}

void CountingDevice::DrawQuad(const hgeQuad& quad) {
  ++quads;
  lastQuad = quad;
}
