/*
 * Turns a buffer of interleaved float samples into an Ogg Vorbis file. The three Vorbis headers
 * are written first, then the samples pass in chunks through analysis into blocks, packets and
 * finally pages, each written as soon as libogg releases it. Encoder holds the library state and
 * frees it on each way out. Success means that the page carrying the end-of-stream mark was
 * written and the file flushed; a failure midway leaves a partial file behind.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

bool WritePage(std::FILE* f, const ogg_page& page) {
  return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f) ==
             static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f) ==
             static_cast<size_t>(page.body_len);
}

// The libvorbis/libogg state of one encode, torn down in reverse order.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // Tell the destructor how far setup got: when the encoder rejects the settings, only info and
  // comment exist to be cleared.
  bool dspReady = false, streamReady = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // The block refers to the dsp state and the dsp state to info, so info has to go last.
  ~Encoder() {
    if (streamReady) ogg_stream_clear(&stream);
    if (dspReady) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

}  // namespace

bool WriteOggVorbis(const std::string& path, const synth::Buffer& buf, float quality,
                    uint32_t serial) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  Encoder enc;
  if (vorbis_encode_init_vbr(&enc.info, buf.channels, synth::kRate, quality) != 0) return false;
  vorbis_comment_add_tag(&enc.comment, "TITLE", "Nestwick");
  vorbis_analysis_init(&enc.dsp, &enc.info);
  vorbis_block_init(&enc.dsp, &enc.block);
  enc.dspReady = true;
  ogg_stream_init(&enc.stream, static_cast<int>(serial));
  enc.streamReady = true;

  ogg_packet header, commentPacket, codebooks;
  vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &commentPacket, &codebooks);
  ogg_stream_packetin(&enc.stream, &header);
  ogg_stream_packetin(&enc.stream, &commentPacket);
  ogg_stream_packetin(&enc.stream, &codebooks);
  ogg_page page;
  // The headers end on a page of their own, so audio data starts on a fresh page.
  while (ogg_stream_flush(&enc.stream, &page) != 0) {
    if (!WritePage(file.get(), page)) return false;
  }

  const size_t frames = buf.Frames();
  const size_t chunk = 4096;
  size_t done = 0;
  bool eos = false, ended = false;
  while (!eos && !ended) {
    // 10000 frames go in as 4096, 4096 and 1808; the next pass finds n at 0 and ends the stream.
    // An empty buffer does so at once.
    size_t n = std::min(chunk, frames - done);
    if (n == 0) {
      vorbis_analysis_wrote(&enc.dsp, 0);  // end of stream: the encoder flushes its last blocks
      ended = true;
    } else {
      float** in = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) {
        for (int c = 0; c < buf.channels; ++c) {
          // libvorbis wants one array per channel, so stereo frame 5 is read from samples 10 and
          // 11.
          in[c][i] = buf.samples[(done + i) * buf.channels + c];
        }
      }
      vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
      done += n;
    }
    while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
      vorbis_analysis(&enc.block, nullptr);
      vorbis_bitrate_addblock(&enc.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&enc.dsp, &packet) != 0) {
        ogg_stream_packetin(&enc.stream, &packet);
        // Packets that don't fill a page yet stay in the stream for a later pass.
        while (!eos && ogg_stream_pageout(&enc.stream, &page) != 0) {
          if (!WritePage(file.get(), page)) return false;
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
  }
  while (!eos && ogg_stream_flush(&enc.stream, &page) != 0) {
    if (!WritePage(file.get(), page)) return false;
    if (ogg_page_eos(&page)) eos = true;
  }
  // Flushing here brings out write errors that stdio's buffering had held back.
  return eos && std::fflush(file.get()) == 0;
}
