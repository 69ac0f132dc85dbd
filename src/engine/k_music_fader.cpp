#include "engine/k_music_fader.h"

#include <algorithm>

#include "engine/k_resource_manager.h"
#include "engine/k_settings.h"

K_MusicFader* g_musicFader = nullptr;

namespace {
int SettingsMusicVolume() { return static_cast<int>(g_settings.musicVolume); }
}  // namespace

void K_MusicFader::FadeIn(int musicId, bool loop) {
  if (!g_resources) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (g_resources->GetMusicChannel(musicId) != 0) return;
  // The stream starts silent: at the manager's volume it would sound for a moment at full.
  g_resources->SetMusicVolume(0);
  const HCHANNEL channel = g_resources->PlayMusic(musicId, loop);
  g_resources->SetMusicVolume(SettingsMusicVolume());
  if (channel == 0) return;  // no such music: nothing to fade
  if (HGE* hge = g_resources->GetEngine()) hge->Channel_SetVolume(channel, 0);
  fades_.push_back({channel, 0.0f, +1, musicId});
}

void K_MusicFader::FadeOut(int musicId) {
  if (!g_resources) return;
  std::lock_guard<std::mutex> lock(mutex_);
  const HCHANNEL channel = g_resources->GetMusicChannel(musicId);
  if (channel == 0) return;
  g_resources->ClearMusicChannel(musicId);
  // A fade-in of the same channel turns round where it is, so the music does not jump to full
  // volume before it falls.
  for (Record& fade : fades_) {
    if (fade.channel == channel) {
      fade.direction = -1;
      return;
    }
  }
  fades_.push_back({channel, 1.0f, -1, musicId});
}

void K_MusicFader::PlaySoundDelayed(int soundId, float delaySeconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  delayed_.push_back({0, delaySeconds, +1, soundId});
}

void K_MusicFader::Update(float dt) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    it->level -= dt;
    if (it->level <= 0.0f) {
      if (g_resources) g_resources->PlaySound(it->id, false);
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  HGE* hge = g_resources ? g_resources->GetEngine() : nullptr;
  const float volume = static_cast<float>(SettingsMusicVolume());
  for (auto it = fades_.begin(); it != fades_.end();) {
    Record& fade = *it;
    fade.level = std::clamp(fade.level + dt * kFadePerSecond * static_cast<float>(fade.direction),
                            0.0f, 1.0f);
    if (hge) hge->Channel_SetVolume(fade.channel, static_cast<int>(volume * fade.level));
    const bool finishedIn = fade.direction > 0 && fade.level >= 1.0f;
    const bool finishedOut = fade.direction < 0 && fade.level <= 0.0f;
    if (finishedOut && hge) hge->Channel_Stop(fade.channel);
    // A finished fade-in plays on, owned by the resource manager.
    it = (finishedIn || finishedOut) ? fades_.erase(it) : it + 1;
  }
}

std::vector<K_MusicFader::Record> K_MusicFader::GetFades() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return fades_;
}

std::vector<K_MusicFader::Record> K_MusicFader::GetDelayedSounds() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return delayed_;
}
