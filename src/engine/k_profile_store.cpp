/*
 * Maps player names to files in the save folder and moves fixed-size records between those files
 * and the caller's profile. After a successful save or load, g_profile points at the caller's own
 * object, not a copy, so that object must outlive its use as the current profile. SetFolder has to
 * come before the first save or load, and each GetInstance is paired with a Release.
 */
#include "engine/k_profile_store.h"

#include <cstdio>
#include <cstring>

#include "engine/k_atomic_file.h"
#include "engine/k_logger.h"
#include "engine/k_player_name.h"
#include "engine/k_results_export.h"

K_ProfileStore* K_ProfileStore::instance_ = nullptr;
int K_ProfileStore::refs_ = 0;

K_ProfileStore* K_ProfileStore::GetInstance() {
  if (!instance_) instance_ = new K_ProfileStore();
  ++refs_;
  return instance_;
}

void K_ProfileStore::Release() {
  // A surplus Release at count zero does nothing.
  if (refs_ > 0 && --refs_ == 0) {
    delete instance_;
    instance_ = nullptr;
  }
}

std::string K_ProfileStore::SavedGamePathOf(const std::string& name) const {
  if (name.empty() || !IsValidPlayerName(name.c_str())) return std::string();
  return folder_ + name + ".sav";
}

bool K_ProfileStore::Save(K_UserProfile& profile, const std::string& name) {
  if (name.empty()) return true;
  if (!IsValidPlayerName(name.c_str())) {
    GetLogger()->Write(("Refused to save a profile under an invalid name: " + name).c_str());
    return false;
  }
  uint8_t bytes[K_UserProfile::kFileSize];
  profile.ToBytes(bytes);
  if (!WriteFileAtomically(PathOf(name), bytes, sizeof(bytes))) {
    GetLogger()->Write(("Could not save the profile " + PathOf(name)).c_str());
    return false;
  }
  g_profile = &profile;
  K_ResultsExport::Write();
  return true;
}

bool K_ProfileStore::Load(K_UserProfile& profile, const std::string& name) {
  if (!IsValidPlayerName(name.c_str())) return false;
  std::FILE* file = std::fopen(PathOf(name).c_str(), "rb");
  if (!file) return false;
  K_UserProfile fresh;
  uint8_t bytes[K_UserProfile::kFileSize];
  // Fills the buffer with default values first, so a 100-byte file replaces only the first 100
  // bytes and the rest still decodes as a fresh record.
  fresh.ToBytes(bytes);
  const size_t read = std::fread(bytes, 1, sizeof(bytes), file);
  std::fclose(file);
  if (read == 0) return false;
  fresh.FromBytes(bytes);
  // The record answers to the name it was found by, whatever its own field says.
  fresh.SetName(name.c_str());
  // The caller's profile is first touched here, after every failure exit.
  profile.CopyFrom(fresh);
  g_profile = &profile;
  K_ResultsExport::Write();
  return true;
}
