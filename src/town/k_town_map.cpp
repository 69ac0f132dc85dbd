// Reading the town map (source/maps/nw.kelptwn): "KELPGAME", 8 unread bytes, then records of
// twelve little-endian doubles: id, parent, texture, group, columns, rows, cell width and
// height, first frame, frame count, x, y.
#include <cmath>
#include <cstring>

#include "engine/k_logger.h"
#include "engine/k_memory_reader.h"
#include "town/k_town.h"

namespace {

constexpr char kMagic[] = "KELPGAME";
constexpr size_t kHeaderSize = 16;
constexpr int kFields = 12;
constexpr int kTextureBase = 23;
constexpr double kIntLimit = 1e6;  // far beyond any sheet, far inside an int

double DoubleAt(const uint8_t* data, size_t size, size_t at) {
  // A double cut by the end of the file reads as 0.0.
  return at + 8 > size ? 0.0 : DecodeDouble(data + at);
}

// Truncated toward zero; a value that is no number, or absurdly large, comes out of range
// for every field that checks one.
int ToInt(double v) {
  if (!std::isfinite(v)) return -static_cast<int>(kIntLimit) - 1;
  if (v > kIntLimit) return static_cast<int>(kIntLimit) + 1;
  if (v < -kIntLimit) return -static_cast<int>(kIntLimit) - 1;
  return static_cast<int>(std::trunc(v));
}

float ToFloat(double v) { return std::isfinite(v) && std::fabs(v) < kIntLimit ? static_cast<float>(v) : 0.0f; }

}  // namespace

void K_Town::LoadMap(const std::string& path) {
  K_MemoryReader reader(path.c_str());
  if (!reader.GetData()) {
    LogLine("Town map %s: does not open or cannot be read whole", path.c_str());
    return;
  }
  ParseMap(reader.GetData(), reader.GetSize());
}

void K_Town::ParseMap(const uint8_t* data, size_t size) {
  if (!data || size == 0) return;
  char header[kHeaderSize] = {};
  if (size >= kHeaderSize) std::memcpy(header, data, kHeaderSize);
  if (std::strncmp(header, kMagic, 8) != 0) {
    LogLine("Town map: no KELPGAME header, the town stays empty");
    return;
  }
  // A second map replaces the first rather than piling up on it.
  ClearMap();
  K_TownObject* byId[kMaxObjectId + 1] = {};
  for (size_t at = kHeaderSize; at + 8 <= size; at += kFields * 8) {
    double f[kFields];
    for (int i = 0; i < kFields; ++i) f[i] = DoubleAt(data, size, at + static_cast<size_t>(i) * 8);
    const int id = ToInt(f[0]);
    const int parent = ToInt(f[1]);
    int texture = ToInt(f[2]) + kTextureBase;
    const int group = ToInt(f[3]);
    int columns = ToInt(f[4]);
    int rows = ToInt(f[5]);
    const int firstFrame = ToInt(f[8]);
    int frameCount = ToInt(f[9]);
    if (id < 0 || id > kMaxObjectId || group < 0 || group >= kGroupCount) {
      LogLine("Town map: record at byte %zu refused (id %d, group %d)", at, id, group);
      continue;
    }
    if (texture == 49) texture = kTownDecorTexture;
    if (columns <= 0) columns = 5;
    if (rows <= 0) rows = 5;
    if (frameCount <= 0) frameCount = 1;
    const K_GroupRect& rect = groupRects_[group > 0 ? group - 1 : 0];
    auto* object = new K_TownObject(texture, ToFloat(f[10]), ToFloat(f[11]), columns, rows,
                                    ToFloat(f[6]), ToFloat(f[7]), firstFrame, frameCount, rect);
    object->id = id;
    object->group = group;
    owned_.push_back(object);
    groups_[group].push_back(object);
    byId[id] = object;
    if (parent == -1) {
      object->inTree = true;
      roots_.push_back(object);
    } else if (parent >= 0 && parent <= kMaxObjectId && parent != id && byId[parent]) {
      byId[parent]->AddChild(object);
    } else {
      LogLine("Town map: object %d has no parent %d before it and stays out of the town", id, parent);
    }
  }
  ShowGroup(0);
}
