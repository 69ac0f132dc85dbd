// The baked fonts, sounds, music and language table: every file is there, decodes, and fits
// the way the game uses it.
#include <gtest/gtest.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/k_lang_table.h"
#include "platform/hge_font.h"
#include "support/test_env.h"

namespace {

// Relative to the working directory, so the tests have to run in the folder that holds the baked
// "source" folder.
const std::filesystem::path kSource = "source";

// ---------------------------------------------------------------------------------------------
// Sounds and music

struct Clip {
  // Stays false unless the whole file was decoded; the other fields may hold a partial result
  // until then.
  bool ok = false;
  int channels = 0;
  long rate = 0;
  std::vector<float> mono;  // channels averaged
  // There is one mono entry per sample frame whatever the number of channels, so 22050 entries at
  // 44100 Hz are 0.5 s. A clip that failed to open has rate 0 and gives 0 instead of a division by
  // zero.
  double Seconds() const { return rate ? double(mono.size()) / double(rate) : 0; }
  double Rms(size_t from, size_t count) const {
    double sum = 0;
    // Cuts the window to what the clip holds. With 100 samples, from = 80 and count = 50 leave 20;
    // a start beyond the end leaves 0, and the result is then 0.
    count = std::min(count, mono.size() - std::min(from, mono.size()));
    for (size_t i = from; i < from + count; ++i) sum += double(mono[i]) * mono[i];
    return count ? std::sqrt(sum / double(count)) : 0;
  }
  float Peak() const {
    float p = 0;
    for (float s : mono) p = std::max(p, std::fabs(s));
    return p;
  }
};

// Reads a whole Ogg Vorbis file into one averaged channel. Failure is reported through ok and not
// by an exception, so the caller must check ok before it trusts the lengths and levels.
Clip Decode(const std::filesystem::path& path) {
  Clip clip;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return clip;
  vorbis_info* info = ov_info(&vf, -1);
  // The info structure belongs to vf, so its values are copied before ov_clear releases it.
  clip.channels = info->channels;
  clip.rate = info->rate;
  int section = 0;
  while (true) {
    float** pcm = nullptr;
    // Returns at most 4096 samples per channel and often fewer, so the loop goes on until it gets
    // 0. The buffers behind pcm are the decoder's own: they are not freed here and hold good until
    // the next read.
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    // A negative count is a gap or a damaged part. The clip is returned with ok still false, and
    // vf is closed on this way out too.
    if (n < 0) {
      ov_clear(&vf);
      return clip;
    }
    if (n == 0) break;
    for (long i = 0; i < n; ++i) {
      float s = 0;
      for (int c = 0; c < clip.channels; ++c) s += pcm[c][i];
      // Dividing by the channel count keeps the average within the range of its inputs: 0.8 and
      // 0.4 give 0.6.
      clip.mono.push_back(s / float(clip.channels));
    }
  }
  ov_clear(&vf);
  clip.ok = true;
  return clip;
}

struct AudioCase {
  const char* file;
  double minSeconds, maxSeconds;
};

// Every effect plays once; its length suits where it plays (a coin caught ten times a second
// must be over quickly, the backward shuffle is retriggered every 0.6 s and must last nearly
// as long, the hover tick is barely there).
const AudioCase kSounds[] = {
    {"Level_LOSE.ogg", 1.5, 2.5},        {"Level_WIN.ogg", 2.0, 3.0},
    {"Level_START.ogg", 0.9, 1.5},       {"Building.ogg", 1.1, 1.9},
    {"coin.ogg", 0.05, 0.15},            {"mouse_click.ogg", 0.03, 0.1},
    {"papirus_close.ogg", 0.3, 0.5},     {"papirus_start.ogg", 0.38, 0.63},
    {"firework.ogg", 0.9, 1.5},          {"firework1.ogg", 0.8, 1.4},
    {"firework2.ogg", 0.9, 1.5},         {"firework3.ogg", 0.75, 1.25},
    {"firework4.ogg", 1.0, 1.6},         {"chains_breaks.ogg", 0.3, 0.6},
    {"Bonus_BOMB.ogg", 0.75, 1.25},      {"Gem.ogg", 0.25, 0.45},
    {"Launch.ogg", 0.12, 0.3},           {"mouse_over.ogg", 0.02, 0.08},
    {"Color_BONUS.ogg", 0.6, 1.0},       {"Birds_WALK.ogg", 1.1, 1.9},
    {"Birds_CHANGE.ogg", 0.1, 0.2},      {"Bird_in_ROW.ogg", 0.1, 0.2},
    {"Birds_WALK_in_cage.ogg", 1.5, 2.5}, {"Pause_BONUS.ogg", 0.6, 1.0},
    {"Pricel_BONUS.ogg", 0.45, 0.75},    {"Revers_BONUS.ogg", 0.6, 1.0},
    {"Yadro_BONUS.ogg", 0.45, 0.75},     {"Particles.ogg", 1.1, 1.9},
    {"Egg_destroy.ogg", 0.18, 0.32},     {"Egg_destroy_bonus.ogg", 0.5, 0.9},
    {"Egg_destroy_coins.ogg", 0.6, 1.0}, {"Combo01.ogg", 0.38, 0.63},
    {"Combo02.ogg", 0.41, 0.69},         {"Combo03.ogg", 0.45, 0.75},
    {"Combo04.ogg", 0.52, 0.88},         {"BUM01.ogg", 0.18, 0.32},
    {"BUM02.ogg", 0.22, 0.38},           {"BUM03.ogg", 0.22, 0.38},
    {"Bird_Photo.ogg", 0.38, 0.63},      {"Birds_Build.ogg", 1.35, 2.25},
    {"Color_bonus_bird.ogg", 0.18, 0.32}, {"Photo.ogg", 0.3, 0.5},
    {"Progress_Bar.ogg", 0.6, 1.0},      {"Match.ogg", 0.22, 0.38},
    {"Birds_Connect.ogg", 0.1, 0.2},     {"Birds_Revers_walk.ogg", 0.5, 0.6},
    {"Bonus_Almaz_Appears.ogg", 0.45, 0.75}, {"Bonus_Egg_Appears.ogg", 0.45, 0.75},
    {"stat_appears_01.ogg", 0.3, 0.5},   {"stat_appears_02.ogg", 0.3, 0.5},
    {"stat_appears_03.ogg", 0.3, 0.5},   {"stat_appears_04.ogg", 0.3, 0.5},
    {"stat_appears_05.ogg", 0.3, 0.5},   {"stat_appears_06.ogg", 0.3, 0.5},
    {"stat_appears_07.ogg", 0.3, 0.5},   {"he.ogg", 0.22, 0.38},
};

TEST(BakedSounds, EveryEffectDecodesWithItsLengthAndIsAudible) {
  // Together with the count of distinct names at the end this fixes the table: an entry lost,
  // added or repeated shows up as a number other than 56.
  ASSERT_EQ(std::size(kSounds), 56u);
  std::set<std::string> names;
  for (const AudioCase& c : kSounds) {
    SCOPED_TRACE(c.file);
    names.insert(c.file);
    Clip clip = Decode(kSource / "sounds" / c.file);
    // Ends the test at the first file that does not decode, since the checks below would measure
    // an empty or partial clip.
    ASSERT_TRUE(clip.ok);
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.rate, 44100);
    EXPECT_GE(clip.Seconds(), c.minSeconds);
    EXPECT_LE(clip.Seconds(), c.maxSeconds);
    EXPECT_GT(clip.Rms(0, clip.mono.size()), 0.01);  // about -40 dBFS
    EXPECT_LT(clip.Peak(), 1.0f);                    // never clipped
  }
  EXPECT_EQ(names.size(), 56u);  // no file named twice
}

// Checks level and length as for the effects, but for stereo files, and then looks at the first
// and last 50 ms to see whether a track can run in a loop or comes to rest.
TEST(BakedSounds, TheFourMusicTracksLoopOrEndAsTheyShould) {
  struct Track {
    const char* file;
    double minSeconds, maxSeconds;
    bool loops;
  };
  const Track tracks[] = {{"Theme.ogg", 30, 90, true},
                          {"Gameplay.ogg", 30, 90, true},
                          {"Comics.ogg", 30, 90, true},
                          {"final_03.ogg", 20, 40, false}};
  for (const Track& t : tracks) {
    SCOPED_TRACE(t.file);
    Clip clip = Decode(kSource / "sounds" / t.file);
    ASSERT_TRUE(clip.ok);
    EXPECT_EQ(clip.channels, 2);
    EXPECT_GE(clip.Seconds(), t.minSeconds);
    EXPECT_LE(clip.Seconds(), t.maxSeconds);
    EXPECT_GT(clip.Rms(0, clip.mono.size()), 0.03);
    EXPECT_LT(clip.Peak(), 1.0f);
    const size_t edge = size_t(clip.rate / 20);  // 50 ms
    // At 44100 Hz edge is 2205 samples. If a clip were shorter than that, the subtraction would
    // wrap round to a huge start and Rms would return 0.
    double head = clip.Rms(0, edge), tail = clip.Rms(clip.mono.size() - edge, edge);
    if (t.loops) {
      // Music runs on across the loop point: sound at both ends, no jump between them.
      EXPECT_GT(head, 0.01);
      EXPECT_GT(tail, 0.01);
      // The last sample is followed by the first when the track repeats. A step of 0.15 of full
      // scale or more between them fails the test.
      EXPECT_LT(std::fabs(clip.mono.back() - clip.mono.front()), 0.15f);
    } else {
      EXPECT_LT(tail, 0.01);  // the finale fades out to its end
    }
  }
}

using BakedAudioEngine = HeadlessEngine;

// The tests above use the Vorbis library directly; this one takes the same files through the
// engine's own loader, which reports failure as handle 0.
TEST_F(BakedAudioEngine, TheEngineLoadsEverySoundAndTrack) {
  std::vector<std::string> files;
  for (const AudioCase& c : kSounds) files.push_back(c.file);
  for (const char* m : {"Theme.ogg", "Gameplay.ogg", "Comics.ogg", "final_03.ogg"}) {
    files.push_back(m);
  }
  for (const std::string& f : files) {
    HSTREAM s = hge->Stream_Load((kSource / "sounds" / f).c_str(), 0);
    EXPECT_NE(s, 0u) << f;
    if (s) hge->Stream_Free(s);
  }
}

// ---------------------------------------------------------------------------------------------
// Fonts

struct Page {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // Pixels lie row by row, four bytes each: on a page 256 wide, (2, 1) starts at byte (256 + 2) *
  // 4 = 1032. The position is not checked, so callers must stay within the page.
  const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

bool ReadPng(const std::filesystem::path& path, Page& page) {
  png_image image{};
  // libpng refuses the image unless the version is set before the first call.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // Must be set before the buffer is sized, because PNG_IMAGE_SIZE works from the format; it also
  // makes libpng turn other pixel layouts into four bytes each.
  image.format = PNG_FORMAT_RGBA;
  page.width = int(image.width);
  page.height = int(image.height);
  page.rgba.resize(PNG_IMAGE_SIZE(image));
  // The row stride of 0 asks for rows without padding, which is what the index in Page::At relies
  // on.
  bool ok = png_image_finish_read(&image, nullptr, page.rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

struct GlyphRect {
  // The cell's place on the page, then the blank space before and after it. The pen moves by pre +
  // w + post, and pre or post may be negative as long as that sum stays above 0.
  int x, y, w, h, pre, post;
};

// Our own reading of the ".fnt" lines the baker writes: "[HGEFONT]", "Bitmap=<page>", and
// "Char=" with a quoted character or a two-digit hex code, then six numbers.
struct FontFile {
  // Faults are counted instead of stopping the reader, so a test can report them all for one file
  // at once.
  bool headerOk = false;
  std::string bitmap;
  std::map<int, GlyphRect> glyphs;
  int duplicates = 0;
  int badLines = 0;
};

FontFile ParseFnt(const std::filesystem::path& path) {
  FontFile font;
  std::ifstream in(path);
  std::string line;
  // A file that cannot be opened fails here as well: headerOk stays false and the glyph map stays
  // empty.
  font.headerOk = std::getline(in, line) && line == "[HGEFONT]";
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (line.rfind("Bitmap=", 0) == 0) {
      font.bitmap = line.substr(7);
      continue;
    }
    if (line.rfind("Char=", 0) != 0) {
      ++font.badLines;
      continue;
    }
    std::string rest = line.substr(5);
    int code = -1;
    size_t comma;
    // The quoted form is read by position, because the character may itself be a comma or a quote.
    // In "",",10,..." style lines a search for the first comma would stop inside the quotes,
    // whereas index 3 is the separator after them.
    if (rest.size() > 3 && rest[0] == '"' && rest[2] == '"') {
      // Through unsigned char a Latin-1 letter becomes a code from 128 up and not a negative
      // number, so it matches NeededCharacters.
      code = static_cast<unsigned char>(rest[1]);
      comma = 3;
    } else {
      comma = rest.find(',');
      // The text before the comma is a hexadecimal code: E9 becomes 233.
      code = int(std::strtol(rest.substr(0, comma).c_str(), nullptr, 16));
    }
    GlyphRect g{};
    char tail;
    // The length test comes first, so neither the index nor the pointer goes past the string. The
    // extra %c catches anything after the sixth number: a clean line converts exactly 6 items, a
    // longer one 7 and a shorter one fewer.
    if (comma >= rest.size() || rest[comma] != ',' ||
        std::sscanf(rest.c_str() + comma, ",%d,%d,%d,%d,%d,%d%c", &g.x, &g.y, &g.w, &g.h,
                    &g.pre, &g.post, &tail) != 6) {
      ++font.badLines;
      continue;
    }
    // Counted before the assignment, which would otherwise hide the repeat; the later line wins.
    if (font.glyphs.count(code)) ++font.duplicates;
    font.glyphs[code] = g;
  }
  return font;
}

struct FontCase {
  const char* file;
  int lineHeight;
  bool tinted;  // drawn in many colours by the game, so its glyphs must be white
};

// The line height is the cell height on the page and also the height the game's font reader must
// report, so both font tests share this table.
const FontCase kFonts[] = {{"buttons.fnt", 36, true},
                           {"gold.fnt", 40, false},
                           {"text.fnt", 40, true},
                           {"jellibelli_80.fnt", 80, false}};

std::vector<int> NeededCharacters() {
  std::vector<int> codes;
  // This range has 95 codes and the next one 64, 159 in all. Codes from 0x7F to 0xBF are not asked
  // for.
  for (int c = 0x20; c <= 0x7E; ++c) codes.push_back(c);
  for (int c = 0xC0; c <= 0xFF; ++c) codes.push_back(c);  // Latin-1 letters of player names
  return codes;
}

// Takes each font from its text file to its page. Every needed character must have a cell of the
// right height inside the page, with visible ink and a clear rim, and no two cells may share a
// pixel.
TEST(BakedFonts, EachFontMapsEveryCharacterToInkOnItsPage) {
  for (const FontCase& fc : kFonts) {
    SCOPED_TRACE(fc.file);
    FontFile font = ParseFnt(kSource / "fonts" / fc.file);
    EXPECT_TRUE(font.headerOk);
    EXPECT_EQ(font.badLines, 0);
    EXPECT_EQ(font.duplicates, 0);
    Page page;
    // The page name comes from the font file and is taken relative to the fonts folder. Without
    // the pixels nothing below can be checked, so a failure ends the test.
    ASSERT_TRUE(ReadPng(kSource / "fonts" / font.bitmap, page)) << font.bitmap;

    for (int code : NeededCharacters()) {
      SCOPED_TRACE(code);
      auto it = font.glyphs.find(code);
      ASSERT_NE(it, font.glyphs.end());
      const GlyphRect& g = it->second;
      EXPECT_EQ(g.h, fc.lineHeight);
      // These checks are ASSERTs because the loops below read every pixel of the cell through
      // Page::At, which does not check its position.
      ASSERT_GE(g.x, 0);
      ASSERT_GE(g.y, 0);
      ASSERT_GT(g.w, 0);
      ASSERT_LE(g.x + g.w, page.width);
      ASSERT_LE(g.y + g.h, page.height);
      EXPECT_GT(g.pre + g.w + g.post, 0);  // the pen moves on
      int ink = 0, edgeInk = 0;
      for (int y = g.y; y < g.y + g.h; ++y) {
        for (int x = g.x; x < g.x + g.w; ++x) {
          uint8_t a = page.At(x, y)[3];
          // Ink means more than half opaque. The rim count below is stricter: there even an alpha
          // of 1 counts.
          ink += a > 128;
          // Filtering reads the pixels at the cell's rim: they stay clear.
          bool rim = x == g.x || y == g.y || x == g.x + g.w - 1 || y == g.y + g.h - 1;
          edgeInk += rim && a > 0;
        }
      }
      if (code == ' ') {
        EXPECT_EQ(ink, 0);
      } else {
        // At least four solid pixels are asked for, so that a stray dot does not pass for a glyph.
        EXPECT_GT(ink, 3);
      }
      EXPECT_EQ(edgeInk, 0);
    }

    // Cells never overlap.
    std::vector<GlyphRect> rects;
    // Takes all glyphs in the file, also those beyond the needed characters, since any of them
    // could spoil a neighbour.
    for (const auto& [code, g] : font.glyphs) rects.push_back(g);
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const GlyphRect &a = rects[i], &b = rects[j];
        // Two cells are apart when one ends where the other begins or earlier, in either
        // direction. A cell at x = 0 with width 10 and one at x = 10 touch but do not overlap.
        bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y ||
                     b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << i << " overlaps " << j;
      }
    }

    // Tinted fonts are white everywhere (also where clear, so scaled edges stay white);
    // the others carry colour.
    int coloured = 0;
    for (int y = 0; y < page.height; ++y) {
      for (int x = 0; x < page.width; ++x) {
        const uint8_t* p = page.At(x, y);
        // A pixel counts when it is not pure white and has some alpha.
        coloured += !(p[0] == 255 && p[1] == 255 && p[2] == 255) && p[3] > 0;
      }
    }
    if (fc.tinted) {
      // The game multiplies the glyph by the wanted colour, and only white comes out as exactly
      // that colour.
      EXPECT_EQ(coloured, 0);
    } else {
      EXPECT_GT(coloured, 1000);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Language table

const char* const kLangPath = "source/lang/lang.lng";

// Every slot some screen shows.
std::vector<int> UsedSlots() {
  // The numbers left out here are slots that the tests do not require to hold text. With the two
  // ranges below the list has 60 + 141 + 7 = 208 entries, and none is repeated.
  std::vector<int> slots = {0,  1,  2,  3,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 17,
                            18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                            35, 36, 37, 38, 39, 40, 41, 44, 45, 46, 48, 49, 50, 51, 52,
                            53, 54, 55, 56, 57, 58, 59, 60, 61, 70, 71, 260, 261, 262, 263};
  for (int s = 100; s <= 245; ++s) {
    if (s < 205 || s > 209) slots.push_back(s);  // upgrades, bonus intro, photo captions
  }
  for (int s = 250; s <= 256; ++s) slots.push_back(s);  // bonus descriptions, own block
  return slots;
}

// The last line has no line break after it, hence the 1: "a\nb" has two lines, and an empty text
// counts as one.
int Lines(const std::string& text) { return 1 + int(std::count(text.begin(), text.end(), '\n')); }

// Loads the table through the game's own class and checks that each used text is there, is under
// 200 bytes and has no more lines than its place on screen allows.
TEST(BakedLanguage, TheGameReadsEveryUsedSlotWithItsShape) {
  K_LangTable table(kLangPath);
  for (int slot : UsedSlots()) {
    SCOPED_TRACE(slot);
    std::string text = table.GetText(slot);
    EXPECT_FALSE(text.empty());
    EXPECT_LT(text.size(), 200u);
    EXPECT_EQ(text.find('&'), std::string::npos);  // every "&" became a line break
    // One line is the rule, and the branches below list the slots with more room. A slot that
    // moves to a taller box needs its number changed here.
    int maxLines = 1;
    if (slot == 44 || slot == 45 || slot == 46 || (slot >= 135 && slot <= 169) ||
        slot == 261 || slot == 263) {
      maxLines = 2;
    } else if (slot >= 49 && slot <= 52) {
      maxLines = 5;
    } else if ((slot >= 217 && slot <= 221) || (slot >= 250 && slot <= 256)) {
      maxLines = 4;
    }
    EXPECT_LE(Lines(text), maxLines) << text;
  }
  // The combo caption is followed by "x3" on screen, after a blank.
  EXPECT_EQ(std::string(table.GetText(33)).back(), ' ');
  // The default name becomes a file name.
  std::string name = table.GetText(71);
  // Limits the default name to letters, digits and underscores, ten at most, so no blank, dot or
  // slash gets into the file name.
  EXPECT_LE(name.size(), 10u);
  for (char c : name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << c;
}

// Reads the source table with its own small parser and compares it with the baked one, so a text
// that is lost, shifted or altered in baking is found by slot.
TEST(BakedLanguage, EveryTextOfTheDataTableArrivesUnchanged) {
  const char* sourceDir = std::getenv("NESTWICK_SOURCE_DIR");
  // Checked before the path is built, because a path made from a null pointer is undefined.
  ASSERT_NE(sourceDir, nullptr);
  std::ifstream in(std::filesystem::path(sourceDir) / "data" / "lang.txt");
  ASSERT_TRUE(in);
  K_LangTable table(kLangPath);
  std::string line;
  int entries = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    // The number before the tab is the slot, and all that follows is the text, further tabs
    // included. A line that does not begin with a number makes stoi throw and fails the test.
    int slot = std::stoi(line.substr(0, tab));
    std::string text = line.substr(tab + 1);
    // One outer pair of quotes is taken off, and quotes inside stay. The length check matters for
    // a text that is a single quote mark, which is both its front and its back.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
      text = text.substr(1, text.size() - 2);
    }
    // Does what the game's table does on loading: a&b in the source is two lines in the game.
    std::replace(text.begin(), text.end(), '&', '\n');
    EXPECT_EQ(table.GetText(slot), text) << "slot " << slot;
    ++entries;
  }
  // Guards against an empty or cut-off source file, for which the loop would have compared little
  // or nothing and passed.
  EXPECT_GE(entries, int(UsedSlots().size()));
}

// ---------------------------------------------------------------------------------------------
// Fonts through the game's reader, measured against the boxes the texts are drawn in

using BakedFontEngine = HeadlessEngine;

// Loads each font as the game does, so the fixture's running engine is needed. The height is
// compared before any scale is set.
TEST_F(BakedFontEngine, TheGameLoadsEachFontAtItsLineHeight) {
  for (const FontCase& fc : kFonts) {
    SCOPED_TRACE(fc.file);
    hgeFont font((kSource / "fonts" / fc.file).c_str());
    ASSERT_TRUE(font.IsLoaded());
    EXPECT_FLOAT_EQ(font.GetHeight(), float(fc.lineHeight));
    for (int code : NeededCharacters()) {
      EXPECT_NE(font.GetSprite(static_cast<unsigned char>(code)), nullptr) << code;
    }
    // Wider letters measure wider; digits share one width so counters do not jitter much.
    EXPECT_GT(font.GetStringWidth("W"), font.GetStringWidth("i"));
    // A tolerance of 3 pixels at full scale is allowed between a narrow digit and a wide one.
    EXPECT_NEAR(font.GetStringWidth("1"), font.GetStringWidth("8"), 3.0f);
  }
}

// Goes through all slots and not just the used ones; an empty slot ends its loop at once. Every
// font is checked against every text, so a text can move to another font without losing letters.
TEST_F(BakedFontEngine, EveryCharacterOfEveryTextHasAGlyphInEveryFont) {
  K_LangTable table(kLangPath);
  for (const FontCase& fc : kFonts) {
    hgeFont font((kSource / "fonts" / fc.file).c_str());
    ASSERT_TRUE(font.IsLoaded()) << fc.file;
    for (int slot = 0; slot < K_LANG_SLOTS; ++slot) {
      for (const char* p = table.GetText(slot); *p; ++p) {
        // Line breaks move the pen and have no glyph of their own.
        if (*p == '\n') continue;
        EXPECT_NE(font.GetSprite(static_cast<unsigned char>(*p)), nullptr)
            << fc.file << " lacks " << int(static_cast<unsigned char>(*p)) << " of slot " << slot;
      }
    }
  }
}

// Measures each text at the scale at which the game draws it, with what the game appends, against
// the room it has on screen. A longer translation or a wider font fails here before it runs over
// its frame.
TEST_F(BakedFontEngine, TextsFitTheBoxesTheyAreDrawnIn) {
  K_LangTable table(kLangPath);
  hgeFont buttons((kSource / "fonts/buttons.fnt").c_str());
  hgeFont gold((kSource / "fonts/gold.fnt").c_str());
  hgeFont text((kSource / "fonts/text.fnt").c_str());
  hgeFont big((kSource / "fonts/jellibelli_80.fnt").c_str());
  ASSERT_TRUE(buttons.IsLoaded() && gold.IsLoaded() && text.IsLoaded() && big.IsLoaded());

  struct Box {
    hgeFont* font;
    float scale;
    float width;  // pixels the text may take
    // Both ends belong to the range: 1, 3 covers three slots, and a single slot is given twice.
    int first, last;
    const char* suffix;  // what the game appends
  };
  // A slot drawn in several places has a row for each, as either may be the tighter one. Slot 6
  // may take 71 pixels at scale 0.5, which is 142 at full size, but 84 at 0.65, which is about
  // 129, so the town button sets the limit. The panel rows allow 390 of 423 pixels, which leaves
  // 33 for the two margins.
  const Box boxes[] = {
      {&buttons, 0.85f, 142, 1, 3, ""},    // main-menu buttons
      {&buttons, 0.8f, 93, 0, 0, ""},      // town play button
      {&buttons, 0.5f, 71, 6, 6, ""},      // HUD menu button
      {&buttons, 0.65f, 84, 6, 6, ""},     // town menu button
      {&buttons, 0.85f, 142, 7, 9, ""},    // pause and options buttons
      {&buttons, 0.85f, 142, 13, 14, ""},  // yes/no, retry/leave
      {&buttons, 0.85f, 142, 18, 19, ""},
      {&buttons, 0.85f, 142, 26, 27, ""},
      {&buttons, 0.85f, 142, 30, 30, ""},
      {&buttons, 0.8f, 390, 12, 12, ""},   // yes/no question on its 423-px panel
      {&buttons, 0.8f, 390, 15, 15, ""},
      {&buttons, 0.8f, 390, 22, 22, ""},
      {&buttons, 0.8f, 390, 20, 21, ""},   // message box, same panel
      {&big, 1.0f, 760, 31, 31, "-122"},   // level caption
      {&big, 1.0f, 760, 39, 39, ""},
      {&big, 0.5f, 400, 33, 33, "x12"},    // combo text
      {&big, 0.5f, 400, 38, 38, ""},
      {&big, 0.7f, 560, 37, 37, ""},
      {&text, 0.5f, 242, 44, 44, ""},      // left of the launcher
      {&text, 0.5f, 212, 45, 45, ""},      // beside the cage
      {&text, 0.5f, 402, 46, 46, ""},
      {&text, 0.5f, 700, 48, 48, ""},
      {&text, 0.7f, 700, 41, 41, ""},
      {&text, 0.65f, 330, 49, 52, ""},     // tutorial bubble
      {&text, 0.8f, 500, 100, 134, ""},    // cost-hint parchment
      {&text, 0.56f, 460, 135, 169, ""},   // thanks board
      {&text, 0.85f, 460, 170, 204, ""},
      {&text, 0.75f, 400, 210, 216, ""},   // bonus intro panel
      {&text, 0.6f, 400, 217, 221, ""},
      {&text, 0.6f, 400, 250, 256, ""},
      {&text, 0.75f, 270, 222, 245, ""},   // photo frame
      {&text, 0.56f, 460, 260, 263, ""},
      {&gold, 0.8f, 700, 10, 10, ", Wwwwwwwwww"},  // greeting with a long name
  };
  for (const Box& box : boxes) {
    for (int slot = box.first; slot <= box.last; ++slot) {
      std::string s = std::string(table.GetText(slot)) + box.suffix;
      // The rows share four font objects and the measured width depends on the scale, so it has to
      // be set before each measurement; otherwise the scale of an earlier row would still apply.
      box.font->SetScale(box.scale);
      EXPECT_LE(box.font->GetStringWidth(s.c_str()), box.width) << "slot " << slot << ": " << s;
    }
  }
}

}  // namespace
