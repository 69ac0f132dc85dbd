// A small deterministic synthesiser for the game's sound effects and music: oscillators,
// noise, plucked strings, bells and envelopes mixed into float buffers at 44.1 kHz.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;

// Fixed-seed random numbers, so every bake writes the same samples.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t NextU32();
  float Uniform(float lo, float hi);  // [lo, hi)
  float Bipolar() { return Uniform(-1.0f, 1.0f); }

 private:
  uint32_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw };

// Attack/hold then an exponential fall to silence at the note's end.
struct Env {
  double attack = 0.005;  // seconds of linear rise
  double hold = 0.0;      // seconds at full level after the attack
  double curve = 4.0;     // steepness of the fall (0 = linear)
};

// A mono or interleaved-stereo sample buffer.
struct Buffer {
  int channels = 1;
  std::vector<float> samples;

  Buffer() = default;
  Buffer(double seconds, int channelCount);
  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
  double Seconds() const { return static_cast<double>(Frames()) / kRate; }
};

// A voice's placement: start time, length, loudness and stereo position (-1 left .. 1 right;
// ignored for mono). With wrap set, a note running past the end continues at the start, so
// a music loop joins seamlessly.
struct Place {
  double start = 0;
  double length = 0.1;
  float amp = 0.5f;
  float pan = 0;
  bool wrap = false;
};

// A tone gliding exponentially from f0 to f1 Hz, with optional vibrato.
void AddTone(Buffer& out, const Place& at, double f0, double f1, Wave wave, const Env& env,
             double vibratoHz = 0, double vibratoDepth = 0);
// Noise shaped by an envelope and a band (one-pole low-pass at `lowHz`, high-pass at `highHz`;
// 0 leaves that side open). The cutoffs glide linearly to lowHzEnd/highHzEnd when given.
void AddNoise(Buffer& out, const Place& at, Rng& rng, const Env& env, double lowHz,
              double highHz, double lowHzEnd = -1, double highHzEnd = -1);
// A plucked string (Karplus-Strong): pizzicato, harp and guitar-like notes.
void AddPluck(Buffer& out, const Place& at, double freq, Rng& rng, float brightness = 0.5f);
// A bell or mallet: a few inharmonic partials, each decaying at its own rate.
void AddBell(Buffer& out, const Place& at, double freq, const double* ratios,
             const float* gains, int partials, double decayCurve = 5.0);
// Common mallets built on AddBell.
void AddMarimba(Buffer& out, const Place& at, double freq);
void AddChime(Buffer& out, const Place& at, double freq);
// A soft kick and a short hi-hat for gentle rhythms.
void AddKick(Buffer& out, const Place& at);
void AddHat(Buffer& out, const Place& at, Rng& rng);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);

// Scales the buffer so its peak sits at `peakDb` dBFS (e.g. -3) and fades both ends over
// `fadeSeconds` against clicks. A silent buffer is left as it is.
void Normalize(Buffer& buf, double peakDb, double fadeSeconds = 0.003);
// Peak-normalises without touching the ends (for seamless loops).
void NormalizeLoop(Buffer& buf, double peakDb);
// A feedback echo, for space in the music (wraps around in loops).
void AddEcho(Buffer& buf, double delaySeconds, float feedback, float mix, bool wrap);

}  // namespace synth
