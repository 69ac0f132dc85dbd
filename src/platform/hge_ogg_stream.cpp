#include "platform/hge_ogg_stream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace {

size_t ReadMemory(void* ptr, size_t size, size_t count, void* source) {
  auto* src = static_cast<OggMemorySource*>(source);
  if (size == 0) return 0;
  const size_t left = src->bytes->size() - src->pos;
  const size_t items = std::min(count, left / size);
  if (items == 0) return 0;
  std::memcpy(ptr, src->bytes->data() + src->pos, items * size);
  src->pos += items * size;
  return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* src = static_cast<OggMemorySource*>(source);
  const auto size = static_cast<ogg_int64_t>(src->bytes->size());
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(src->pos);
  if (whence == SEEK_END) base = size;
  const ogg_int64_t to = base + offset;
  if (to < 0 || to > size) return -1;
  src->pos = static_cast<size_t>(to);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<OggMemorySource*>(source)->pos); }

const ov_callbacks kMemoryCallbacks = {ReadMemory, SeekMemory, nullptr, TellMemory};

bool OpenMemory(OggMemorySource* src, OggVorbis_File* file) {
  return ov_open_callbacks(src, file, nullptr, 0, kMemoryCallbacks) == 0;
}

constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
constexpr size_t kPcmBytes = 16384;
constexpr int kAttemptsPerDecode = 16;  // holes and returns to the start read before giving up

}  // namespace

bool ProbeOgg(const std::vector<char>& bytes, OggInfo* info) {
  OggMemorySource src{&bytes, 0};
  OggVorbis_File file;
  if (!OpenMemory(&src, &file)) return false;
  const vorbis_info* vi = ov_info(&file, -1);
  const ogg_int64_t frames = ov_pcm_total(&file, -1);
  const bool ok = vi != nullptr && vi->channels > 0 && vi->rate > 0 && frames > 0;
  if (ok && info != nullptr) *info = {vi->channels, vi->rate, frames};
  ov_clear(&file);
  return ok;
}

OggChannelDecoder::OggChannelDecoder(OggBytes bytes, bool loop)
    : bytes_(std::move(bytes)), loop_(loop) {
  cursor_.bytes = bytes_.get();
}

OggChannelDecoder::~OggChannelDecoder() {
  if (file_) ov_clear(file_.get());
  if (convert_) SDL_FreeAudioStream(convert_);
}

bool OggChannelDecoder::Open(SDL_AudioFormat format, int channels, int rate) {
  if (file_ || !bytes_) return false;
  auto file = std::make_unique<OggVorbis_File>();
  if (!OpenMemory(&cursor_, file.get())) return false;
  file_ = std::move(file);
  const vorbis_info* vi = ov_info(file_.get(), -1);
  if (vi == nullptr || vi->channels <= 0 || vi->rate <= 0) return false;
  channels_ = vi->channels;
  convert_ = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(channels_), int(vi->rate), format,
                                Uint8(channels), rate);
  if (convert_ == nullptr) return false;
  pcm_.resize(kPcmBytes);
  return true;
}

// Puts the next packet's samples into the converter; false at the end of a stream that does
// not loop, or where a damaged file can be read no further.
bool OggChannelDecoder::DecodeMore() {
  for (int attempt = 0; attempt < kAttemptsPerDecode; ++attempt) {
    int section = 0;
    const long got = ov_read(file_.get(), pcm_.data(), int(pcm_.size()), kBigEndian, 2, 1, &section);
    if (got > 0) {
      const vorbis_info* vi = ov_info(file_.get(), section);
      if (vi == nullptr || vi->channels != channels_) return false;  // a chained stream
      passBytes_ += got;
      return SDL_AudioStreamPut(convert_, pcm_.data(), int(got)) == 0;
    }
    if (got == OV_HOLE) continue;  // a gap in a damaged page: read on
    if (got < 0) {
      std::fprintf(stderr, "Music stream damaged (error %ld): it ends here\n", got);
      return false;
    }
    // The end of the file: a loop starts again at its first sample, unless a whole pass gave
    // nothing.
    if (!loop_ || passBytes_ == 0) return false;
    if (!Restart()) {
      std::fprintf(stderr, "Music stream cannot return to its start: it ends here\n");
      return false;
    }
    passBytes_ = 0;
  }
  return false;
}

// A loop starts again from a fresh decoder rather than a seek: vorbisfile's seek back on some
// damaged streams leaves its page buffer inconsistent, and the next read then moves a
// negative length of memory. A fresh open of the same bytes is the state the first pass had.
bool OggChannelDecoder::Restart() {
  ov_clear(file_.get());
  cursor_.pos = 0;
  if (!OpenMemory(&cursor_, file_.get())) {
    file_.reset();  // a failed open leaves nothing to clear
    return false;
  }
  const vorbis_info* vi = ov_info(file_.get(), -1);
  return vi != nullptr && vi->channels == channels_;
}

void OggChannelDecoder::Fill(Uint8* out, int len) {
  int done = 0;
  while (convert_ != nullptr && done < len) {
    const int available = SDL_AudioStreamAvailable(convert_);
    if (available > 0) {
      const int got = SDL_AudioStreamGet(convert_, out + done, std::min(available, len - done));
      if (got <= 0) break;
      done += got;
    } else if (drained_) {
      break;
    } else if (!DecodeMore()) {
      drained_ = true;
      SDL_AudioStreamFlush(convert_);
    }
  }
  if (done < len) std::memset(out + done, 0, size_t(len - done));
  if (convert_ == nullptr || (drained_ && SDL_AudioStreamAvailable(convert_) == 0))
    ended_->store(true);
}
