// The upgrade cost table: data/upgrades.txt holds one readable row per upgrade
// ("n  1x6 2x6  -  170  what"); the game reads one line of "resource amount" pairs per upgrade,
// birds first (resource = colour - 1), then the gems (8), then the coins (9).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "town/town_bake.h"

namespace town_bake {

namespace {

constexpr int kUpgrades = 35;
constexpr int kMaxBirdPairs = 6;
constexpr int kGems = 8;
constexpr int kCoins = 9;

// A lone "-" reads as 0. Otherwise the whole token must be a number: strtol has to stop at the
// terminator, so "12a" and an empty token fail. The upper limit keeps the cast to int in range,
// and value is left untouched on failure.
bool ReadCount(const std::string& token, int& value) {
  if (token == "-") {
    value = 0;
    return true;
  }
  char* end = nullptr;
  const long v = std::strtol(token.c_str(), &end, 10);
  if (end == token.c_str() || *end != '\0' || v < 0 || v > 1000000) return false;
  value = static_cast<int>(v);
  return true;
}

}  // namespace

bool ReadUpgradeTable(const std::string& path, std::vector<std::vector<int>>& rows,
                      std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  // Sized up front and filled by upgrade number, so the lines of the file may come in any order.
  rows.assign(kUpgrades, {});
  std::vector<bool> seen(kUpgrades, false);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    const std::string at = "line " + std::to_string(lineNo) + ": ";
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    int n = 0;
    // The range tests must run before seen[n - 1], which would otherwise index outside the vector.
    if (!(words >> n) || n < 1 || n > kUpgrades || seen[n - 1]) {
      error = at + "an upgrade number 1..35, each once";
      return false;
    }
    seen[n - 1] = true;
    std::vector<int>& row = rows[n - 1];
    bool colourUsed[8] = {};
    int birdPairs = 0;
    std::string token;
    // The first token without an 'x' ends the birds and stays in token as the gem count. "3 1x6
    // 2x6 - 170 what" gives the row 0 6 1 6 9 170.
    while (words >> token && token.find('x') != std::string::npos) {
      int colour = 0, count = 0;
      const size_t x = token.find('x');
      // "-" passes ReadCount as 0, so "-x6" and "1x-" are refused by the colour and count tests.
      if (!ReadCount(token.substr(0, x), colour) || !ReadCount(token.substr(x + 1), count) ||
          colour < 1 || colour > 8 || colourUsed[colour - 1] || count == 0) {
        error = at + "birds are colour x count, colours 1..8 once each: " + token;
        return false;
      }
      colourUsed[colour - 1] = true;
      if (++birdPairs > kMaxBirdPairs) {
        error = at + "at most six bird colours";
        return false;
      }
      row.push_back(colour - 1);
      row.push_back(count);
    }
    int gems = 0, coins = 0;
    std::string coinToken;
    // On a line that ends early, token is empty or still the last bird pair, and ReadCount refuses
    // both.
    if (!ReadCount(token, gems) || !(words >> coinToken) || !ReadCount(coinToken, coins)) {
      error = at + "gems and coins are counts or '-'";
      return false;
    }
    if (gems > 0) row.insert(row.end(), {kGems, gems});
    if (coins > 0) row.insert(row.end(), {kCoins, coins});
  }
  // Tested through seen, since a row with "-" for both counts and no birds is valid yet empty.
  for (int n = 0; n < kUpgrades; ++n)
    if (!seen[n]) {
      error = "upgrade " + std::to_string(n + 1) + " has no row";
      return false;
    }
  return true;
}

bool BakeUpgrades(const BakeContext& ctx) {
  std::vector<std::vector<int>> rows;
  std::string error;
  if (!ReadUpgradeTable(ctx.dataDir + "/upgrades.txt", rows, error)) {
    std::fprintf(stderr, "upgrades: %s\n", error.c_str());
    return false;
  }
  std::ofstream out(BakePath(ctx, "maps/upgrades.txt"), std::ios::binary);
  for (const std::vector<int>& row : rows) {
    // An empty row still gets its newline below, which keeps line n for upgrade n.
    for (size_t i = 0; i < row.size(); ++i) out << (i ? " " : "") << row[i];
    out << '\n';
  }
  return static_cast<bool>(out);
}

}  // namespace town_bake
