// The font reader on any file beside a folder that holds a glyph page, a sub-folder and a
// file that is no image: it loads or not, and a loaded font measures every text finitely.
#include <cmath>
#include <string>

#include "fuzz_support.h"
#include "platform/hge_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Engine();
  fuzz::MakeNeighbours();
  const std::string path = fuzz::WriteInput("font.fnt", data, size);
  hgeFont font(path.c_str());
  std::string every;
  for (int c = 1; c < 256; ++c) every.push_back(static_cast<char>(c));
  const float width = font.GetStringWidth(every.c_str());
  FUZZ_PROMISE(std::isfinite(width) && std::isfinite(font.GetHeight()));
  if (!font.IsLoaded()) {
    FUZZ_PROMISE(width == 0.0f);
    for (int c = 0; c < 256; ++c) FUZZ_PROMISE(font.GetSprite(static_cast<unsigned char>(c)) == nullptr);
  }
  font.Render(10, 10, HGETEXT_CENTER, every.c_str());  // outside a scene: measured, not drawn
  return 0;
}
