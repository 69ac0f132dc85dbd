// Sound streams and channels on SDL_mixer. A short sound is decoded whole when it loads; a long
// Ogg Vorbis stream (music) keeps only its compressed bytes, and every channel that plays it
// decodes its own way through them as the mixer asks, so two tracks can play at once while the
// music fader cross-fades them. A channel handle carries its slot's generation: once the slot
// is reused, an old handle changes nothing.
#include <cstdio>
#include <vector>

#include "platform/hge_file.h"
#include "platform/hge_impl.h"

namespace {

constexpr int kChannels = 64;
constexpr int kSlotBits = 8;
constexpr int kStreamAboveSeconds = 10;  // longer Ogg files are decoded as they play
// Smaller files are taken for short sounds without opening them twice to learn their length.
constexpr size_t kProbeAboveBytes = 64 * 1024;
constexpr int kSilenceFrames = 4096;     // the silent chunk under a decoded stream

int MixVolume(int volume) {
  if (volume < 0) volume = 0;
  if (volume > 100) volume = 100;
  return volume * MIX_MAX_VOLUME / 100;
}

// The mixer calls these on its own thread (or inside Mix_HaltChannel, with its lock held), so
// they touch nothing but the channel's own decoder.
void DecodeIntoChannel(int, void* samples, int len, void* decoder) {
  static_cast<OggChannelDecoder*>(decoder)->Fill(static_cast<Uint8*>(samples), len);
}
void FreeChannelDecoder(int, void* decoder) { delete static_cast<OggChannelDecoder*>(decoder); }

}  // namespace

void HGE::Impl::OpenAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    // No sound device: run silently on SDL's dummy device so every stream still loads.
    std::fprintf(stderr, "No audio device (%s); running silent\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
      return;
  }
  Uint16 format = 0;
  if (Mix_QuerySpec(&mixRate, &format, &mixChannels) == 0) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  mixFormat = format;
  // The mixer may have changed the rate and channels; its sample format is the one asked for.
  silenceBytes.assign(size_t(kSilenceFrames) * size_t(mixChannels) * (SDL_AUDIO_BITSIZE(format) / 8),
                      0);
  silence = Mix_QuickLoad_RAW(silenceBytes.data(), Uint32(silenceBytes.size()));
  Mix_AllocateChannels(kChannels);
  channelGeneration.assign(kChannels, 0);
  channelSlots.assign(kChannels, {});
  audioOpen = true;
}

void HGE::Impl::CloseAudio() {
  std::lock_guard<std::mutex> lock(soundMutex);
  if (!audioOpen) return;
  Mix_HaltChannel(-1);  // and with it every channel's decoder
  for (auto& [handle, stream] : streams)
    if (stream.chunk) Mix_FreeChunk(stream.chunk);
  streams.clear();
  channelSlots.clear();
  if (silence) Mix_FreeChunk(silence);
  silence = nullptr;
  silenceBytes.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioOpen = false;
}

HSTREAM HGE::Stream_Load(const char* path, DWORD size) {
  if (!path) return 0;
  std::vector<char> bytes;
  if (size) {
    bytes.assign(path, path + size);
  } else if (!ReadRegularFile(path, &bytes)) {
    return 0;
  }
  std::lock_guard<std::mutex> lock(impl->soundMutex);
  if (!impl->audioOpen || bytes.empty()) return 0;
  Impl::SoundStream stream;
  if (bytes.size() > kProbeAboveBytes && ProbeOgg(bytes, &stream.info) &&
      stream.info.frames > int64_t(kStreamAboveSeconds) * stream.info.rate && impl->silence) {
    stream.compressed = std::make_shared<const std::vector<char>>(std::move(bytes));
  } else {
    stream.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!stream.chunk) return 0;
  }
  HSTREAM handle = impl->nextStream++;
  impl->streams[handle] = std::move(stream);
  return handle;
}

void HGE::Stream_Free(HSTREAM stream) {
  std::lock_guard<std::mutex> lock(impl->soundMutex);
  auto it = impl->streams.find(stream);
  if (it == impl->streams.end()) return;
  if (it->second.chunk) {
    Mix_FreeChunk(it->second.chunk);  // halts the channels that play it
  } else {
    for (size_t slot = 0; slot < impl->channelSlots.size(); ++slot) {
      const Impl::ChannelSlot& played = impl->channelSlots[slot];
      if (played.stream == stream && played.ended) Mix_HaltChannel(int(slot));
    }
  }
  impl->streams.erase(it);
}

namespace {

// Starts a decoded stream on a free slot over the silent chunk; -1 when none is free or the
// file cannot be decoded. A stream without loop runs the chunk just past its own length.
int PlayDecoded(HGE::Impl& d, const HGE::Impl::SoundStream& stream, bool loop,
                std::shared_ptr<std::atomic<bool>>* ended) {
  auto decoder = std::make_unique<OggChannelDecoder>(stream.compressed, loop);
  if (!decoder->Open(d.mixFormat, d.mixChannels, d.mixRate)) {
    std::fprintf(stderr, "Music stream cannot be decoded\n");
    return -1;
  }
  int loops = -1;
  if (!loop) {
    const int64_t frames = stream.info.frames * d.mixRate / stream.info.rate;
    loops = int(frames / kSilenceFrames) + 1;
  }
  const int slot = Mix_PlayChannel(-1, d.silence, loops);
  if (slot < 0) return -1;
  *ended = decoder->EndedFlag();
  if (!Mix_RegisterEffect(slot, DecodeIntoChannel, FreeChannelDecoder, decoder.get())) {
    Mix_HaltChannel(slot);
    return -1;
  }
  decoder.release();  // the channel's effect owns it now
  return slot;
}

}  // namespace

HCHANNEL HGE::Stream_Play(HSTREAM stream, bool loop, int volume) {
  std::lock_guard<std::mutex> lock(impl->soundMutex);
  auto it = impl->streams.find(stream);
  if (!impl->audioOpen || it == impl->streams.end()) return 0;
  std::shared_ptr<std::atomic<bool>> ended;
  const int slot = it->second.chunk ? Mix_PlayChannel(-1, it->second.chunk, loop ? -1 : 0)
                                    : PlayDecoded(*impl, it->second, loop, &ended);
  if (slot < 0 || slot >= int(impl->channelGeneration.size())) return 0;
  Mix_Volume(slot, MixVolume(volume));
  impl->channelSlots[size_t(slot)] = {stream, ended};
  uint32_t gen = ++impl->channelGeneration[size_t(slot)];
  return (gen << kSlotBits) | uint32_t(slot);
}

namespace {

// The mixer slot of a live handle, or -1 when the handle is stale or empty.
int SlotOf(const std::vector<uint32_t>& generations, HCHANNEL channel) {
  if (channel == 0) return -1;
  uint32_t slot = channel & ((1u << kSlotBits) - 1);
  uint32_t gen = channel >> kSlotBits;
  if (slot >= generations.size() || generations[slot] != gen) return -1;
  return int(slot);
}

}  // namespace

void HGE::Channel_SetVolume(HCHANNEL channel, int volume) {
  std::lock_guard<std::mutex> lock(impl->soundMutex);
  int slot = SlotOf(impl->channelGeneration, channel);
  if (slot >= 0) Mix_Volume(slot, MixVolume(volume));
}

void HGE::Channel_Stop(HCHANNEL channel) {
  std::lock_guard<std::mutex> lock(impl->soundMutex);
  int slot = SlotOf(impl->channelGeneration, channel);
  if (slot >= 0) Mix_HaltChannel(slot);
}

bool HGE::Channel_IsPlaying(HCHANNEL channel) {
  std::lock_guard<std::mutex> lock(impl->soundMutex);
  int slot = SlotOf(impl->channelGeneration, channel);
  if (slot < 0 || Mix_Playing(slot) == 0) return false;
  const auto& ended = impl->channelSlots[size_t(slot)].ended;
  return !(ended && ended->load());
}
