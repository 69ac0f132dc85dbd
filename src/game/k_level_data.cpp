#include "game/k_level_data.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/k_logger.h"
#include "engine/k_memory_reader.h"

namespace {

constexpr char kMagic[8] = {'K', 'E', 'L', 'P', 'G', 'A', 'M', 'E'};
constexpr std::size_t kHeaderSize = 16;
// Must not be less than the largest count in LevelRecordFieldCount, now 10 for a decoration,
// because ParseLevel reads the fields into an array of this size.
constexpr int kMaxFields = 10;

// Truncation towards zero, kept inside int so that no value converts out of range.
int ToInt(double v) {
  // Converting an out-of-range double to int is undefined in C++. NaN would pass both tests, so
  // callers check for finite values first.
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

bool AllFinite(const double* v, int n) {
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(v[i])) return false;
  }
  return true;
}

// Positions, scales and angles far beyond the field overflow to infinity in the path's
// arithmetic even when they are finite floats; no level of ours comes near this bound.
constexpr double kMaxPlacement = 1.0e6;

bool AllPlaceable(const double* v, int n) {
  for (int i = 0; i < n; ++i) {
    if (!(std::fabs(v[i]) <= kMaxPlacement)) return false;
  }
  return true;
}

// Narrowed first, then checked: 1e-50 passes "> 0" as a double but is 0 as a float.
bool InRangeAsFloat(double v, float lo, float hi, float& out) {
  if (!(std::fabs(v) <= FLT_MAX)) return false;
  const float f = static_cast<float>(v);
  if (!(f >= lo && f <= hi)) return false;
  out = f;
  return true;
}

// The same range as in k_level_background.h; the two have to change together.
bool IsBackground(int id) { return id >= 14 && id <= 22; }

void Drop(K_LevelData& out, int type, const char* why) {
  ++out.droppedRecords;
  LogLine("Level file: record %d dropped (%s)", type, why);
}

void HandleMain(int type, const double* f, K_LevelData& out) {
  switch (type) {
    case LREC_BACKGROUND: {
      const int id = ToInt(f[0]);
      if (IsBackground(id)) out.background = id; else Drop(out, type, "not a background texture");
      break;
    }
    case LREC_DECORATION: {
      if (!AllPlaceable(f + 2, 5)) {
        Drop(out, type, "placement out of range");
        break;
      }
      K_LevelDecoration d;
      d.texture = ToInt(f[0]);
      d.tile = ToInt(f[1]);
      d.rotation = static_cast<float>(f[2]);
      d.scaleX = static_cast<float>(f[3]);
      d.scaleY = static_cast<float>(f[4]);
      d.x = static_cast<float>(f[5]);
      d.y = static_cast<float>(f[6]);
      d.layer = ToInt(f[7]);
      d.id = ToInt(f[8]);
      out.decorations.push_back(d);
      break;
    }
    case LREC_CAGE: {
      if (!AllPlaceable(f + 1, 5)) {
        Drop(out, type, "placement out of range");
        break;
      }
      K_LevelCage c;
      c.x = static_cast<float>(f[1]);
      c.y = static_cast<float>(f[2]);
      c.scaleX = static_cast<float>(f[3]);
      c.scaleY = static_cast<float>(f[4]);
      c.rotation = static_cast<float>(f[5]);
      out.cage = c;
      break;
    }
    case LREC_SEGMENT: {
      if (!AllPlaceable(f, 8)) {
        Drop(out, type, "placement out of range");
        break;
      }
      K_LevelSegment s;
      s.start = K_Point(static_cast<float>(f[0]), static_cast<float>(f[1]));
      s.end = K_Point(static_cast<float>(f[2]), static_cast<float>(f[3]));
      s.control1 = K_Point(static_cast<float>(f[4]), static_cast<float>(f[5]));
      s.control2 = K_Point(static_cast<float>(f[6]), static_cast<float>(f[7]));
      out.segments.push_back(s);
      break;
    }
    case LREC_SPEED: {
      // A chain that stands, crawls or walks backwards could never reach the cage nor be
      // cleared; one faster than this crosses the field in a moment.
      float speed = 0.0f;
      if (InRangeAsFloat(f[0], kMinChainSpeed, kMaxChainSpeed, speed)) out.chainSpeed = speed;
      else Drop(out, type, "speed out of range");
      break;
    }
    case LREC_COLOUR: {
      // 66 (the bomb bird) has no bird texture in this game, so only colours 1..8 play.
      const int c = ToInt(f[0]);
      if (c >= 1 && c <= 8) out.colours.push_back(c); else Drop(out, type, "not a bird colour");
      break;
    }
    case LREC_GOAL: {
      const int goal = ToInt(f[0]);
      if (goal >= 1) out.goal = goal; else Drop(out, type, "goal below 1");
      break;
    }
    case LREC_CELL:
      out.cells.push_back(K_LevelCell{ToInt(f[0]), ToInt(f[1]), ToInt(f[2])});
      break;
    case LREC_BONUS: {
      const int kind = ToInt(f[0]);
      if (kind >= 0 && kind <= 6) out.bonusKinds.push_back(kind); else Drop(out, type, "not a bonus");
      break;
    }
    case LREC_SCHEDULE:
      out.schedule = K_LevelSchedule{ToInt(f[0]), ToInt(f[1]), ToInt(f[2])};
      break;
    case LREC_UPGRADES: {
      K_LevelUpgrades u;
      u.chainedEveryN = ToInt(f[0]);
      u.chainedRunLength = ToInt(f[1]);
      u.coinEggPeriod = static_cast<float>(ToInt(f[2]));
      u.coinEggsPerPeriod = ToInt(f[3]);
      u.gemEggPeriod = static_cast<float>(ToInt(f[4]));
      u.gemEggsPerPeriod = ToInt(f[5]);
      out.upgrades = u;
      break;
    }
    default:
      break;  // type 10 and the unknown types: nothing the main mode keeps
  }
}

void HandleVariant(int type, const double* f, K_LevelData& out) {
  switch (type) {
    case LREC_BACKGROUND: {
      int id = ToInt(f[0]);
      if (id > 100) id = 18;
      if (IsBackground(id)) out.background = id; else Drop(out, type, "not a background texture");
      break;
    }
    case LREC_DECORATION:
    case LREC_SEGMENT:
    case LREC_SPEED:
    case LREC_COLOUR:
    case LREC_CELL:
      HandleMain(type, f, out);
      break;
    case LREC_TIME: {
      float minutes = 0.0f;
      if (InRangeAsFloat(f[1], kMinTimeLimit, kMaxTimeLimit, minutes)) out.timeLimit = minutes;
      else Drop(out, type, "time limit out of range");
      break;
    }
    default:
      break;  // cage, goal, bonuses and schedules belong to the main mode
  }
}

}  // namespace

int LevelRecordFieldCount(int type) {
  switch (type) {
    case LREC_BACKGROUND: return 1;
    case LREC_DECORATION: return 10;
    case LREC_CAGE: return 6;
    case LREC_SEGMENT: return 8;
    case LREC_SPEED: return 2;
    case LREC_COLOUR: return 1;
    case LREC_GOAL: return 1;
    case LREC_TIME: return 2;
    case LREC_CELL: return 3;
    case LREC_BONUS: return 1;
    case LREC_SCHEDULE: return 3;
    // The variant has no use for type 14 but still steps over its six fields, so that a file
    // written for the main mode stays readable.
    case LREC_UPGRADES: return 6;
    default: return 0;  // 7, 8 and unknown types carry nothing
  }
}

bool ParseLevel(const unsigned char* data, std::size_t size, K_LevelMode mode, K_LevelData& out) {
  // The size test comes before memcmp, which reads eight bytes. The other eight header bytes are
  // skipped unchecked.
  if (data == nullptr || size < kHeaderSize || std::memcmp(data, kMagic, sizeof kMagic) != 0) {
    return false;
  }
  std::size_t pos = kHeaderSize;
  // A tail shorter than one value is ignored.
  auto next = [&](double& v) {
    // pos starts at 16, within size, and moves by 8 only when 8 bytes remain, so this unsigned
    // difference cannot wrap.
    if (size - pos < 8) return false;
    v = DecodeDouble(data + pos);
    pos += 8;
    return true;
  };
  double typeValue = 0.0;
  while (next(typeValue)) {
    // A type that is not finite must not reach ToInt, so it is read as 0.
    const int type = std::isfinite(typeValue) ? ToInt(typeValue) : 0;
    const int n = LevelRecordFieldCount(type);
    double fields[kMaxFields] = {};
    int got = 0;
    while (got < n && next(fields[got])) ++got;
    // A segment with five of its eight values ends the parse here; the records before it are kept
    // and the result is still true.
    if (got < n) {
      Drop(out, type, "file ends inside the record");
      break;
    }
    if (!AllFinite(fields, n)) {
      Drop(out, type, "value not finite");
      // The record's fields are already consumed, so the next read starts at a type again.
      continue;
    }
    if (mode == K_LevelMode::Main) HandleMain(type, fields, out); else HandleVariant(type, fields, out);
  }
  // True even when no record followed the header, so the caller has to check for the parts it
  // needs.
  return true;
}

bool ReadLevelData(const char* path, K_LevelMode mode, K_LevelData& out) {
  K_MemoryReader reader(path);
  if (reader.GetData() == nullptr) {
    LogLine("Level file %s: does not open or cannot be read whole", path);
    return false;
  }
  if (!ParseLevel(reader.GetData(), reader.GetSize(), mode, out)) {
    LogLine("Level file %s: no level header", path);
    return false;
  }
  return true;
}
