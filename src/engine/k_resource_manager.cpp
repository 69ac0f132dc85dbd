/*
 * Keeps textures, fonts, music and sounds in tables indexed by id, with one mutex guarding the
 * tables, channels and volumes. Loading has two halves: a Decode step that reads the file without
 * the lock and touches no table, and a Store step that swaps the result in under the lock and
 * frees what it replaces. Decoding can therefore run on several threads without holding up
 * lookups. The manager owns the stored handles and fonts until they are replaced or it is
 * destroyed.
 */
#include "engine/k_resource_manager.h"

#include <algorithm>
#include <string>

#include "engine/k_logger.h"
#include "engine/k_memory_reader.h"
#include "engine/k_packed_texture.h"
#include "engine/k_utils.h"
#include "platform/hge_font.h"
#include "platform/hge_image.h"

K_ResourceManager* g_resources = nullptr;

namespace {

template <size_t N>
bool InTable(int id) {
  // The sign is tested first, because a negative id would turn into a huge value in the cast.
  return id >= 0 && static_cast<size_t>(id) < N;
}

int ClampVolume(int volume) { return std::clamp(volume, 0, 100); }

// A file that does not load leaves its entry empty; the log says which.
void LogFailure(const char* what, const char* path) {
  GetLogger()->Write((std::string(what) + " " + path).c_str());
}

}  // namespace

int VolumeFromSetting(float volume) {
  // Written as a negation so that NaN also gives 0. The upper limit is tested before the cast,
  // since converting a float outside the int range is undefined; fractions are cut, so 99.9 gives
  // 99.
  if (!(volume > 0.0f)) return 0;
  if (volume >= 100.0f) return 100;
  return static_cast<int>(volume);
}

K_ResourceManager::K_ResourceManager(HGE* hge) : hge_(hge) {}

// Takes no lock, so no other thread may still be using the manager. The engine must still be alive
// here, because the handles are given back through it.
K_ResourceManager::~K_ResourceManager() {
  if (hge_ != nullptr) {
    for (HTEXTURE tex : textures_)
      if (tex != 0) hge_->Texture_Free(tex);
    for (HSTREAM s : sounds_)
      if (s != 0) hge_->Stream_Free(s);
    for (HSTREAM s : music_)
      if (s != 0) hge_->Stream_Free(s);
  }
  for (hgeFont* font : fonts_) delete font;
}

// The caller holds mutex_ and has checked the id; locking again here would deadlock, as std::mutex
// is not recursive. Storing 0 empties the entry, and storing the same handle again must not free
// it.
void K_ResourceManager::StoreTexture(int id, HTEXTURE tex) {
  HTEXTURE old = textures_[id];
  textures_[id] = tex;
  if (old != 0 && old != tex && hge_ != nullptr) hge_->Texture_Free(old);
}

void K_ResourceManager::RegisterTexture(int id, const char* path) {
  if (!InTable<K_MAX_TEXTURES>(id) || path == nullptr) return;
  std::lock_guard<std::mutex> lock(mutex_);
  // The name is kept even when nothing is loaded yet, so ReloadTexture can load the entry later.
  textureNames_[id] = path;
}

// The result separates two failures: with read false the table entry stays as it was, while read
// true with texture 0 makes StoreDecodedTexture empty it.
K_ResourceManager::TextureResult K_ResourceManager::DecodePackedTexture(const char* path) const {
  TextureResult result;
  if (path == nullptr || hge_ == nullptr) return result;
  std::string full = GetWorkingDirectory() + "/" + path;
  K_MemoryReader reader(full.c_str());
  uint8_t* data = reader.GetData();
  if (data == nullptr) {  // missing or unreadable: the entry keeps its value
    result.failure = "Missing texture";
    return result;
  }
  // Restores the header inside the reader's own buffer, which lives until this function returns
  // and so covers the decode below.
  if (!UnpackTextureData(data, reader.GetSize())) {
    result.failure = "Short packed texture";
    return result;
  }
  // Decoded as what its name says (a packed texture is a PNG, a ".jpg" a JPEG), never as
  // whatever the bytes look like.
  result.read = true;
  result.texture = hge_->Texture_Load(data, static_cast<DWORD>(reader.GetSize()), false,
                                      ImageFormatOfPath(path));
  if (result.texture == 0) result.failure = "Unreadable texture";
  return result;
}

// The engine opens the path itself, without the working directory put in front. Any failed load, a
// missing file included, counts as read and so empties the entry.
K_ResourceManager::TextureResult K_ResourceManager::DecodePlainTexture(const char* path) const {
  TextureResult result;
  if (path == nullptr || hge_ == nullptr) return result;
  result.read = true;
  result.texture = hge_->Texture_Load(path, 0, false);
  if (result.texture == 0) result.failure = "Unreadable texture";
  return result;
}

void K_ResourceManager::StoreDecodedTexture(int id, const char* path, const TextureResult& result) {
  if (result.failure != nullptr) LogFailure(result.failure, path);
  if (!result.read || !InTable<K_MAX_TEXTURES>(id)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  StoreTexture(id, result.texture);
}

// With load false only the name is recorded.
void K_ResourceManager::LoadPackedTexture(int id, const char* path, bool load) {
  if (!InTable<K_MAX_TEXTURES>(id) || path == nullptr) return;
  RegisterTexture(id, path);
  if (!load || hge_ == nullptr) return;
  StoreDecodedTexture(id, path, DecodePackedTexture(path));
}

void K_ResourceManager::LoadTexture(int id, const char* path, bool load) {
  if (!InTable<K_MAX_TEXTURES>(id) || path == nullptr) return;
  RegisterTexture(id, path);
  if (!load || hge_ == nullptr) return;
  StoreDecodedTexture(id, path, DecodePlainTexture(path));
}

// Uses the packed route whichever way the texture was first loaded; a plain PNG or JPEG passes
// through the unpacking unchanged. The name is held as a copy, since loading assigns to the same
// table entry again.
void K_ResourceManager::ReloadTexture(int id) {
  std::string name = GetTextureName(id);
  if (name.empty()) return;
  LoadPackedTexture(id, name.c_str(), true);
}

// The name stays registered, so ReloadTexture can bring the texture back.
void K_ResourceManager::FreeTexture(int id) {
  if (!InTable<K_MAX_TEXTURES>(id)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  StoreTexture(id, 0);
}

HTEXTURE K_ResourceManager::GetTexture(int id) const {
  if (!InTable<K_MAX_TEXTURES>(id)) return 0;
  std::lock_guard<std::mutex> lock(mutex_);
  return textures_[id];
}

std::string K_ResourceManager::GetTextureName(int id) const {
  if (!InTable<K_MAX_TEXTURES>(id)) return std::string();
  std::lock_guard<std::mutex> lock(mutex_);
  return textureNames_[id];
}

// The font is built before the lock is taken, so file reading does not block other lookups. A font
// that fails to load still replaces the old one, leaving the entry null.
void K_ResourceManager::LoadFont(int id, const char* path) {
  if (!InTable<K_MAX_FONTS>(id) || path == nullptr) return;
  hgeFont* font = new hgeFont(path);
  if (!font->IsLoaded()) {
    LogFailure("Unreadable font", path);
    delete font;
    font = nullptr;
  }
  hgeFont* old;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    old = fonts_[id];
    fonts_[id] = font;
  }
  // Deleted only once the table no longer holds it. Pointers that GetFont returned earlier for
  // this id become invalid here.
  delete old;
}

hgeFont* K_ResourceManager::GetFont(int id) const {
  if (!InTable<K_MAX_FONTS>(id)) return nullptr;
  std::lock_guard<std::mutex> lock(mutex_);
  return fonts_[id];
}

HSTREAM K_ResourceManager::DecodeStream(const char* path) const {
  return path != nullptr && hge_ != nullptr ? hge_->Stream_Load(path, 0) : 0;
}

void K_ResourceManager::LoadMusic(int id, const char* path) {
  if (!InTable<K_MAX_MUSIC>(id) || path == nullptr || hge_ == nullptr) return;
  StoreMusic(id, path, DecodeStream(path));
}

// Takes ownership of the stream: if the arguments are refused, it is freed here instead of being
// left without an owner. A stream of 0 is logged and empties the entry.
void K_ResourceManager::StoreMusic(int id, const char* path, HSTREAM stream) {
  if (!InTable<K_MAX_MUSIC>(id) || path == nullptr || hge_ == nullptr) {
    if (stream != 0 && hge_ != nullptr) hge_->Stream_Free(stream);
    return;
  }
  if (stream == 0) LogFailure("Unreadable music", path);
  std::lock_guard<std::mutex> lock(mutex_);
  if (music_[id] != 0 && music_[id] != stream) {
    // The channel is stopped before its stream goes away, then forgotten so that later volume
    // changes do not address it.
    if (musicChannels_[id] != 0) hge_->Channel_Stop(musicChannels_[id]);
    musicChannels_[id] = 0;
    hge_->Stream_Free(music_[id]);
  }
  music_[id] = stream;
}

void K_ResourceManager::LoadSound(int id, const char* path) {
  if (!InTable<K_MAX_SOUNDS>(id) || path == nullptr || hge_ == nullptr) return;
  StoreSound(id, path, DecodeStream(path));
}

void K_ResourceManager::StoreSound(int id, const char* path, HSTREAM stream) {
  if (!InTable<K_MAX_SOUNDS>(id) || path == nullptr || hge_ == nullptr) {
    if (stream != 0 && hge_ != nullptr) hge_->Stream_Free(stream);
    return;
  }
  if (stream == 0) LogFailure("Unreadable sound", path);
  std::lock_guard<std::mutex> lock(mutex_);
  if (sounds_[id] != 0 && sounds_[id] != stream) {
    // Forgotten so that SetSoundVolume does not address a channel of the freed stream.
    soundChannels_[id] = 0;
    hge_->Stream_Free(sounds_[id]);
  }
  sounds_[id] = stream;
}

HSTREAM K_ResourceManager::GetMusicStream(int id) const {
  if (!InTable<K_MAX_MUSIC>(id)) return 0;
  std::lock_guard<std::mutex> lock(mutex_);
  return music_[id];
}

HSTREAM K_ResourceManager::GetSoundStream(int id) const {
  if (!InTable<K_MAX_SOUNDS>(id)) return 0;
  std::lock_guard<std::mutex> lock(mutex_);
  return sounds_[id];
}

HCHANNEL K_ResourceManager::PlayMusic(int id, bool loop) {
  if (!InTable<K_MAX_MUSIC>(id) || hge_ == nullptr) return 0;
  // Held through the start of playback, so StoreMusic cannot free the stream between the check and
  // its use.
  std::lock_guard<std::mutex> lock(mutex_);
  if (music_[id] == 0) return 0;
  // A channel still in the table would otherwise play on with nobody able to stop it.
  if (musicChannels_[id] != 0) hge_->Channel_Stop(musicChannels_[id]);
  HCHANNEL channel = hge_->Stream_Play(music_[id], loop, musicVolume_);
  musicChannels_[id] = channel;
  if (channel != 0) hge_->Channel_SetVolume(channel, musicVolume_);
  return channel;
}

void K_ResourceManager::StopMusic(int id) {
  if (!InTable<K_MAX_MUSIC>(id)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (musicChannels_[id] != 0 && hge_ != nullptr) hge_->Channel_Stop(musicChannels_[id]);
  musicChannels_[id] = 0;
}

HCHANNEL K_ResourceManager::GetMusicChannel(int id) const {
  if (!InTable<K_MAX_MUSIC>(id)) return 0;
  std::lock_guard<std::mutex> lock(mutex_);
  return musicChannels_[id];
}

// Only forgets the handle, where StopMusic also stops it; a channel still playing no longer
// follows SetMusicVolume.
void K_ResourceManager::ClearMusicChannel(int id) {
  if (!InTable<K_MAX_MUSIC>(id)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  musicChannels_[id] = 0;
}

// Does not stop an earlier channel of the same sound, so repeats can overlap. The table keeps just
// the latest one: after two plays of id 5, GetSoundChannel and SetSoundVolume reach only the
// second.
HCHANNEL K_ResourceManager::PlaySound(int id, bool loop) {
  if (!InTable<K_MAX_SOUNDS>(id) || hge_ == nullptr) return 0;
  std::lock_guard<std::mutex> lock(mutex_);
  if (sounds_[id] == 0) return 0;
  HCHANNEL channel = hge_->Stream_Play(sounds_[id], loop, soundVolume_);
  soundChannels_[id] = channel;
  return channel;
}

HCHANNEL K_ResourceManager::GetSoundChannel(int id) const {
  if (!InTable<K_MAX_SOUNDS>(id)) return 0;
  std::lock_guard<std::mutex> lock(mutex_);
  return soundChannels_[id];
}

void K_ResourceManager::SetMusicVolume(int volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Stored even without an engine. The next PlayMusic starts at this volume, and the loop below
  // brings channels already in the table to it.
  musicVolume_ = ClampVolume(volume);
  if (hge_ == nullptr) return;
  for (HCHANNEL channel : musicChannels_)
    if (channel != 0) hge_->Channel_SetVolume(channel, musicVolume_);
}

void K_ResourceManager::SetSoundVolume(int volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Clamped to 0..100, so 130 is stored as 100.
  soundVolume_ = ClampVolume(volume);
  if (hge_ == nullptr) return;
  for (HCHANNEL channel : soundChannels_)
    if (channel != 0) hge_->Channel_SetVolume(channel, soundVolume_);
}

int K_ResourceManager::GetMusicVolume() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return musicVolume_;
}

int K_ResourceManager::GetSoundVolume() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return soundVolume_;
}
