// Reads data/levels.txt: one level per line, columns separated by blanks, '#' starts a comment.
//   lvl mode bg speed goal time colours bonuses bonusN egg chained coin gem tunnels blocks
//   scenery path...
// mode is "main" or "var"; time is the variant's limit in minutes ("-" for main levels);
// colours and bonuses are comma lists ("-" for none); egg, chained, coin and gem are pairs
// "a/b" (every N spawned / run length, period in seconds / eggs per period); the path is the
// rest of the line: a shape name and its numbers (see levels_path.cpp).
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "levels.h"

namespace levels {
namespace {

bool ParseInt(const std::string& s, int& out) {
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (end == s.c_str() || *end != '\0') return false;
  out = static_cast<int>(v);
  return true;
}

bool ParseDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end != s.c_str() && *end == '\0';
}

bool ParseList(const std::string& s, std::vector<int>& out) {
  out.clear();
  if (s == "-") return true;
  std::stringstream in(s);
  std::string item;
  while (std::getline(in, item, ',')) {
    int v;
    if (!ParseInt(item, v)) return false;
    out.push_back(v);
  }
  return !out.empty();
}

bool ParsePair(const std::string& s, int& a, int& b) {
  const size_t slash = s.find('/');
  return slash != std::string::npos && ParseInt(s.substr(0, slash), a) &&
         ParseInt(s.substr(slash + 1), b);
}

}  // namespace

bool ReadLevelTable(const std::string& file, std::vector<LevelRow>& rows, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file + ": does not open";
    return false;
  }
  std::set<int> seen;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::stringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    const std::string where = file + ":" + std::to_string(lineNo) + ": ";
    if (w.size() < 17) {
      error = where + "a row needs 16 columns and a path";
      return false;
    }
    LevelRow r;
    bool ok = ParseInt(w[0], r.number) && (w[1] == "main" || w[1] == "var") &&
              ParseInt(w[2], r.background) && ParseDouble(w[3], r.speed) &&
              ParseInt(w[4], r.goal) && ParseList(w[6], r.colours) &&
              ParseList(w[7], r.bonuses) && ParseInt(w[8], r.bonusEvery) &&
              ParsePair(w[9], r.eggEvery, r.eggRun) &&
              ParsePair(w[10], r.chainedEvery, r.chainedRun) &&
              ParsePair(w[11], r.coinPeriod, r.coinEggs) &&
              ParsePair(w[12], r.gemPeriod, r.gemEggs) && ParseInt(w[13], r.tunnels) &&
              ParseInt(w[14], r.blocks) && ParseInt(w[15], r.scenery);
    r.variant = w[1] == "var";
    if (ok && r.variant) ok = ParseDouble(w[5], r.minutes);
    if (ok && !r.variant) ok = w[5] == "-";
    if (!ok) {
      error = where + "a column does not read";
      return false;
    }
    if (!seen.insert(r.number).second) {
      error = where + "level " + w[0] + " appears twice";
      return false;
    }
    r.path.assign(w.begin() + 16, w.end());
    rows.push_back(r);
  }
  return true;
}

}  // namespace levels
