// The achievements path from the command line, the achievements text and the log's lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <optional>
#include <sstream>

#include "engine/k_logger.h"
#include "engine/k_results_export.h"
#include "support/test_env.h"

namespace {

struct ParseCase {
  std::vector<std::string> words;
  std::string path;
};

TEST(ResultsExport, TheWordAfterAResultsWordIsThePathWithOnePairOfQuotesRemoved) {
  // The quote rule hangs on the first character: 'half loses its opening quote although none
  // closes it, while tail' keeps its last one because none opens it. A word counts only if the
  // whole of it matches in lower case, and one with nothing after it gives an empty path.
  const ParseCase cases[] = {
      {{"-results", "'C:\\out.txt'"}, "C:\\out.txt"},
      {{"results", "\"/tmp/a.txt\""}, "/tmp/a.txt"},
      {{"--results", "/tmp/b.txt"}, "/tmp/b.txt"},
      {{"~results", "'/tmp/My Files/a.txt'"}, "/tmp/My Files/a.txt"},  // one argument stays whole
      {{"--fullscreen", "results", "x", "results", "y"}, "x"},       // the first word counts
      {{"results", "''x''"}, "'x'"},                                  // only one pair goes
      {{"results", "'half"}, "half"},
      {{"results", "tail'"}, "tail'"},
      {{"results"}, ""},
      {{"results", ""}, ""},
      {{"xresults", "z"}, ""},
      {{"RESULTS", "z"}, ""},
      {{}, ""},
  };
  for (const ParseCase& c : cases) {
    // The path is a global that the parser need not touch when it finds nothing, so a path left by
    // the previous case would spoil those that expect an empty one.
    g_resultsPath.clear();
    K_ResultsExport::ParseCommandLine(c.words);
    EXPECT_EQ(g_resultsPath, c.path) << ::testing::PrintToString(c.words);
  }
  g_resultsPath.clear();
}

TEST(ResultsExport, OneLinePerUpgradeBoughtAfterTheHeader) {
  EXPECT_EQ(K_ResultsExport::Text(0), "[achievments]\n");
  EXPECT_EQ(K_ResultsExport::Text(2), "[achievments]\nAchivenmentId1\nAchivenmentId2\n");
  const std::string all = K_ResultsExport::Text(35);
  // 36 line ends are the header plus 35 entries, the last one ended too.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 36);
  EXPECT_NE(all.find("AchivenmentId35\n"), std::string::npos);
  EXPECT_EQ(all.find('\r'), std::string::npos);
}

// An unpadded decimal from 0 to `max` at `at`, moving `at` past it.
bool TakeNumber(const std::string& s, size_t& at, int max) {
  // The digits are consumed before they are judged, so `at` has moved even when the answer is
  // false; callers must give up then. "0" passes, "09" is refused for its padding, and the limit
  // of two digits keeps stoi within range.
  const size_t start = at;
  while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]))) ++at;
  const size_t digits = at - start;
  if (digits == 0 || digits > 2 || (digits == 2 && s[start] == '0')) return false;
  return std::stoi(s.substr(start, digits)) <= max;
}

// "--h:m:s  message" with unpadded numbers; the message, or nullopt for another form.
std::optional<std::string> StampedMessage(const std::string& line) {
  // Starts behind the two dashes. The order of the chain matters, since each step moves `at` for
  // the next. On a line that ends early, line[at] at the size reads as a null character, which is
  // not ':', so the chain stops there. Seconds go to 60 because std::tm allows a leap second.
  size_t at = 2;
  if (line.rfind("--", 0) != 0 || !TakeNumber(line, at, 23) || line[at++] != ':' ||
      !TakeNumber(line, at, 59) || line[at++] != ':' || !TakeNumber(line, at, 60) ||
      line.compare(at, 2, "  ") != 0)
    return std::nullopt;
  return line.substr(at + 2);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline gives no extra empty entry for the final line end, so the size equals the number of
  // lines written.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Logger, StartsWithClearedAndTheDateThenTimeStampedLines) {
  const auto dir = MakeTempDir("log");
  const std::string path = (dir / "log.log").string();
  // Old content makes the clearing visible: a logger that appended would leave this as the first
  // line.
  WriteFile(path, "left over from the last run\n");
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  localtime_r(&now, &today);
  K_Logger logger(path);
  logger.Write("StartLoaded");
  logger.Write("init func");
  // Read while the logger is still alive, so each line must have reached the file by the time
  // Write returns.
  const auto lines = Lines(ReadFile(path));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Cleared log!");
  EXPECT_EQ(lines[1], "Date: " + std::to_string(today.tm_mday) + "/" +
                          std::to_string(today.tm_mon + 1) + "/" +
                          std::to_string(today.tm_year + 1900));
  EXPECT_EQ(StampedMessage(lines[2]), "StartLoaded") << lines[2];
  EXPECT_EQ(StampedMessage(lines[3]), "init func") << lines[3];
  // The checker itself refuses padded or malformed stamps.
  EXPECT_EQ(StampedMessage("--09:5:7  x"), std::nullopt);
  // One space before the message is refused; the form needs two.
  EXPECT_EQ(StampedMessage("--9:5:7 x"), std::nullopt);
  EXPECT_EQ(StampedMessage("--9:5:7  x"), "x");
}

TEST(Logger, AFileThatCannotBeOpenedDropsTheLines) {
  const auto dir = MakeTempDir("log");
  // The parent folder does not exist. The logger must neither create it nor fail on the later
  // Write.
  K_Logger logger((dir / "missing" / "log.log").string());
  logger.Write("dropped");
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST(Logger, AFormattedLineGoesIntoTheGamesLogCutAt255Characters) {
  const auto dir = MakeTempDir("log");
  const std::string path = (dir / "log.log").string();
  K_Logger logger(path);
  K_Logger* const before = g_logger;
  // LogLine writes through this global. It gets the old pointer back before the checks, as a
  // failed ASSERT leaves the function and would otherwise keep it pointing at a destroyed local.
  g_logger = &logger;
  LogLine("Town map: record at byte %zu refused (id %d, group %d)", size_t(112), 7, -1);
  LogLine("%s", std::string(300, 'x').c_str());
  g_logger = before;
  const auto lines = Lines(ReadFile(path));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(StampedMessage(lines[2]), "Town map: record at byte 112 refused (id 7, group -1)");
  // The limit applies to the message alone: 300 characters become 255 once the stamp has been
  // taken off.
  EXPECT_EQ(StampedMessage(lines[3]), std::string(255, 'x'));
}

TEST(Logger, TheOneLoggerIsMadeOnceAndCountsItsUsers) {
  // Other tests in the same process may have asked for the logger already, so the count is
  // compared with its earlier value and not with 2.
  const int before = g_loggerRefs;
  K_Logger* first = GetLogger();
  K_Logger* second = GetLogger();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, g_logger);
  EXPECT_EQ(first->Path(), "log.log");
  EXPECT_EQ(g_loggerRefs, before + 2);
}

}  // namespace
