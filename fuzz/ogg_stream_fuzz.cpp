// Music on any bytes, as the mixer plays it: the length read from the headers, then a channel
// decoder with and without loop handing out some seconds of samples. Either the bytes are
// refused or they give samples, ending in silence; nothing reads outside them.
#include <memory>
#include <vector>

#include "fuzz_support.h"
#include "platform/hge_ogg_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto bytes = std::make_shared<const std::vector<char>>(data, data + size);
  OggInfo info;
  if (ProbeOgg(*bytes, &info)) FUZZ_PROMISE(info.channels > 0 && info.rate > 0 && info.frames > 0);
  std::vector<Uint8> out(4096);
  for (bool loop : {false, true}) {
    OggChannelDecoder decoder(bytes, loop);
    if (!decoder.Open(AUDIO_S16SYS, 2, 44100)) continue;
    // About five seconds of the mixer's asking, in pieces of changing size.
    for (int i = 0; i < 200 && !decoder.EndedFlag()->load(); ++i)
      decoder.Fill(out.data(), 4 * (1 + i % 1024));
    if (decoder.EndedFlag()->load()) {
      decoder.Fill(out.data(), int(out.size()));
      for (Uint8 b : out) FUZZ_PROMISE(b == 0);
    }
  }
  return 0;
}
