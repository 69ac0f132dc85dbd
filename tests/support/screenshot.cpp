/*
 * Copies the screen into memory, then encodes it row by row with libpng, dropping alpha. The
 * pixels are read before the file is opened, so a failed read leaves an existing file as it was.
 */
#include "support/screenshot.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

bool SaveScreenshot(HGE* hge, const std::string& path) {
  constexpr int kWidth = 800;
  constexpr int kHeight = 600;
  std::vector<DWORD> pixels(size_t(kWidth) * kHeight);
  if (!hge->Gfx_ReadScreen(pixels.data(), kWidth, kHeight)) return false;
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here, so a failure in the png calls below ends in this
  // branch, which closes the file and returns false.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(size_t(kWidth) * 3);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const DWORD c = pixels[size_t(y) * kWidth + size_t(x)];
      row[size_t(x) * 3 + 0] = png_byte(GETR(c));
      row[size_t(x) * 3 + 1] = png_byte(GETG(c));
      row[size_t(x) * 3 + 2] = png_byte(GETB(c));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes the last buffered bytes, so a full disk may show up only here.
  return std::fclose(file) == 0;
}
