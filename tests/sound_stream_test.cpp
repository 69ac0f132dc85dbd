// Music decoded as it plays: the channel decoder against a plain decode of the same file, its
// loop and its end, the mixer's own format, damaged files, and two baked tracks on the mixer
// at once through the music fader's cross-fade, with stops, stale handles and freed streams.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "engine/k_engine.h"
#include "engine/k_music_fader.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_settings.h"
#include "platform/hge_ogg_stream.h"
#include "support/test_env.h"

namespace {

constexpr char kTheme[] = "source/sounds/Theme.ogg";
constexpr char kGameplay[] = "source/sounds/Gameplay.ogg";
constexpr char kMonoSound[] = "source/sounds/Level_WIN.ogg";

std::vector<char> Slurp(const char* path) {
  const std::string s = ReadFile(path);
  return {s.begin(), s.end()};
}

// Moves the bytes into a shared, constant buffer, so a decoder can keep them alive after the
// test's own vector is gone and nobody can change them while it reads.
OggBytes Share(std::vector<char> bytes) {
  return std::make_shared<const std::vector<char>>(std::move(bytes));
}

// The file decoded in one go to native 16-bit samples, as vorbisfile gives them.
std::vector<int16_t> DecodeWhole(const char* path, int* channels) {
  OggVorbis_File file;
  std::vector<int16_t> out;
  // On failure the result is empty and *channels is left untouched, so callers check the channel
  // count before they rely on the samples.
  if (ov_fopen(path, &file) != 0) return out;
  *channels = ov_info(&file, -1)->channels;
  char buf[8192];
  int section = 0;
  // ov_read is asked for the machine's own byte order, 2-byte signed samples. That matches
  // AUDIO_S16SYS, which the decoders are opened with, so the two outputs can be compared sample by
  // sample.
  const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  // A result of 0 is the end of the file. A negative one marks a damaged or missing stretch, after
  // which reading can go on, so it is skipped and does not end the loop.
  for (long got; (got = ov_read(&file, buf, sizeof buf, bigEndian, 2, 1, &section)) != 0;) {
    if (got < 0) continue;
    const size_t at = out.size();
    out.resize(at + size_t(got) / 2);
    std::memcpy(out.data() + at, buf, size_t(got));
  }
  ov_clear(&file);
  return out;
}

// Samples as the mixer would take them, in pieces of changing size, until the decoder says it
// has ended or `limit` samples have come.
std::vector<int16_t> Drain(OggChannelDecoder& decoder, size_t limit) {
  // The sizes are in bytes and all multiples of 4, one stereo frame of 16-bit samples, so no piece
  // splits a frame. The piece of 4 bytes asks for a single frame.
  static const int kPieces[] = {4096, 252, 16384, 4, 1024};
  std::vector<int16_t> out;
  // The flag is read before each piece, so the piece in which the file ends is kept whole, with
  // its silent tail. The result may pass the limit by almost one piece, at most 8191 samples. A
  // looping decoder does not end, so there the limit is what stops the loop.
  for (size_t n = 0; out.size() < limit && !decoder.EndedFlag()->load(); ++n) {
    const int bytes = kPieces[n % 5];
    const size_t at = out.size();
    out.resize(at + size_t(bytes) / 2);
    decoder.Fill(reinterpret_cast<Uint8*>(out.data() + at), bytes);
  }
  return out;
}

// Also true when `from` is at or past the end, so callers check the length separately.
bool AllZero(const std::vector<int16_t>& v, size_t from) {
  for (size_t i = from; i < v.size(); ++i)
    if (v[i] != 0) return false;
  return true;
}

class SoundStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kTheme)) GTEST_SKIP() << "run from the build folder";
    whole = DecodeWhole(kTheme, &channels);
    ASSERT_EQ(channels, 2);
    // 44100 * 2 * 10 = 882000 samples are ten seconds in stereo. The later tests cut, spoil and
    // skip parts of this file and need that much of it.
    ASSERT_GT(whole.size(), 44100u * 2 * 10) << "the theme is longer than a short sound";
  }
  std::vector<int16_t> whole;
  int channels = 0;
};

TEST_F(SoundStreamTest, ItsSamplesAreTheFileDecodedWholeThenSilence) {
  OggChannelDecoder decoder(Share(Slurp(kTheme)), false);
  ASSERT_TRUE(decoder.Open(AUDIO_S16SYS, 2, 44100));
  // Twice the file's length is more than a decoder that ends needs; one that never ended would
  // stop at this limit and fail the flag check below.
  const std::vector<int16_t> out = Drain(decoder, whole.size() * 2);
  EXPECT_TRUE(decoder.EndedFlag()->load());
  // The length is asserted before the comparison because std::equal reads as many samples from
  // `out` as `whole` has.
  ASSERT_GE(out.size(), whole.size());
  EXPECT_LT(out.size(), whole.size() + 16384) << "it ends within the piece after the last sample";
  EXPECT_TRUE(std::equal(whole.begin(), whole.end(), out.begin()));
  EXPECT_TRUE(AllZero(out, whole.size()));
}

TEST_F(SoundStreamTest, ALoopStartsAgainAtTheFirstSampleWithoutAGap) {
  OggChannelDecoder decoder(Share(Slurp(kTheme)), true);
  ASSERT_TRUE(decoder.Open(AUDIO_S16SYS, 2, 44100));
  // 200000 samples are 100000 frames, about 2.3 seconds into the third pass. Two returns to the
  // start are thus covered, and a sample lost or added at either seam would shift all that follows
  // and fail the comparison.
  const size_t again = 200000;
  const std::vector<int16_t> out = Drain(decoder, 2 * whole.size() + again);
  EXPECT_FALSE(decoder.EndedFlag()->load());
  ASSERT_GE(out.size(), 2 * whole.size() + again);
  EXPECT_TRUE(std::equal(whole.begin(), whole.end(), out.begin()));
  EXPECT_TRUE(std::equal(whole.begin(), whole.end(), out.begin() + long(whole.size())));
  EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + long(again),
                         out.begin() + long(2 * whole.size())));
}

TEST_F(SoundStreamTest, ItsOutputFollowsTheMixersChannelsAndRate) {
  int monoChannels = 0;
  const std::vector<int16_t> mono = DecodeWhole(kMonoSound, &monoChannels);
  ASSERT_EQ(monoChannels, 1);
  {
    SCOPED_TRACE("a mono file into a stereo mixer");
    OggChannelDecoder decoder(Share(Slurp(kMonoSound)), false);
    ASSERT_TRUE(decoder.Open(AUDIO_S16SYS, 2, 44100));
    // Stereo output holds two samples for each mono one, so this limit leaves room for the file
    // and its silent tail.
    const std::vector<int16_t> out = Drain(decoder, mono.size() * 4);
    ASSERT_GE(out.size(), mono.size() * 2);
    int worst = 0;
    for (size_t i = 0; i < mono.size(); ++i) {
      ASSERT_EQ(out[2 * i], out[2 * i + 1]) << "frame " << i;
      // Both sides must be equal, and each may differ from the file by at most 1 in 16-bit steps.
      worst = std::max(worst, std::abs(out[2 * i] - mono[i]));
    }
    EXPECT_LE(worst, 1) << "only the converter's rounding";
    EXPECT_TRUE(AllZero(out, mono.size() * 2));
  }
  {
    SCOPED_TRACE("44.1 kHz into a 48 kHz mixer");
    OggChannelDecoder decoder(Share(Slurp(kTheme)), false);
    ASSERT_TRUE(decoder.Open(AUDIO_S16SYS, 2, 48000));
    const std::vector<int16_t> out = Drain(decoder, whole.size() * 2);
    ASSERT_TRUE(decoder.EndedFlag()->load());
    // The silent tail is trimmed to find the last sounding sample. One second of stereo, 88200
    // samples, should become 96000 at the higher rate; the tolerance of 0.2 percent leaves room
    // for the converter's edges and for quiet at the track's own end.
    size_t last = out.size();
    while (last > 0 && out[last - 1] == 0) --last;
    const double expected = double(whole.size()) * 48000.0 / 44100.0;
    EXPECT_NEAR(double(last), expected, expected * 0.002);
  }
}

TEST_F(SoundStreamTest, DamagedFilesAreRefusedOrEndQuietly) {
  const std::vector<char> good = Slurp(kTheme);
  auto cut = [&](size_t n) { return std::vector<char>(good.begin(), good.begin() + long(n)); };
  // Works on a fresh copy of the good file, so the rows of the table do not add to each other's
  // damage. The range at + n must lie within the file.
  auto spoilt = [&](size_t at, size_t n, char with) {
    std::vector<char> b = good;
    std::fill(b.begin() + long(at), b.begin() + long(at + n), with);
    return b;
  };
  std::vector<char> noise(200000);
  // A fixed formula in place of a random generator gives the same bytes on each run, so a failure
  // can be repeated.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919u) >> 3);
  const struct {
    const char* what;
    std::vector<char> bytes;
    bool playable;
  } cases[] = {
      {"empty", {}, false},
      {"noise", noise, false},
      {"headers spoilt", spoilt(0, 200, 0), false},
      {"only the headers", cut(4000), false},
      {"cut in half", cut(good.size() / 2), true},
      {"cut inside a page", cut(good.size() / 3 + 123), true},
      {"noise inside", spoilt(good.size() / 2, 65536, 0x55), true},
      {"zeros inside", spoilt(good.size() / 4, 9000, 0), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OggInfo info;
    // The probe and the decoder's Open are checked against the same column: what the probe turns
    // down must not be expected to play, and a refused Open is accepted just for rows marked
    // unplayable.
    const bool probed = ProbeOgg(c.bytes, &info);
    EXPECT_EQ(probed, c.playable);
    for (bool loop : {false, true}) {
      OggChannelDecoder decoder(Share(c.bytes), loop);
      if (!decoder.Open(AUDIO_S16SYS, 2, 44100)) {
        EXPECT_FALSE(c.playable);
        continue;
      }
      // With the loop on, damaged data may go round for good, so the drain is bounded at three
      // times the length of the undamaged file.
      const std::vector<int16_t> out = Drain(decoder, whole.size() * 3);
      if (!loop) {
        EXPECT_TRUE(decoder.EndedFlag()->load()) << "a stream without loop comes to its end";
        EXPECT_LT(out.size(), whole.size() + 20000);
      }
      if (c.playable) {
        // In the playable rows the damage begins at a quarter of the file or later, so the first
        // 20000 samples must be exactly those of the good file. The size is asserted first to keep
        // the comparison inside `out`.
        ASSERT_GE(out.size(), 20000u);
        EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + 20000, out.begin()));
      }
    }
  }
}

// Pieces of two baked sounds spliced as a fuzzer found them: one stream's pages, another whole
// stream, then the first one's pages again. Seeking this back to its start left vorbisfile's
// page buffer inconsistent, and the loop's next read moved a negative length of memory.
TEST(SplicedStream, ALoopStartsAgainWithoutReadingOutsideItsBytes) {
  const std::vector<char> lose = Slurp("source/sounds/Level_LOSE.ogg");
  const std::vector<char> match = Slurp("source/sounds/Match.ogg");
  // The offsets below are fixed positions in these two files, so other sizes would make the splice
  // meaningless or read past a file's end.
  if (lose.size() != 27156 || match.size() != 5323)
    GTEST_SKIP() << "the sounds were baked anew: the splice no longer matches their pages";
  const char kStray[] = {char(0xff), char(0xff), 0x61, 0x10, 0x01, char(0xcb), char(0xd4), char(0xed)};
  const struct { const std::vector<char>* from; size_t at, n; } pieces[] = {
      {&lose, 0, 4669},      {&lose, 12421, 240},  {&lose, 20382, 3040}, {&match, 0, 5323},
      {&lose, 2651, 2018},   {&lose, 12421, 240},  {&lose, 20382, 6408}, {nullptr, 0, 8},
      {&lose, 26798, 228},   {&lose, 26130, 660},  {nullptr, 0, 8},      {&lose, 26798, 358}};
  std::vector<char> bytes;
  for (const auto& p : pieces) {
    // A null source stands for the eight stray bytes; the other pieces are cut from the named
    // sound at `at`.
    const char* from = p.from ? p.from->data() + p.at : kStray;
    bytes.insert(bytes.end(), from, from + p.n);
  }
  // The piece lengths add up to 23200, which confirms that the table was copied in full.
  ASSERT_EQ(bytes.size(), 23200u);
  OggChannelDecoder decoder(Share(bytes), true);
  ASSERT_TRUE(decoder.Open(AUDIO_S16SYS, 2, 44100));
  // Past several returns to the start: samples or, once the splice cannot go on, silence.
  const std::vector<int16_t> out = Drain(decoder, 44100u * 2 * 4);
  EXPECT_GT(out.size(), 1000u);
}

// Through the engine, on SDL's dummy audio device, whose mixer runs on its own thread.
class MixedStreamTest : public HeadlessEngine {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kTheme)) GTEST_SKIP() << "run from the build folder";
    HeadlessEngine::SetUp();
    g_hge = hge;
    // The settings are global, so they are reset here and again in TearDown to keep one test's
    // volume from reaching the next.
    g_settings = K_Settings();
    g_settings.musicVolume = 70.0f;
    g_resources = new K_ResourceManager(hge);
    g_resources->LoadMusic(MUS_THEME, kTheme);
    g_resources->LoadMusic(MUS_GAMEPLAY, kGameplay);
    ASSERT_NE(g_resources->GetMusicStream(MUS_THEME), 0u);
    ASSERT_NE(g_resources->GetMusicStream(MUS_GAMEPLAY), 0u);
    loudest_ = 0;
    // The listener is called on the mixer's thread with the finished mix, which is why the peak it
    // shares with the tests is atomic. It is installed last, after the peak has been cleared.
    Mix_SetPostMix(&Listen, nullptr);
  }
  void TearDown() override {
    // The listener is removed first, before anything it runs beside is taken down. The resource
    // manager goes before the engine it was built on.
    Mix_SetPostMix(nullptr, nullptr);
    delete g_resources;
    g_resources = nullptr;
    g_hge = nullptr;
    g_settings = K_Settings();
    HeadlessEngine::TearDown();
  }

  // The loudest sample the mixer has put out since the last call, after a little playing.
  static int LoudestAfterAWhile() {
    // The first wait lets sound mixed before the latest volume change run out. The peak is then
    // cleared and gathered for another 250 ms, so the result reflects the present state.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    loudest_ = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    return loudest_.load();
  }
  // The low byte of a handle is the mixer's channel number, and a volume of -1 asks SDL_mixer for
  // the current one without changing it.
  static int Volume(HCHANNEL channel) { return Mix_Volume(int(channel & 0xFF), -1); }

  static void Listen(void*, Uint8* stream, int len) {
    const auto* s = reinterpret_cast<const int16_t*>(stream);
    int loudest = loudest_.load();
    // Samples are widened to int before abs, so -32768 gives 32768 and does not overflow. `len`
    // counts bytes, hence the half.
    for (int i = 0; i < len / 2; ++i) loudest = std::max(loudest, std::abs(int(s[i])));
    loudest_ = loudest;
  }
  static std::atomic<int> loudest_;
  K_MusicFader fader;
};
std::atomic<int> MixedStreamTest::loudest_{0};

TEST_F(MixedStreamTest, BothTracksSoundDuringACrossFadeAndTheOldOneStopsAfterIt) {
  fader.FadeIn(MUS_THEME, true);
  const HCHANNEL theme = g_resources->GetMusicChannel(MUS_THEME);
  ASSERT_NE(theme, 0u);
  EXPECT_EQ(LoudestAfterAWhile(), 0) << "a fade-in starts silent";
  fader.Update(1.25f);
  EXPECT_GT(LoudestAfterAWhile(), 500) << "the theme is heard";

  fader.FadeOut(MUS_THEME);
  fader.FadeIn(MUS_GAMEPLAY, true);
  const HCHANNEL gameplay = g_resources->GetMusicChannel(MUS_GAMEPLAY);
  ASSERT_NE(gameplay, 0u);
  // A fade takes 1.25 seconds here, so this is its middle: the old track is not yet silent and the
  // new one already sounds. The second 0.625 at the end of the test completes it, and only then is
  // the old channel stopped.
  fader.Update(0.625f);
  EXPECT_TRUE(hge->Channel_IsPlaying(theme));
  EXPECT_TRUE(hge->Channel_IsPlaying(gameplay));
  EXPECT_GT(Volume(theme), 0);
  EXPECT_GT(Volume(gameplay), 0);
  EXPECT_GT(LoudestAfterAWhile(), 500);
  {
    SCOPED_TRACE("each track is heard on its own volume");
    // Muting one track must leave the other audible, and muting both must give silence, which
    // proves that the sound comes from two separate channels. The theme is then raised again to
    // show that a muted channel was still running.
    hge->Channel_SetVolume(theme, 0);
    EXPECT_GT(LoudestAfterAWhile(), 500);
    hge->Channel_SetVolume(gameplay, 0);
    EXPECT_EQ(LoudestAfterAWhile(), 0);
    hge->Channel_SetVolume(theme, 50);
    EXPECT_GT(LoudestAfterAWhile(), 500);
  }
  fader.Update(0.625f);
  EXPECT_FALSE(hge->Channel_IsPlaying(theme)) << "stopped at the end of its fade-out";
  EXPECT_TRUE(hge->Channel_IsPlaying(gameplay));
}

TEST_F(MixedStreamTest, StopsStaleHandlesAndFreedStreamsChangeOnlyWhatTheyOwn) {
  const HSTREAM theme = g_resources->GetMusicStream(MUS_THEME);
  const HSTREAM gameplay = g_resources->GetMusicStream(MUS_GAMEPLAY);
  const HCHANNEL first = hge->Stream_Play(theme, true, 100);
  ASSERT_NE(first, 0u);
  EXPECT_TRUE(hge->Channel_IsPlaying(first));
  hge->Channel_Stop(first);
  EXPECT_FALSE(hge->Channel_IsPlaying(first));

  const HCHANNEL second = hge->Stream_Play(gameplay, false, 40);  // takes the freed slot
  ASSERT_NE(second, 0u);
  EXPECT_NE(second, first);
  // The first handle's slot now belongs to the second track. Stop and volume calls with the old
  // handle must miss it, so the volume stays at 40 * 128 / 100 = 51 in whole numbers.
  hge->Channel_Stop(first);
  hge->Channel_SetVolume(first, 100);
  EXPECT_TRUE(hge->Channel_IsPlaying(second));
  EXPECT_EQ(Volume(second), 40 * MIX_MAX_VOLUME / 100);

  const HCHANNEL third = hge->Stream_Play(theme, true, 100);
  ASSERT_NE(third, 0u);
  hge->Stream_Free(theme);
  EXPECT_FALSE(hge->Channel_IsPlaying(third)) << "freeing a stream stops its channels";
  EXPECT_TRUE(hge->Channel_IsPlaying(second)) << "and only its own";
  EXPECT_EQ(hge->Stream_Play(theme, true, 100), 0u);
  // The channel already ended with its stream; stopping it again must not disturb the second
  // track.
  hge->Channel_Stop(third);

  // Starting and stopping while the mixer decodes, from two threads at once.
  std::thread other([&] {
    for (int i = 0; i < 100; ++i) hge->Channel_Stop(hge->Stream_Play(gameplay, i % 2 == 0, 30));
  });
  for (int i = 0; i < 100; ++i) {
    const HCHANNEL c = hge->Stream_Play(gameplay, true, 30);
    // A short pause at every tenth start gives the mixer's thread time to decode from a channel
    // before it is stopped; the other rounds stop it almost at once.
    if (i % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    hge->Channel_Stop(c);
  }
  // The other thread plays the gameplay stream, so it has to finish before that stream is freed
  // below.
  other.join();
  EXPECT_TRUE(hge->Channel_IsPlaying(second));
  hge->Stream_Free(gameplay);
  EXPECT_FALSE(hge->Channel_IsPlaying(second));
}

// The engine's shutdown closes the audio and with it every channel: a handle kept from before
// changes nothing then, nor once the audio has opened again and its slot plays anew.
TEST_F(MixedStreamTest, HandlesFromBeforeTheAudioClosedChangeNothing) {
  const HCHANNEL before = hge->Stream_Play(g_resources->GetMusicStream(MUS_THEME), true, 60);
  ASSERT_NE(before, 0u);
  hge->System_Shutdown();
  EXPECT_FALSE(hge->Channel_IsPlaying(before));
  hge->Channel_SetVolume(before, 100);
  hge->Channel_Stop(before);

  ASSERT_TRUE(hge->System_Initiate());
  const HSTREAM gameplay = hge->Stream_Load(kGameplay);
  const HCHANNEL after = hge->Stream_Play(gameplay, true, 40);
  ASSERT_NE(after, 0u);
  // Without the same slot the checks below would pass for the wrong reason. The low bytes agree,
  // so the old handle can be told apart just by its remaining bits.
  ASSERT_EQ(after & 0xFF, before & 0xFF) << "the same slot plays again";
  hge->Channel_SetVolume(before, 100);
  hge->Channel_Stop(before);
  EXPECT_FALSE(hge->Channel_IsPlaying(before));
  EXPECT_TRUE(hge->Channel_IsPlaying(after));
  EXPECT_EQ(Volume(after), 40 * MIX_MAX_VOLUME / 100);
  hge->Stream_Free(gameplay);
}

TEST_F(MixedStreamTest, ADamagedMusicFileLoadsAsNothing) {
  std::vector<char> bytes = Slurp(kTheme);
  // Zeros over the first 200 bytes destroy the start of the Ogg headers, so loading must give 0.
  // The half file below keeps its headers and has to load and be heard.
  std::fill(bytes.begin(), bytes.begin() + 200, 0);
  EXPECT_EQ(hge->Stream_Load(bytes.data(), DWORD(bytes.size())), 0u);
  bytes = Slurp(kTheme);
  bytes.resize(bytes.size() / 2);
  const HSTREAM half = hge->Stream_Load(bytes.data(), DWORD(bytes.size()));
  ASSERT_NE(half, 0u) << "a cut file plays as far as it goes";
  const HCHANNEL c = hge->Stream_Play(half, true, 100);
  EXPECT_GT(LoudestAfterAWhile(), 500);
  EXPECT_TRUE(hge->Channel_IsPlaying(c));
  hge->Stream_Free(half);
}

}  // namespace
