/*
 * Keeps the shared log file and the global pointer to its one writer. GetLogger creates that
 * writer under a creation lock, while each Write takes the writer's own lock for its whole open,
 * append and close, so lines from several threads do not mix. LogLine formats first and then picks
 * the log or stderr.
 */
#include "engine/k_logger.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

K_Logger* g_logger = nullptr;
int g_loggerRefs = 0;

namespace {
std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// Separate from the logger's own mutex, which does not exist until the logger has been made.
std::mutex& LoggerCreation() {
  static std::mutex mutex;
  return mutex;
}
}  // namespace

K_Logger::K_Logger(std::string path) : path_(std::move(path)) {
  std::FILE* file = std::fopen(path_.c_str(), "w");
  if (!file) return;
  const std::tm now = LocalNow();
  std::fprintf(file, "Cleared log!\nDate: %d/%d/%d\n", now.tm_mday, now.tm_mon + 1,
               now.tm_year + 1900);
  std::fclose(file);
}

void K_Logger::Write(const char* message) {
  std::lock_guard<std::mutex> hold(mutex_);
  std::FILE* file = std::fopen(path_.c_str(), "a");
  if (!file) return;
  const std::tm now = LocalNow();
  std::fprintf(file, "--%d:%d:%d  %s\n", now.tm_hour, now.tm_min, now.tm_sec,
               message ? message : "");
  std::fclose(file);
}

K_Logger* GetLogger() {
  std::lock_guard<std::mutex> hold(LoggerCreation());
  if (!g_logger) g_logger = new K_Logger();
  ++g_loggerRefs;
  return g_logger;
}

void LogLine(const char* format, ...) {
  char line[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  // Only looks at the pointer: it neither creates the logger nor counts a user.
  if (g_logger != nullptr) g_logger->Write(line); else std::fprintf(stderr, "%s\n", line);
}
