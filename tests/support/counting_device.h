// A graphics adaptor for the particle library that draws nothing and counts: textures made
// and freed, quads drawn, and the last quad. For checks that need no display.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/pyro.h"

class CountingDevice : public PyroParticles::PyroGraphics::IDevice {
 public:
  HTEXTURE LoadTexture(const char* path) override;
  HTEXTURE CreateTexture(const unsigned char* rgba, int width, int height) override;
  void FreeTexture(HTEXTURE tex) override;
  int TextureWidth(HTEXTURE tex) override;
  int TextureHeight(HTEXTURE tex) override;
  void DrawQuad(const hgeQuad& quad) override;
  bool CanDraw() override { return drawing; }

  int LiveTextures() const { return static_cast<int>(sizes_.size()); }

  std::vector<std::string> loadedPaths;  // every path asked for, found or not
  int texturesMade = 0;
  int quads = 0;
  bool drawing = true;  // false: a frame with no scene open
  hgeQuad lastQuad;

 private:
  struct Size {
    int w, h;
  };
  std::map<HTEXTURE, Size> sizes_;
  HTEXTURE next_ = 1;
};
