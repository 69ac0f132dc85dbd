// Every change of music goes through the one fader: a music stream starts at volume 0 and
// rises, or a playing music channel is taken from the resource manager and lowered to silence
// before it stops. The fader also plays sounds after a delay. The frame advances it once.
//
// FadeIn and FadeOut are also called from the loading and level-load threads while the frame
// runs Update, so the lists are guarded by the fader's own lock.
#pragma once

#include <mutex>
#include <vector>

#include "platform/hge.h"

class K_MusicFader {
 public:
  // A fade (channel, fraction of the music volume 0..1, direction, music id) or a delayed
  // sound (channel 0, seconds still to wait, +1, sound id).
  struct Record {
    HCHANNEL channel = 0;
    float level = 0.0f;
    int direction = +1;
    int id = 0;
  };

  static constexpr float kFadePerSecond = 0.8f;  // a whole fade takes 1.25 s

  // Starts the music at volume 0 and fades it up to the settings' music volume; nothing when
  // the music already has a channel in the resource manager (playing or still fading in).
  void FadeIn(int musicId, bool loop);
  // Takes the music's channel from the resource manager and fades it to silence, then stops
  // it; nothing when the music has no channel. A music still fading in fades out from where
  // it has got to.
  void FadeOut(int musicId);
  void PlaySoundDelayed(int soundId, float delaySeconds);
  void Update(float dt);

  std::vector<Record> GetFades() const;
  std::vector<Record> GetDelayedSounds() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Record> fades_;
  std::vector<Record> delayed_;
};

// The one fader, set first thing at start-up.
extern K_MusicFader* g_musicFader;
