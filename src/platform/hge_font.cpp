// hgeFont: reader of the ".fnt" text format and text drawing as one quad per glyph.
#include "platform/hge_font.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hge_file.h"

namespace {

// Stripping '\r' as well lets files with Windows line ends match the header and keys.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Keeps the trailing slash so a file name can be appended directly: "fonts/a.fnt" gives "fonts/",
// and a bare name gives "".
std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// One glyph line after "Char=": the character in quotes or as a hex code, then six numbers.
bool ParseGlyph(const std::string& value, int* chr, int numbers[6]) {
  size_t pos = 0;
  if (value.size() >= 3 && value[0] == '"') {
    *chr = static_cast<unsigned char>(value[1]);
    // The search starts past the quoted character, so in the value for a comma glyph, ",", the
    // comma between the quotes is not taken for the separator.
    pos = value.find(',', 2);
  } else {
    char* end = nullptr;
    long code = std::strtol(value.c_str(), &end, 16);
    // The code indexes the 256-entry glyph tables, so anything outside 0 to 255 is rejected; "41"
    // gives 65.
    if (end == value.c_str() || code < 0 || code > 255) return false;
    *chr = int(code);
    pos = value.find(',');
  }
  for (int i = 0; i < 6; ++i) {
    // Fewer than six numbers reject the glyph; anything after the sixth is ignored.
    if (pos == std::string::npos) return false;
    const char* start = value.c_str() + pos + 1;
    char* end = nullptr;
    long n = std::strtol(start, &end, 10);
    if (end == start) return false;
    numbers[i] = int(n);
    pos = value.find(',', pos + 1);
  }
  return true;
}

}  // namespace

// The engine reference is taken before any early return, so the destructor can release it however
// loading ends. Each failure leaves texture_ at 0, which is what IsLoaded and Render test.
hgeFont::hgeFont(const char* path, bool mipmap) : hge_(hgeCreate(HGE_VERSION)) {
  if (!path) return;
  std::vector<char> bytes;
  if (!ReadRegularFile(path, &bytes)) return;
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::string line;
  if (!std::getline(in, line) || Trim(line) != "[HGEFONT]") return;
  struct Glyph { int chr; int n[6]; };
  // Glyphs are gathered first and become sprites only once the page is loaded, so "Bitmap" may
  // stand before or after the "Char" lines.
  Glyph glyphs[256];
  int count = 0;
  std::string bitmap;
  while (std::getline(in, line)) {
    line = Trim(line);
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = Trim(line.substr(0, eq));
    std::string value = line.substr(eq + 1);
    if (key == "Bitmap") {
      bitmap = Trim(value);
    } else if (key == "Char" && count < 256) {
      Glyph g;
      if (ParseGlyph(value, &g.chr, g.n)) glyphs[count++] = g;
    }
  }
  // A NUL inside the name would cut the path short, at the font's own folder.
  if (bitmap.empty() || bitmap.find('\0') != std::string::npos) return;
  texture_ = hge_->Texture_Load((FolderOf(path) + bitmap).c_str(), 0, mipmap);
  if (!texture_) return;
  for (int i = 0; i < count; ++i) {
    const Glyph& g = glyphs[i];
    // A character listed twice keeps its last entry; the earlier sprite is freed here.
    delete letters_[g.chr];
    letters_[g.chr] = new hgeSprite(texture_, float(g.n[0]), float(g.n[1]), float(g.n[2]),
                                    float(g.n[3]));
    pre_[g.chr] = float(g.n[4]);
    post_[g.chr] = float(g.n[5]);
    if (float(g.n[3]) > height_) height_ = float(g.n[3]);
  }
}

// The texture goes back through hge_, so the engine reference has to be released last.
hgeFont::~hgeFont() {
  for (hgeSprite*& s : letters_) {
    delete s;
    s = nullptr;
  }
  if (texture_) hge_->Texture_Free(texture_);
  hge_->Release();
}

void hgeFont::SetColor(DWORD col) {
  color_ = col;
  for (hgeSprite* s : letters_)
    if (s) s->SetColor(col);
}

void hgeFont::SetZ(float z) {
  z_ = z;
  for (hgeSprite* s : letters_)
    if (s) s->SetZ(z);
}

void hgeFont::SetBlendMode(int blend) {
  blend_ = blend;
  for (hgeSprite* s : letters_)
    if (s) s->SetBlendMode(blend);
}

// Sums unscaled widths and scales once at the end: two glyphs of width 10 with 1 before and 1
// after make 24, or 48 at scale 2. Bytes are read as unsigned so that characters above 127 index
// the upper half of the tables.
float hgeFont::GetStringWidth(const char* text, bool multiline) const {
  if (!text) return 0.0f;
  float widest = 0.0f, line = 0.0f;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p == '\n') {
      if (!multiline) break;
      if (line > widest) widest = line;
      line = 0.0f;
      continue;
    }
    if (hgeSprite* s = letters_[*p]) line += s->GetWidth() + pre_[*p] + post_[*p] + tracking_;
  }
  if (line > widest) widest = line;
  return widest * scale_ * proportion_;
}

void hgeFont::Render(float x, float y, int align, const char* text) {
  if (!text || !texture_) return;
  int lines = 1;
  for (const char* p = text; *p; ++p) lines += *p == '\n';
  float lineStep = height_ * scale_ * spacing_;
  // BOTTOM lifts the whole block above y and MIDDLE lifts it by half, cut to whole pixels: three
  // lines with a step of 20 move up 60 or 30.
  if ((align & HGETEXT_VERTMASK) == HGETEXT_BOTTOM) y -= lineStep * float(lines);
  if ((align & HGETEXT_VERTMASK) == HGETEXT_MIDDLE) y -= float(int(lineStep * float(lines) / 2));
  int horizontal = align & HGETEXT_HORZMASK;

  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (true) {
    // Width of this line for its alignment.
    float fx = x;
    const char* lineStart = reinterpret_cast<const char*>(p);
    // Each line is cut out and measured alone, so right and centre alignment apply per line and
    // not to the widest one.
    std::string lineText(lineStart, std::strcspn(lineStart, "\n"));
    float w = GetStringWidth(lineText.c_str(), false);
    if (horizontal == HGETEXT_RIGHT) fx -= w;
    if (horizontal == HGETEXT_CENTER) fx -= float(int(w / 2));
    for (unsigned char c : lineText) {
      hgeSprite* s = letters_[c];
      if (!s) continue;  // a character the font lacks takes no room
      // The advance adds up to the same sum as GetStringWidth, so right-aligned text ends at x; a
      // change to one must be made in the other.
      fx += pre_[c] * scale_ * proportion_;
      s->RenderEx(fx, y, rot_, scale_ * proportion_, scale_);
      fx += (s->GetWidth() + post_[c] + tracking_) * scale_ * proportion_;
    }
    p += lineText.size();
    // p now stands on a newline or on the final NUL. An empty line draws nothing but still moves y
    // down one step.
    if (*p != '\n') break;
    ++p;
    y += lineStep;
  }
}

void hgeFont::printf(float x, float y, int align, const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  // Longer text is cut to 1023 characters, and vsnprintf still ends it with a NUL.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  Render(x, y, align, buffer);
}
