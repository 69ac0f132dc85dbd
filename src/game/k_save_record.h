// The saved game: a file of 76-byte records without a header, each one bird of the level or,
// last, the game's own values (the trailer). Both game modes write the same record with their
// own record types and order; the level file rebuilds everything else before a restore.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class K_ChainBird;
class K_Launcher;

enum K_SaveRecordType : int32_t {
  SAVE_CHAIN_BIRD = 1,
  SAVE_DYING_BIRD = 2,    // the variant: a bird flying off
  SAVE_FALLING_ITEM = 3,  // a falling coin or gem
  SAVE_PENDING_BIRD = 4,  // the main mode's birds waiting before the path start
  SAVE_TRAILER = 5,
};

// 19 four-byte fields, little-endian. In a trailer the fields mean the game's values: see the
// accessors below the bird fields.
struct K_SaveRecord {
  static constexpr std::size_t kSize = 76;

  int32_t type = 0;
  int32_t kind = 0;         // trailer: the shot's animation id (0 without a shot)
  int32_t animation = 0;
  float x = 0;              // trailer: the shot's x
  float y = 0;              // trailer: the shot's y
  float pathPosition = 0;   // trailer: aim beam time left
  float scaleX = 0;
  float scaleY = 0;
  float speed = 0;          // trailer: the shot's flight speed
  float timer = 0;          // trailer, variant: time left
  int32_t flightSpeed = 0;  // trailer, main mode: birds to come
  int32_t direction = 0;    // trailer: the launcher's next colour
  int32_t state = 0;        // trailer, main mode: 1 when not in play
  int32_t strikeMark = 0;   // the variant: the bird's chain index
  float timer2 = 0;
  uint8_t landing = 0;      // then three bytes 0; trailer: aim beam on
  int32_t bonus = 0;        // trailer: the launcher's loaded colour (-1 none)
  float bonusTime = 0;
  int32_t frame = 0;        // trailer: the shot's kind (-1 without a shot)

  // All 76 bytes zero.
  void Clear();
  void ToBytes(uint8_t out[kSize]) const;
  void FromBytes(const uint8_t in[kSize]);
};

// The 18 bird fields from the bird (the type is left alone).
void SaveBirdToRecord(K_SaveRecord& record, K_ChainBird& bird);
// The bird's position, motion fields, kind, animation, bonus and frame from the record.
void LoadBirdFromRecord(const K_SaveRecord& record, K_ChainBird& bird);

// A bird record the game can take: a known kind for its type, a known animation, a bonus
// -1..6, a direction -1..1, a known movement state, finite numbers. The chain index of the
// variant is the caller's to check.
bool IsValidBirdRecord(const K_SaveRecord& record);
// A colour the launcher can hold: 1..8 (or the bomb bird).
bool IsLauncherColour(int colour);
// A trailer either mode can take: launcher colours it can hold (the loaded one -1 for none),
// finite numbers, and a shot (kind -1 for none) with a known animation and a speed above 0.
bool IsValidTrailer(const K_SaveRecord& record);

// The trailer's loaded and next colour and its aim beam with the time it had left.
void RestoreLauncher(const K_SaveRecord& trailer, K_Launcher& launcher);
// A bird from the pool flying as the trailer's shot: its kind, place, look and speed; its
// previous y is its y.
K_ChainBird* ShotFromTrailer(const K_SaveRecord& trailer);

// Builds a saved game in file order: the birds, then the trailer. One record is reused for the
// whole file, so the trailer's fields that the game does not set keep the last bird's values.
class K_SaveWriter {
 public:
  K_SaveWriter() { record_.Clear(); }

  void AddBird(K_SaveRecordType type, K_ChainBird& bird);
  template <class Birds>
  void AddBirds(K_SaveRecordType type, const Birds& birds) {
    for (K_ChainBird* bird : birds) AddBird(type, *bird);
  }
  // The trailer with the launcher's colours and aim beam and the shot (kind -1 without one);
  // the game sets its own values in it before Write.
  K_SaveRecord& StartTrailer(const K_Launcher& launcher, const K_ChainBird* shot);
  // Appends the trailer and writes the file to the current player's saved game; false, with a
  // log line, when it cannot be written.
  bool Write();

 private:
  K_SaveRecord record_;
  std::vector<K_SaveRecord> records_;
};

// The records of a saved game in file order. False, with `out` empty, when the file is
// missing, cannot be read whole or holds no whole record; a trailing piece shorter than a
// record is ignored.
bool ReadSaveFile(const char* path, std::vector<K_SaveRecord>& out);
// Writes the records as one whole file (the old one stays until the new one is complete).
bool WriteSaveFile(const std::string& path, const std::vector<K_SaveRecord>& records);

// The current player's saved game (<user folder>/Save/<last user>.sav); empty without a valid
// player name.
std::string CurrentSavePath();
