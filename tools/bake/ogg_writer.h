// Encodes a synthesised buffer as an Ogg Vorbis file.
#pragma once

#include <cstdint>
#include <string>

#include "synth.h"

// Writes `buf` (mono or stereo, 44.1 kHz) to `path` at Vorbis VBR `quality` (-0.1..1).
// The stream's serial number is fixed by the caller, so the same samples give the same bytes.
bool WriteOggVorbis(const std::string& path, const synth::Buffer& buf, float quality,
                    uint32_t serial);
