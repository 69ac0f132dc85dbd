/*
 * Builds the surroundings that tests run in: temporary folders, a redirected XDG_DATA_HOME, a
 * headless engine and image files made in memory. The HeadlessEngine fixture holds its
 * TempUserFolder as a member, so the redirect is in place before SetUp starts the engine and is
 * undone only after TearDown has stopped it. The environment is shared by the whole process, so
 * TempUserFolder objects must nest: the last one made has to go first.
 */
#include "support/test_env.h"

#include <jpeglib.h>
#include <png.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

// The process id keeps parallel test runs apart and the counter keeps calls within one run apart:
// tag "user" in process 4242 gives nestwick-user-4242-0, then a name ending in -1 or higher. A
// leftover folder of that name is emptied first. The caller removes the folder.
fs::path MakeTempDir(const std::string& tag) {
  static std::atomic<int> counter{0};
  fs::path dir = fs::temp_directory_path() /
                 ("nestwick-" + tag + "-" + std::to_string(getpid()) + "-" +
                  std::to_string(counter++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TempUserFolder::TempUserFolder() {
  root_ = MakeTempDir("user");
  // The old value is copied because setenv may invalidate the pointer; the flag tells an unset
  // variable from one set to an empty string.
  if (const char* old = std::getenv("XDG_DATA_HOME")) {
    previous_ = old;
    hadPrevious_ = true;
  }
  setenv("XDG_DATA_HOME", root_.c_str(), 1);
}

TempUserFolder::~TempUserFolder() {
  if (hadPrevious_)
    setenv("XDG_DATA_HOME", previous_.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  // The error_code overload reports failure without throwing, as an exception leaving a destructor
  // would end the process.
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {
// Returning false keeps the engine's loop running; each hgeCreate is paired with a Release to keep
// the reference count level.
bool DefaultFrame() {
  HGE* hge = hgeCreate(HGE_VERSION);
  if (hge->Gfx_BeginScene()) {
    hge->Gfx_Clear(0);
    hge->Gfx_EndScene();
  }
  hge->Release();
  return false;
}
}  // namespace

HGE* StartHeadlessEngine(bool sound) {
  // SDL picks its drivers when its subsystems start, so both variables must be set before
  // System_Initiate.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  HGE* hge = hgeCreate(HGE_VERSION);
  hge->System_SetState(HGE_WINDOWED, true);
  hge->System_SetState(HGE_USESOUND, sound);
  hge->System_SetState(HGE_TITLE, "Nestwick test");
  hge->System_SetState(HGE_FRAMEFUNC, &DefaultFrame);
  if (!hge->System_Initiate()) std::abort();
  hge->System_SetFixedDelta(1.0f / 60.0f);
  return hge;
}

void StopHeadlessEngine(HGE* hge) {
  hge->System_Shutdown();
  hge->Release();
}

void HeadlessEngine::SetUp() { hge = StartHeadlessEngine(true); }

void HeadlessEngine::TearDown() {
  if (!hge) return;
  StopHeadlessEngine(hge);
  hge = nullptr;
}

namespace {
void AppendPng(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}
void FlushNothing(png_structp) {}
}  // namespace

std::string MakePng(int width, int height, DWORD argb) {
  return MakePng(width, height, std::vector<DWORD>(size_t(width) * size_t(height), argb));
}

std::string MakePng(int width, int height, const std::vector<DWORD>& argb) {
  if (argb.size() != size_t(width) * size_t(height)) return "";
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here, so a failure while writing gives "".
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return "";
  }
  png_set_write_fn(png, &out, AppendPng, FlushNothing);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(size_t(width) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixels lie row by row: in an image 4 wide, the pixel at x 1, y 2 is argb[9] and fills row
      // bytes 4 to 7.
      const DWORD c = argb[size_t(y) * size_t(width) + size_t(x)];
      row[size_t(x) * 4 + 0] = png_byte(GETR(c));
      row[size_t(x) * 4 + 1] = png_byte(GETG(c));
      row[size_t(x) * 4 + 2] = png_byte(GETB(c));
      row[size_t(x) * 4 + 3] = png_byte(GETA(c));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::string MakeJpeg(int width, int height, DWORD rgb) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  // A null buffer of size 0 makes jpeg_mem_dest allocate its own, which is freed below with free.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = JDIMENSION(width);
  cinfo.image_height = JDIMENSION(height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(size_t(width) * 3);
  for (int x = 0; x < width; ++x) {
    row[size_t(x) * 3 + 0] = JSAMPLE(GETR(rgb));
    row[size_t(x) * 3 + 1] = JSAMPLE(GETG(rgb));
    row[size_t(x) * 3 + 2] = JSAMPLE(GETB(rgb));
  }
  // All lines are alike, so one row serves for each; jpeg_write_scanlines advances next_scanline,
  // which ends the loop.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string out(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return out;
}
