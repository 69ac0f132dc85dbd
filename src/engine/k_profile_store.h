// Saves and loads player records by name in the Save folder and makes the one saved or loaded
// last the current profile. One shared instance, counted by its users.
#pragma once

#include <string>

#include "engine/k_user_profile.h"

class K_ProfileStore {
 public:
  static K_ProfileStore* GetInstance();
  // The last release deletes the store.
  static void Release();

  // The Save folder, with its closing "/".
  void SetFolder(const std::string& folder) { folder_ = folder; }
  const std::string& GetFolder() const { return folder_; }
  std::string PathOf(const std::string& name) const { return folder_ + name + ".usr"; }
  // <folder><name>.sav, the player's unfinished level; empty for a name that is no valid
  // player name, so no other file is ever read or written in its place.
  std::string SavedGamePathOf(const std::string& name) const;

  // Writes <folder><name>.usr whole (never a short file), makes the profile current and
  // rewrites the achievements file. An empty name does nothing; an invalid name or a failed
  // write returns false, logs it and changes nothing.
  bool Save(K_UserProfile& profile, const std::string& name);
  // Reads <folder><name>.usr into a fresh record (a short file leaves the fresh values in the
  // fields it lacks), gives it the name it was loaded by, copies it into the profile, makes
  // it current and rewrites the achievements file. False, and the profile unchanged, when the
  // name is invalid or the file does not open or is empty.
  bool Load(K_UserProfile& profile, const std::string& name);

 private:
  K_ProfileStore() = default;

  std::string folder_;
  static K_ProfileStore* instance_;
  static int refs_;
};
