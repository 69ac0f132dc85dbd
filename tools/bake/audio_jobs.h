// The game's sounds and music: recipes that synthesise each file, and the step that renders
// and encodes them all in parallel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bake.h"
#include "synth.h"

struct AudioJob {
  std::string file;                     // under source/sounds/
  std::function<synth::Buffer()> make;  // synthesises the whole clip
  float quality = 0.4f;                 // Vorbis VBR quality
};

std::vector<AudioJob> SoundJobs();  // the 56 effects (sounds.cpp)
std::vector<AudioJob> MusicJobs();  // the 4 music tracks (music.cpp)
