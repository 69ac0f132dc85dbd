/*
 * Turns the command line and the player's upgrade count into a small text file. ParseCommandLine
 * has to run before Write, because Write returns at once while g_resultsPath is empty; otherwise
 * it takes the content from Text and replaces the whole file.
 */
#include "engine/k_results_export.h"

#include <algorithm>
#include <cstdio>

#include "engine/k_user_profile.h"

std::string g_resultsPath;

namespace {
bool IsQuote(char c) { return c == '"' || c == '\''; }
bool IsResultsWord(const std::string& word) {
  return word == "results" || word == "-results" || word == "--results" || word == "~results";
}
}  // namespace

void K_ResultsExport::ParseCommandLine(const std::vector<std::string>& words) {
  auto it = std::find_if(words.begin(), words.end(), IsResultsWord);
  // Steps from the switch word to its value; a switch in last place or an empty value leaves
  // g_resultsPath unchanged.
  if (it == words.end() || ++it == words.end() || it->empty()) return;
  std::string path = *it;
  if (IsQuote(path.front())) {
    path.erase(0, 1);
    // A value of one lone quote is empty by now, so back() needs the check.
    if (!path.empty() && IsQuote(path.back())) path.pop_back();
  }
  g_resultsPath = path;
}

std::string K_ResultsExport::Text(int upgradesBought) {
  std::string text = "[achievments]\n";
  const int count = std::clamp(upgradesBought, 0, K_UserProfile::kUpgradeCount);
  for (int i = 1; i <= count; ++i) text += "AchivenmentId" + std::to_string(i) + "\n";
  return text;
}

void K_ResultsExport::Write() {
  if (g_resultsPath.empty()) return;
  std::FILE* file = std::fopen(g_resultsPath.c_str(), "wb+");
  if (!file) return;
  const std::string text = Text(g_profile ? g_profile->upgradesBought : 0);
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}
