// Reading and writing nest_wick.ini in the per-user folder.
#pragma once

#include <string>

std::string SettingsPath();
// Windowed off, then the file's bytes over the settings (a short file leaves the missing
// fields zero). Always true.
bool LoadSettings();
// Stores the engine's windowed state, writes the 28-byte record and saves the current profile.
void SaveSettings();
