// The language table: data/lang.txt (slot number, TAB, text) becomes source/lang/lang.lng,
// one "id=N name=Text" line per slot in the 8-bit form the game reads.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "bake.h"

namespace {

constexpr int kSlots = 300;
// A text object holds 511 bytes; longer texts would be cut on screen.
constexpr size_t kMaxText = 511;

// The table is edited as UTF-8; the game's fonts and table are Latin-1. Returns false for a
// character beyond Latin-1, a control character or a broken sequence.
bool ToLatin1(const std::string& in, std::string& out) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    if (c < 0x20 || c == 0x7F) {
      return false;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < in.size() &&
               (static_cast<unsigned char>(in[i + 1]) & 0xC0) == 0x80) {
      unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(in[++i]) & 0x3Fu);
      if (code < 0xA0) return false;  // C1 controls
      out += static_cast<char>(code);
    } else {
      return false;
    }
  }
  return true;
}

bool Fail(int lineNo, const char* why) {
  std::fprintf(stderr, "bake: data/lang.txt line %d: %s\n", lineNo, why);
  return false;
}

}  // namespace

bool BakeLanguage(const BakeContext& ctx) {
  std::ifstream in(ctx.dataDir + "/lang.txt", std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "bake: cannot read %s/lang.txt\n", ctx.dataDir.c_str());
    return false;
  }
  std::map<int, std::string> texts;
  std::string line;
  int lineNo = 0;
  bool ok = true;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) {
      ok = Fail(lineNo, "expected <slot><TAB><text>");
      continue;
    }
    std::string number = line.substr(0, tab);
    if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 3) {
      ok = Fail(lineNo, "slot is not a number");
      continue;
    }
    int slot = std::stoi(number);
    std::string text = line.substr(tab + 1);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
      text = text.substr(1, text.size() - 2);
    }
    std::string latin;
    if (slot >= kSlots) {
      ok = Fail(lineNo, "slot beyond 299");
    } else if (texts.count(slot)) {
      ok = Fail(lineNo, "slot given twice (the game would join the two texts)");
    } else if (text.empty()) {
      ok = Fail(lineNo, "empty text");
    } else if (text[0] == ' ' || text[0] == '\t' || text[0] == '=') {
      // The game skips blanks and "=" after "name", so such a start would be lost.
      ok = Fail(lineNo, "text starts with a blank or \"=\"");
    } else if (!ToLatin1(text, latin)) {
      ok = Fail(lineNo, "control character or character outside Latin-1");
    } else if (latin.size() > kMaxText) {
      ok = Fail(lineNo, "text longer than 511 bytes");
    } else {
      texts[slot] = latin;
    }
  }
  if (!ok) return false;

  std::ostringstream out;
  // Only lines starting with "id" are read, so these notes are free.
  out << "; Nestwick language table, written by the data baker from data/lang.txt.\n"
      << "; One text per line: id=<slot> name=<text>; \"&\" breaks the line on screen.\n";
  for (const auto& [slot, text] : texts) out << "id=" << slot << " name=" << text << "\n";
  std::ofstream file(BakePath(ctx, "lang/lang.lng"), std::ios::binary);
  file << out.str();
  if (!file.flush()) {
    std::fprintf(stderr, "bake: cannot write lang/lang.lng\n");
    return false;
  }
  return true;
}
