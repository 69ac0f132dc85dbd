// The achievements file an outside launcher reads: "[achievments]" and one line
// "AchivenmentId<i>" per town upgrade the current player has bought.
#pragma once

#include <string>
#include <vector>

extern std::string g_resultsPath;  // from the command line; empty: no file is written

class K_ResultsExport {
 public:
  // The word after the first "results", "-results", "--results" or "~results" is the path,
  // with one pair of surrounding quotes removed. The words are the command line's arguments,
  // already split.
  static void ParseCommandLine(const std::vector<std::string>& words);
  // Rewrites the file for the current profile (g_profile); nothing without a path.
  static void Write();
  // The file's text for a number of upgrades bought.
  static std::string Text(int upgradesBought);
};
