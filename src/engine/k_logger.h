// The start-up log, log.log in the working directory. Each line is opened, written and closed,
// so it is on disk once Write returns. Safe from any thread.
#pragma once

#include <mutex>
#include <string>

class K_Logger {
 public:
  // Truncates the file and writes "Cleared log!" and the "Date: d/m/y" line.
  explicit K_Logger(std::string path = "log.log");
  // Appends "--h:m:s  message" (local time, unpadded); a file that does not open drops it.
  void Write(const char* message);
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::mutex mutex_;
};

// A formatted line (at most 255 characters) into the log once the game runs, to stderr before
// that (tests, tools): how the data readers say what they refused.
void LogLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The one logger, made on the first call; every call counts as a user in g_loggerRefs.
K_Logger* GetLogger();

extern K_Logger* g_logger;
extern int g_loggerRefs;
