// Plain baseline JPEGs (level backgrounds, clouds, the level-lost, splash and story pictures),
// written with libjpeg. The canvas is flattened onto black first: JPEGs are opaque.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "art_common.h"

namespace art {

void WriteJpeg(const Canvas& canvas, const std::string& path, int quality) {
  cairo_surface_flush(canvas.surface());
  const int w = canvas.width(), h = canvas.height();
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());

  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* mem = nullptr;
  unsigned long memSize = 0;
  jpeg_mem_dest(&cinfo, &mem, &memSize);
  cinfo.image_width = static_cast<JDIMENSION>(w);
  cinfo.image_height = static_cast<JDIMENSION>(h);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    // Premultiplied colour over black is exactly the stored channel value.
    const auto* src =
        reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(cinfo.next_scanline) * stride);
    for (int x = 0; x < w; ++x) {
      row[x * 3 + 0] = static_cast<unsigned char>((src[x] >> 16) & 0xff);
      row[x * 3 + 1] = static_cast<unsigned char>((src[x] >> 8) & 0xff);
      row[x * 3 + 2] = static_cast<unsigned char>(src[x] & 0xff);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string bytes(reinterpret_cast<const char*>(mem), memSize);
  std::free(mem);
  WriteFile(path, bytes);
}

}  // namespace art
