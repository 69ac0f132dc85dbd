// The owner of every texture, font, music stream, sound stream and playing channel of the
// game, addressed by the small fixed ids of resource_ids.h. Drawables and windows keep only
// ids; the manager frees everything when it is deleted at shutdown.
//
// Everything is loaded on the loading thread while the main thread draws the loading screen,
// and music is started and stopped from the main and level-load threads, so every table is
// guarded by one lock (held only for the table update and the engine call beside it).
#pragma once

#include <array>
#include <mutex>
#include <string>

#include "engine/k_resource_ids.h"
#include "platform/hge.h"

class hgeFont;

class K_ResourceManager {
 public:
  explicit K_ResourceManager(HGE* hge);
  ~K_ResourceManager();
  K_ResourceManager(const K_ResourceManager&) = delete;
  K_ResourceManager& operator=(const K_ResourceManager&) = delete;

  HGE* GetEngine() const { return hge_; }

  // What reading and decoding one texture file gave. `read`: the file was there and whole,
  // so the result (a texture, or 0 for an undecodable image) is stored; `failure`: the start
  // of the log line when something went wrong.
  struct TextureResult {
    HTEXTURE texture = 0;
    bool read = false;
    const char* failure = nullptr;
  };

  // --- textures (ids 0..99) ---
  // Registers the path as the texture's name; when `load` is set, reads
  // <working directory>/<path> through the packed rule and stores the texture.
  void LoadPackedTexture(int id, const char* path, bool load);
  // Registers the path; when `load` is set, the engine loads it from the path.
  void LoadTexture(int id, const char* path, bool load);
  // The two halves of a load, for the loading thread's workers: decoding touches no table and
  // may run on any thread; storing logs the failure and stores in the caller's order.
  TextureResult DecodePackedTexture(const char* path) const;
  TextureResult DecodePlainTexture(const char* path) const;
  void RegisterTexture(int id, const char* path);
  void StoreDecodedTexture(int id, const char* path, const TextureResult& result);
  // Loads the registered name again through the packed rule (a plain PNG or JPEG passes
  // through it unchanged), so packed level backgrounds reload too.
  void ReloadTexture(int id);
  void FreeTexture(int id);
  HTEXTURE GetTexture(int id) const;  // 0 for an id outside the table or without a texture
  std::string GetTextureName(int id) const;

  // --- fonts (ids 0..9) ---
  void LoadFont(int id, const char* path);
  hgeFont* GetFont(int id) const;  // null when the id holds no font

  // --- streams (music 0..9, sounds 0..59) ---
  void LoadMusic(int id, const char* path);
  void LoadSound(int id, const char* path);
  // The stream that LoadMusic or LoadSound stores (decoded on any thread, 0 on failure), and
  // the storing half, which logs a failure.
  HSTREAM DecodeStream(const char* path) const;
  void StoreMusic(int id, const char* path, HSTREAM stream);
  void StoreSound(int id, const char* path, HSTREAM stream);
  HSTREAM GetMusicStream(int id) const;
  HSTREAM GetSoundStream(int id) const;

  // Starts music id at the music volume and keeps its channel; 0 when it has no stream.
  HCHANNEL PlayMusic(int id, bool loop);
  void StopMusic(int id);
  HCHANNEL GetMusicChannel(int id) const;
  // Forgets music id's channel without stopping it (the music fader takes it over).
  void ClearMusicChannel(int id);
  // Starts sound id at the sound volume and keeps the channel; 0 (nothing played, no entry
  // changed) when the sound has no stream.
  HCHANNEL PlaySound(int id, bool loop);
  HCHANNEL GetSoundChannel(int id) const;

  // Volumes 0..100 (clamped); applied at once to every channel in the table.
  void SetMusicVolume(int volume);
  void SetSoundVolume(int volume);
  int GetMusicVolume() const;
  int GetSoundVolume() const;

 private:
  void StoreTexture(int id, HTEXTURE tex);  // lock held

  HGE* hge_;
  mutable std::mutex mutex_;
  std::array<HTEXTURE, K_MAX_TEXTURES> textures_{};
  std::array<std::string, K_MAX_TEXTURES> textureNames_;
  std::array<HSTREAM, K_MAX_SOUNDS> sounds_{};
  std::array<HSTREAM, K_MAX_MUSIC> music_{};
  std::array<HCHANNEL, K_MAX_SOUNDS> soundChannels_{};
  std::array<HCHANNEL, K_MAX_MUSIC> musicChannels_{};
  std::array<hgeFont*, K_MAX_FONTS> fonts_{};
  int soundVolume_ = 100;
  int musicVolume_ = 100;
};

// A volume setting (float 0..100) as the manager's int: clamped first, then truncated;
// NaN gives 0.
int VolumeFromSetting(float volume);

// The game's one resource manager: created by the loading thread, deleted at shutdown.
extern K_ResourceManager* g_resources;
