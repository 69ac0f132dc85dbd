// Music played from its compressed bytes: an Ogg Vorbis file stays in memory as it was read,
// and each channel that plays it has a decoder of its own that turns the next few milliseconds
// into the mixer's format whenever the mixer asks. Two tracks can so sound at once (the music
// fader's cross-fade) while neither is ever held decoded whole.
#pragma once

#include <SDL.h>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

struct OggVorbis_File;  // vorbisfile's decoder, kept out of this header

using OggBytes = std::shared_ptr<const std::vector<char>>;

// Where vorbisfile reads in bytes held in memory.
struct OggMemorySource {
  const std::vector<char>* bytes = nullptr;
  size_t pos = 0;
};

struct OggInfo {
  int channels = 0;
  long rate = 0;
  int64_t frames = 0;  // samples per channel in the whole file
};

// Reads the headers and the length of an Ogg Vorbis file in memory; false when the bytes are
// not one that can be played.
bool ProbeOgg(const std::vector<char>& bytes, OggInfo* info);

// One playing of a stream. Fill runs on the mixer's thread only; Ended may be read anywhere
// through the flag the decoder shares with its owner.
class OggChannelDecoder {
 public:
  OggChannelDecoder(OggBytes bytes, bool loop);
  ~OggChannelDecoder();
  OggChannelDecoder(const OggChannelDecoder&) = delete;
  OggChannelDecoder& operator=(const OggChannelDecoder&) = delete;

  // Opens the file for output in the mixer's format; false when it cannot be decoded.
  bool Open(SDL_AudioFormat format, int channels, int rate);
  // Writes exactly `len` bytes: the next samples, then silence once a stream without loop (or
  // a damaged one) has run out.
  void Fill(Uint8* out, int len);
  // True once every sample has been handed out and no loop goes on.
  std::shared_ptr<std::atomic<bool>> EndedFlag() const { return ended_; }

 private:
  bool DecodeMore();
  bool Restart();

  OggBytes bytes_;
  OggMemorySource cursor_;
  bool loop_;
  bool drained_ = false;
  int channels_ = 0;
  long passBytes_ = 0;  // decoded since the last return to the start, to stop an empty loop
  std::unique_ptr<OggVorbis_File> file_;
  SDL_AudioStream* convert_ = nullptr;
  std::vector<char> pcm_;
  std::shared_ptr<std::atomic<bool>> ended_ = std::make_shared<std::atomic<bool>>(false);
};
