/*
 * Builds a whole WAV in memory, a 44-byte header and then the samples, with every number written
 * lowest byte first.
 */
#include "support/wav_fixture.h"

#include <cstdint>

#include "support/test_env.h"

std::string MakeWav(float seconds) {
  const int rate = 22050;
  const int samples = int(seconds * rate);
  std::string out;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
  };
  auto put16 = [&](uint16_t v) {
    out += char(v & 0xFF);
    out += char(v >> 8);
  };
  out += "RIFF";
  // Counts the bytes after this field: one second has 22050 samples, giving 36 + 44100 = 44136.
  put32(uint32_t(36 + samples * 2));
  out += "WAVEfmt ";
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  out += "data";
  put32(uint32_t(samples * 2));
  // The sign flips every 50 samples, so a period is 100 samples, about 220 Hz.
  for (int i = 0; i < samples; ++i) put16(uint16_t((i / 50) % 2 ? 8000 : -8000));
  return out;
}

std::string WriteWav(const std::filesystem::path& folder, const std::string& name, float seconds) {
  const std::filesystem::path path = folder / name;
  WriteFile(path, MakeWav(seconds));
  return path.string();
}
