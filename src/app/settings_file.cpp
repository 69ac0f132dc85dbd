/*
 * Moves g_settings to and from a fixed-size byte record on disk, and saves the current player's
 * profile along with it.
 */
#include "app/settings_file.h"

#include <cstdio>

#include "app/user_folder.h"
#include "engine/k_atomic_file.h"
#include "engine/k_engine.h"
#include "engine/k_logger.h"
#include "engine/k_profile_store.h"
#include "engine/k_settings.h"
#include "engine/k_user_profile.h"

std::string SettingsPath() { return UserFolderPath() + "/nest_wick.ini"; }

bool LoadSettings() {
  g_settings.windowed = 0;
  std::FILE* file = std::fopen(SettingsPath().c_str(), "rb");
  if (!file) return true;
  uint8_t bytes[K_Settings::kFileSize] = {};
  const size_t read = std::fread(bytes, 1, sizeof(bytes), file);
  std::fclose(file);
  // A missing or empty file leaves the settings as they are, apart from windowed, which was
  // cleared above.
  if (read > 0) g_settings.FromBytes(bytes);
  return true;
}

void SaveSettings() {
  // Without an engine the windowed value already in g_settings is written.
  if (g_hge) g_settings.windowed = g_hge->System_GetState(HGE_WINDOWED) ? 1 : 0;
  uint8_t bytes[K_Settings::kFileSize];
  g_settings.ToBytes(bytes);
  if (!WriteFileAtomically(SettingsPath(), bytes, sizeof(bytes)))
    GetLogger()->Write("Could not save the settings");
  K_ProfileStore* store = K_ProfileStore::GetInstance();
  // The profile is saved even when writing the settings has failed.
  store->Save(g_profileRecord, g_profileRecord.name);
  K_ProfileStore::Release();
}
