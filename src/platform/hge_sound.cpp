// Sound streams and channels on SDL_mixer. Every stream is decoded whole, so several music
// tracks can play at once while one fades out and another fades in. A channel handle carries
// its slot's generation: once the slot is reused, an old handle changes nothing.
#include <cstdio>
#include <vector>

#include "platform/hge_file.h"
#include "platform/hge_impl.h"

namespace {

constexpr int kChannels = 64;
constexpr int kSlotBits = 8;

int MixVolume(int volume) {
  if (volume < 0) volume = 0;
  if (volume > 100) volume = 100;
  return volume * MIX_MAX_VOLUME / 100;
}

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
  Mix_AllocateChannels(kChannels);
  channelGeneration.assign(kChannels, 0);
  audioOpen = true;
}

void HGE::Impl::CloseAudio() {
  std::lock_guard<std::mutex> lock(soundMutex);
  if (!audioOpen) return;
  Mix_HaltChannel(-1);
  for (auto& [handle, chunk] : streams) Mix_FreeChunk(chunk);
  streams.clear();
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
  {
    std::lock_guard<std::mutex> lock(impl->soundMutex);
    if (!impl->audioOpen || bytes.empty()) return 0;
  }
  // Decoded outside the lock: the main thread's channels and other loads go on meanwhile.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  if (!chunk) return 0;
  std::lock_guard<std::mutex> lock(impl->soundMutex);
  if (!impl->audioOpen) {
    Mix_FreeChunk(chunk);
    return 0;
  }
  HSTREAM handle = impl->nextStream++;
  impl->streams[handle] = chunk;
  return handle;
}

void HGE::Stream_Free(HSTREAM stream) {
  std::lock_guard<std::mutex> lock(impl->soundMutex);
  auto it = impl->streams.find(stream);
  if (it == impl->streams.end()) return;
  Mix_FreeChunk(it->second);  // halts the channels that play it
  impl->streams.erase(it);
}

HCHANNEL HGE::Stream_Play(HSTREAM stream, bool loop, int volume) {
  std::lock_guard<std::mutex> lock(impl->soundMutex);
  auto it = impl->streams.find(stream);
  if (!impl->audioOpen || it == impl->streams.end()) return 0;
  int slot = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
  if (slot < 0 || slot >= int(impl->channelGeneration.size())) return 0;
  Mix_Volume(slot, MixVolume(volume));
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
  return slot >= 0 && Mix_Playing(slot) != 0;
}
