#include "app/user_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/k_atomic_file.h"

namespace fs = std::filesystem;

std::string ApplicationDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
  if (data && data[0] == '/') return data;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share";
}

std::string UserFolderPath() { return ApplicationDataFolder() + "/Ambervale/Nestwick"; }

std::string BuildUserFolder() {
  const std::string folder = UserFolderPath();
  std::error_code ignored;  // a folder that cannot be made only means nothing is written
  fs::create_directories(folder + "/Save", ignored);
  // A save killed half-way leaves its temporary beside the file it was replacing.
  RemoveStaleTemporaries(folder);
  RemoveStaleTemporaries(folder + "/Save");
  return folder;
}
