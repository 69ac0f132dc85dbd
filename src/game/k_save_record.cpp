/*
 * Turns birds and the game's own values into fixed-size records and back, and moves those records
 * to and from the save file. When saving, K_SaveWriter fills one working record per bird and
 * appends a copy, then uses the same record for the trailer. When loading, ReadSaveFile decodes
 * without judging the values, so the caller runs IsValidBirdRecord or IsValidTrailer before
 * handing a record to the restoring functions. The animation table must be filled before those
 * checks, because they look ids up in it.
 */
#include "game/k_save_record.h"

#include <cmath>

#include "engine/k_atomic_file.h"
#include "engine/k_byte_io.h"
#include "engine/k_logger.h"
#include "engine/k_memory_reader.h"
#include "engine/k_profile_store.h"
#include "engine/k_settings.h"
#include "game/k_chain_bird.h"
#include "game/k_launcher.h"
#include "game/k_object_pools.h"

namespace {

// The special kinds are treated as one unbroken range, and SetSpecial gets the distance from its
// first member.
constexpr int kFirstSpecial = BIRD_EGG;
constexpr int kLastSpecial = BIRD_EGG_GEMS;
// The limit also keeps the speed within int range for the conversion in ShotFromTrailer.
constexpr float kMaxShotSpeed = 10000;  // px/s; far above any launcher's

bool IsColour(int kind) { return kind >= 1 && kind <= 8; }

// A state missing from this list makes IsValidBirdRecord refuse the bird, so a new movement state
// that can be saved must be added here too.
bool IsMovementState(int state) {
  switch (state) {
    case 0:
    case 100:  // the variant's pushed birds
    case 101:
    case 103:
    case 104:
    case 105:
    case 106:
    case 107:
    case 110:
    case 112:
      return true;
    default:
      return false;
  }
}

// Types other than the falling item share the second rule, so a gem or coin is refused in a chain.
bool KindFitsType(int type, int kind) {
  if (type == SAVE_FALLING_ITEM) return kind == BIRD_GEM || kind == BIRD_COIN;
  return IsColour(kind) || kind == BIRD_BOMB || (kind >= kFirstSpecial && kind <= kLastSpecial);
}

}  // namespace

// Decoding a block of zero bytes sets each field through the file layout; the temporary vector
// lives until the call has returned.
void K_SaveRecord::Clear() { FromBytes(std::vector<uint8_t>(kSize, 0).data()); }

// These offsets are the file format and must match FromBytes exactly. Changing one makes existing
// saves decode wrongly. The last field starts at 72 and ends at 76, which is kSize.
void K_SaveRecord::ToBytes(uint8_t out[kSize]) const {
  PutI32(out + 0, type);
  PutI32(out + 4, kind);
  PutI32(out + 8, animation);
  PutF32(out + 12, x);
  PutF32(out + 16, y);
  PutF32(out + 20, pathPosition);
  PutF32(out + 24, scaleX);
  PutF32(out + 28, scaleY);
  PutF32(out + 32, speed);
  PutF32(out + 36, timer);
  PutI32(out + 40, flightSpeed);
  PutI32(out + 44, direction);
  PutI32(out + 48, state);
  PutI32(out + 52, strikeMark);
  PutF32(out + 56, timer2);
  PutU32(out + 60, landing);  // the flag byte, then three zero bytes
  PutI32(out + 64, bonus);
  PutF32(out + 68, bonusTime);
  PutI32(out + 72, frame);
}

void K_SaveRecord::FromBytes(const uint8_t in[kSize]) {
  type = GetI32(in + 0);
  kind = GetI32(in + 4);
  animation = GetI32(in + 8);
  x = GetF32(in + 12);
  y = GetF32(in + 16);
  pathPosition = GetF32(in + 20);
  scaleX = GetF32(in + 24);
  scaleY = GetF32(in + 28);
  speed = GetF32(in + 32);
  timer = GetF32(in + 36);
  flightSpeed = GetI32(in + 40);
  direction = GetI32(in + 44);
  state = GetI32(in + 48);
  strikeMark = GetI32(in + 52);
  timer2 = GetF32(in + 56);
  // Just the flag byte is read; bytes 61 to 63 are ignored.
  landing = in[60];
  bonus = GetI32(in + 64);
  bonusTime = GetF32(in + 68);
  frame = GetI32(in + 72);
}

void SaveBirdToRecord(K_SaveRecord& record, K_ChainBird& bird) {
  record.kind = bird.GetKind();
  record.animation = bird.GetAnimationId();
  record.x = bird.x;
  record.y = bird.y;
  record.pathPosition = bird.pathPosition;
  record.scaleX = bird.ScaleX();
  record.scaleY = bird.ScaleY();
  record.speed = bird.speed;
  record.timer = bird.timer;
  record.flightSpeed = bird.flightSpeed;
  record.direction = bird.direction;
  record.state = bird.state;
  record.strikeMark = bird.strikeMark;
  record.timer2 = bird.timer2;
  record.landing = bird.landing ? 1 : 0;
  record.bonus = bird.GetBonus();
  record.bonusTime = bird.GetBonusCountdown();
  record.frame = bird.GetFrame();
}

// Takes the values as they are, so the record must have passed IsValidBirdRecord. The screen
// position, the effect and the list the bird belongs in are left to the caller.
void LoadBirdFromRecord(const K_SaveRecord& record, K_ChainBird& bird) {
  bird.x = record.x;
  bird.y = record.y;
  bird.flightSpeed = record.flightSpeed;
  bird.direction = record.direction;
  bird.landing = record.landing != 0;
  bird.strikeMark = record.strikeMark;
  bird.pathPosition = record.pathPosition;
  bird.ScaleX() = record.scaleX;
  bird.ScaleY() = record.scaleY;
  bird.state = record.state;
  bird.timer2 = record.timer2;
  bird.speed = record.speed;
  bird.timer = record.timer;
  // An egg with coins or gems starts its treasure time afresh.
  if (record.kind < kFirstSpecial) {
    bird.SetColour(record.kind);
  } else {
    // The record holds the full kind while SetSpecial takes an offset: kFirstSpecial becomes 0,
    // the kind after it 1.
    bird.SetSpecial(record.kind - kFirstSpecial);
  }
  if (const K_AnimationDesc* desc = LookupAnimation(record.animation)) bird.SetAnimation(*desc);
  bird.SetBonus(record.bonus);
  bird.SetBonusCountdown(record.bonusTime);
  bird.SetFrame(record.frame);
}

// One infinite or NaN number refuses the whole record, before it can reach the position and
// distance arithmetic.
bool IsValidBirdRecord(const K_SaveRecord& r) {
  const float floats[] = {r.x,     r.y,     r.pathPosition, r.scaleX,   r.scaleY,
                          r.speed, r.timer, r.timer2,       r.bonusTime};
  for (float f : floats)
    if (!std::isfinite(f)) return false;
  return KindFitsType(r.type, r.kind) && LookupAnimation(r.animation) != nullptr &&
         r.bonus >= BONUS_NONE && r.bonus <= BONUS_STRIKE && r.direction >= -1 &&
         r.direction <= 1 && IsMovementState(r.state);
}

bool IsLauncherColour(int colour) { return IsColour(colour) || colour == BIRD_BOMB; }

bool IsValidTrailer(const K_SaveRecord& r) {
  if (r.type != SAVE_TRAILER) return false;
  const float floats[] = {r.x, r.y, r.pathPosition, r.speed, r.timer};
  for (float f : floats)
    if (!std::isfinite(f)) return false;
  if (r.bonus != -1 && !IsLauncherColour(r.bonus)) return false;
  if (!IsLauncherColour(r.direction)) return false;
  // Without a shot StartTrailer writes speed 0, which the test below would refuse, so the shot's
  // fields are not examined here.
  if (r.frame == -1) return true;
  return IsLauncherColour(r.frame) && LookupAnimation(r.kind) != nullptr && r.speed > 0 &&
         r.speed <= kMaxShotSpeed;
}

// A loaded colour of -1 or a beam flag of 0 changes nothing in the launcher, so it should be in
// its fresh level state when this runs.
void RestoreLauncher(const K_SaveRecord& r, K_Launcher& launcher) {
  if (r.bonus >= 0) launcher.LoadBird(r.bonus);
  launcher.SetNextColour(r.direction);
  if (r.landing != 0) {
    launcher.ShowAimBeam(true);
    launcher.RestoreBeamTime(r.pathPosition);
  }
}

// Call it only when frame is not -1, since frame is used directly as the colour. The caller owns
// the bird, and must first release any shot it is replacing, as LoadGame does.
K_ChainBird* ShotFromTrailer(const K_SaveRecord& r) {
  K_ChainBird* shot = TakeBird();
  shot->SetColour(r.frame);
  shot->x = shot->ScreenX() = r.x;
  shot->y = shot->ScreenY() = r.y;
  shot->timer = shot->y;
  shot->ScaleX() = shot->ScaleY() = 0.5f;
  shot->inFlight = 1;
  if (const K_AnimationDesc* look = LookupAnimation(r.kind)) shot->SetAnimation(*look);
  shot->flightSpeed = static_cast<int>(r.speed);
  return shot;
}

// The vector keeps a copy, so the next bird can overwrite the working record.
void K_SaveWriter::AddBird(K_SaveRecordType type, K_ChainBird& bird) {
  record_.type = type;
  SaveBirdToRecord(record_, bird);
  records_.push_back(record_);
}

// Returns the working record itself, not a copy. Call it after the last AddBird and set the mode's
// own values before Write; a bird added in between would overwrite the trailer. With colour 3
// loaded, 5 next and no shot, bonus is 3, direction 5, frame -1, and kind and speed are 0.
K_SaveRecord& K_SaveWriter::StartTrailer(const K_Launcher& launcher, const K_ChainBird* shot) {
  K_SaveRecord& r = record_;
  r.type = SAVE_TRAILER;
  r.bonus = launcher.GetLoadedColour();
  r.direction = launcher.GetNextColour();
  r.landing = launcher.IsAimBeamOn() ? 1 : 0;
  r.pathPosition = launcher.GetBeamTime();
  r.frame = shot != nullptr ? shot->GetKind() : -1;
  r.x = shot != nullptr ? shot->x : 0;
  r.y = shot != nullptr ? shot->y : 0;
  r.kind = shot != nullptr ? shot->GetAnimationId() : 0;
  r.speed = shot != nullptr ? static_cast<float>(shot->flightSpeed) : 0;
  return r;
}

// Appends whatever the working record holds, so StartTrailer must come first and Write should run
// once per writer; a second call would add a second trailer.
bool K_SaveWriter::Write() {
  records_.push_back(record_);
  if (!WriteSaveFile(CurrentSavePath(), records_)) {
    LogLine("Could not write the saved game");
    return false;
  }
  return true;
}

// A file of 200 bytes gives records at 0 and 76 and leaves the last 48 bytes. The offset never
// passes the size, so the unsigned subtraction in the loop cannot wrap.
bool ReadSaveFile(const char* path, std::vector<K_SaveRecord>& out) {
  out.clear();
  K_MemoryReader reader(path);
  const uint8_t* data = reader.GetData();
  const std::size_t size = reader.GetSize();
  if (data == nullptr || size == 0) return false;
  // Only whole records are read; a shorter piece at the end is left.
  for (std::size_t at = 0; size - at >= K_SaveRecord::kSize; at += K_SaveRecord::kSize) {
    K_SaveRecord record;
    record.FromBytes(data + at);
    out.push_back(record);
  }
  return !out.empty();
}

bool WriteSaveFile(const std::string& path, const std::vector<K_SaveRecord>& records) {
  // CurrentSavePath gives an empty path when there is no valid player, and the save then fails
  // here without touching a file.
  if (path.empty()) return false;
  std::vector<uint8_t> bytes(records.size() * K_SaveRecord::kSize);
  for (std::size_t i = 0; i < records.size(); ++i)
    records[i].ToBytes(bytes.data() + i * K_SaveRecord::kSize);
  return WriteFileAtomically(path, bytes.data(), bytes.size());
}

std::string CurrentSavePath() {
  K_ProfileStore* store = K_ProfileStore::GetInstance();
  // The path is held in its own string, so it outlives the Release that pairs with GetInstance.
  const std::string path = store->SavedGamePathOf(g_settings.lastUser);
  K_ProfileStore::Release();
  return path;
}
