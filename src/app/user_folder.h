// The per-user folder: <application data>/Ambervale/Nestwick, with its Save folder.
#pragma once

#include <string>

// The application-data folder: $XDG_DATA_HOME, or ~/.local/share when it is unset, empty or
// not an absolute path.
std::string ApplicationDataFolder();
// The per-user folder's path, without creating anything.
std::string UserFolderPath();
// Creates Ambervale, Nestwick and Save where missing, removes the temporaries a killed save
// left in them, and returns the per-user folder.
std::string BuildUserFolder();
