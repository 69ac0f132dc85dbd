// The contact sheet: reads every baked texture back (packed PNG, PNG or JPEG) and lays them out
// as thumbnails on one PNG, each with its id, file, size and its cutting grid.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "art_textures.h"

namespace art {

namespace {

// Lets unique_ptr release cairo surfaces on each return path. unique_ptr skips the deleter for a
// null pointer, so an empty Surface can stand for "could not decode".
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Reads in binary mode so that no byte is translated. A file that can't be opened gives an empty
// string, which Decode then turns down by its length.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Read cursor over bytes owned by the caller; the string must outlive the cairo call that reads
// through it.
struct PngSource {
  const std::string* bytes;
  size_t pos;
};

// Cairo expects exactly `length` bytes for each call, so a request that runs past the end is an
// error, not a short read.
cairo_status_t ReadPngBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* src = static_cast<PngSource*>(closure);
  if (src->pos + length > src->bytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::copy_n(src->bytes->data() + src->pos, length, data);
  src->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

Surface DecodeJpeg(const std::string& bytes) {
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&cinfo, TRUE);
  // The output format has to be chosen after the header is read and before decompression starts;
  // the output size read below is valid only after the start.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
  Surface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
  unsigned char* data = cairo_image_surface_get_data(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    // The row address is taken before jpeg_read_scanlines, because that call advances
    // output_scanline.
    auto* dst = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(cinfo.output_scanline) *
                                                       stride);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&cinfo, rows, 1);
    for (int x = 0; x < w; ++x)
      dst[x] = 0xff000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  // The pixels were written behind cairo's back, so it must be told before the surface is drawn.
  cairo_surface_mark_dirty(s.get());
  return s;
}

// Picks the decoder from the first byte, not the file extension. Returns null for a missing, too
// short or undecodable PNG file.
Surface Decode(const std::string& path) {
  std::string bytes = ReadAll(path);
  if (bytes.size() < 12) return nullptr;
  if (static_cast<unsigned char>(bytes[0]) == 0xff) return DecodeJpeg(bytes);
  // A packed PNG has its first 12 bytes replaced. They are the same in any PNG: the 8-byte
  // signature and the big-endian length 13 of the IHDR chunk, so they can be put back unseen.
  if (bytes[0] == '1') {
    static const char kSig[12] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n', 0, 0, 0, 13};
    bytes.replace(0, 12, kSig, 12);
  }
  PngSource src{&bytes, 0};
  Surface s(cairo_image_surface_create_from_png_stream(ReadPngBytes, &src));
  // Cairo reports failure through an error surface, not a null pointer, so the status has to be
  // checked.
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return s;
}

// An all-digit filter matches only a whole id: "7" picks id 7, not 77 or a path containing 7.
// Other filters match any part of the path. Id 0 means the texture has no id, so "0" picks
// nothing.
bool Selected(const TextureJob& job, const std::vector<std::string>& only) {
  if (only.empty()) return true;
  for (const std::string& o : only) {
    const bool number = o.find_first_not_of("0123456789") == std::string::npos;
    if (number ? (job.id != 0 && o == std::to_string(job.id))
               : job.path.find(o) != std::string::npos)
      return true;
  }
  return false;
}

}  // namespace

// Returns 1 if nothing matches, a texture is unreadable or the sheet can't be written. Unreadable
// textures don't stop the run: the sheet is still written with their tiles marked.
int WriteContactSheet(const std::string& sourceDir, const std::string& outPng,
                      const std::vector<std::string>& only) {
  std::vector<const TextureJob*> jobs;
  for (const TextureJob& job : TextureJobs())
    if (Selected(job, only)) jobs.push_back(&job);
  if (jobs.empty()) {
    std::fprintf(stderr, "no texture matches\n");
    return 1;
  }
  // Fewer textures get bigger thumbnails. Five matches give a 512 px box, 2 columns and (5 + 1) /
  // 2 = 3 rows, so a sheet of 1064x1668.
  const int box = jobs.size() <= 2 ? 1024 : jobs.size() <= 8 ? 512 : 300;
  const int cols = std::min<int>(static_cast<int>(jobs.size()), box >= 512 ? 2 : 8);
  const int rows = (static_cast<int>(jobs.size()) + cols - 1) / cols;
  const int tileW = box + 20, tileH = box + 44;
  Canvas sheet(cols * tileW, rows * tileH);
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
  cairo_paint(cr);
  int failures = 0;
  for (size_t i = 0; i < jobs.size(); ++i) {
    const TextureJob& job = *jobs[i];
    // Each tile keeps 10 px at the left, right and bottom, and 34 px on top for the label.
    const double ox = static_cast<double>(i % cols) * tileW + 10;
    const double oy = static_cast<double>(i / cols) * tileH + 34;
    char label[160];
    // Formatted in one call: a joined temporary string here trips GCC 12's false
    // overlap warning at -O3.
    if (job.id)
      std::snprintf(label, sizeof label, "#%d %s  %dx%d", job.id, job.path.c_str(), job.width, job.height);
    else
      std::snprintf(label, sizeof label, "%s  %dx%d", job.path.c_str(), job.width, job.height);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, box >= 512 ? 20 : 13);
    cairo_set_source_rgb(cr, 1, 1, 0.8);
    cairo_move_to(cr, ox, oy - 10);
    cairo_show_text(cr, label);
    Surface img = Decode(sourceDir + "/" + job.path);
    if (!img) {
      ++failures;
      cairo_set_source_rgb(cr, 1, 0.2, 0.2);
      cairo_move_to(cr, ox, oy + 30);
      cairo_show_text(cr, "MISSING OR UNREADABLE");
      continue;
    }
    const int w = cairo_image_surface_get_width(img.get());
    const int h = cairo_image_surface_get_height(img.get());
    // Fits the longer side to the box and also enlarges: a 100x50 picture in a 300 px box gets
    // scale 3 and covers 300x150. Its last checker row is then cut to 6 px.
    const double scale = std::min(static_cast<double>(box) / w, static_cast<double>(box) / h);
    // A checkerboard behind shows the transparent parts.
    for (int cy = 0; cy * 16 < h * scale; ++cy)
      for (int cx = 0; cx * 16 < w * scale; ++cx) {
        const double v = ((cx + cy) % 2) ? 0.55 : 0.7;
        cairo_set_source_rgb(cr, v, v, v);
        cairo_rectangle(cr, ox + cx * 16, oy + cy * 16, std::min(16.0, w * scale - cx * 16),
                        std::min(16.0, h * scale - cy * 16));
        cairo_fill(cr);
      }
    // The scale applies to the picture alone; the grid below is placed in sheet pixels, so its
    // lines stay 1 px wide at any scale.
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, img.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    if (job.cellW > 0) {
      cairo_set_source_rgba(cr, 1, 0.1, 0.4, 0.55);
      cairo_set_line_width(cr, 1);
      for (int x = 0; x <= w; x += job.cellW) {
        cairo_move_to(cr, ox + x * scale + 0.5, oy);
        cairo_line_to(cr, ox + x * scale + 0.5, oy + h * scale);
      }
      for (int y = 0; y <= h; y += job.cellH) {
        cairo_move_to(cr, ox, oy + y * scale + 0.5);
        cairo_line_to(cr, ox + w * scale, oy + y * scale + 0.5);
      }
      // One stroke for the whole grid keeps the half-transparent lines from darkening where they
      // cross.
      cairo_stroke(cr);
    }
  }
  cairo_surface_flush(sheet.surface());
  if (cairo_surface_write_to_png(sheet.surface(), outPng.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "cannot write %s\n", outPng.c_str());
    return 1;
  }
  std::printf("contact sheet: %zu textures, %d unreadable -> %s\n", jobs.size(), failures,
              outPng.c_str());
  return failures ? 1 : 0;
}

}  // namespace art
