/*
 * Mixes synthetic voices into a float buffer, sample by sample. Each voice pairs a Writer, which
 * places samples in time and across the stereo field, with an EnvStepper that shapes their
 * loudness. Marimba and chime are presets over the bell, the kick over the tone, the hat over the
 * noise. Voices add to what the buffer holds and can exceed full scale, so apply echo after the
 * last voice and peak scaling after that.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// An envelope stepped sample by sample: linear attack, hold, then an exponential fall that
// reaches 0 exactly at the note's end. Stepping avoids an exp() per sample.
class EnvStepper {
 public:
  EnvStepper(const Env& env, double length) {
    total_ = std::lround(length * kRate);
    attack_ = std::lround(env.attack * kRate);
    holdEnd_ = attack_ + std::lround(env.hold * kRate);
    // At least 1, because step_ divides by it. When attack and hold fill the whole note, Next()
    // returns 0 at total_ before any fall begins, so the note stops without a fade.
    long fall = std::max(1L, total_ - holdEnd_);
    linear_ = env.curve <= 0.001;
    floor_ = linear_ ? 0 : std::exp(-env.curve);
    step_ = linear_ ? 1.0 / fall : std::exp(-env.curve / fall);
  }
  // Keeps its own position, so call it exactly once per sample, in order.
  double Next() {
    long i = i_++;
    if (i >= total_) return 0;
    if (i < attack_) return static_cast<double>(i) / attack_;
    if (i < holdEnd_) return 1;
    double v;
    if (linear_) {
      v = 1 - fallen_;
      fallen_ += step_;
    } else {
      // Rescales the decaying g_ to run from 1 down to 0 instead of stopping at floor_. With curve
      // 2, floor_ is 0.135; halfway down, g_ is 0.368 and v is 0.27.
      v = (g_ - floor_) / (1 - floor_);
      g_ *= step_;
    }
    return std::max(0.0, v);
  }

 private:
  long total_ = 0, attack_ = 0, holdEnd_ = 0, i_ = 0;
  bool linear_ = false;
  double floor_ = 0, step_ = 0, g_ = 1, fallen_ = 0;
};

// Band-limited step correction for square and saw (polyBLEP).
double PolyBlep(double phase, double dt) {
  // Within one sample after the wrap the correction climbs from -1 to 0; within one sample before
  // it, from 0 to 1. A saw at phase 0 thus gives -1 + 1 = 0, the middle of its jump.
  if (phase < dt) {
    double x = phase / dt;
    return x + x - x * x - 1;
  }
  if (phase > 1 - dt) {
    double x = (phase - 1) / dt;
    return x * x + x + x + 1;
  }
  return 0;
}

double OneSample(Wave wave, double phase, double dt) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Square: {
      double v = phase < 0.5 ? 1 : -1;
      v += PolyBlep(phase, dt);
      double shifted = phase + 0.5;
      if (shifted >= 1) shifted -= 1;
      return v - PolyBlep(shifted, dt);
    }
    case Wave::Saw:
      return 2 * phase - 1 - PolyBlep(phase, dt);
  }
  return 0;
}

// Writes voices into a buffer, mono or panned stereo, cutting or wrapping at the end.
class Writer {
 public:
  Writer(Buffer& out, const Place& at) : out_(out), at_(at) {
    frames_ = static_cast<long>(out.Frames());
    first_ = std::lround(at.start * kRate);
    count_ = std::lround(at.length * kRate);
    // Equal-power panning: pan -1..1 becomes an angle of 0..pi/2. Centre gives a gain of 1 on both
    // sides, hard left 1.41 and 0.
    double angle = (std::clamp(at.pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4;
    gainL_ = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
    gainR_ = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
  }
  long Count() const { return count_; }
  void Add(long i, double v) {
    long frame = first_ + i;
    if (frames_ == 0) return;
    if (frame < 0 || frame >= frames_) {
      if (!at_.wrap) return;
      // The remainder keeps the sign of frame, hence the second step: with 100 frames, 250 becomes
      // 50 and -1 becomes 99. The empty-buffer test above prevents a division by zero.
      frame %= frames_;
      if (frame < 0) frame += frames_;
    }
    float s = static_cast<float>(v) * at_.amp;
    if (out_.channels == 1) {
      out_.samples[frame] += s;
    } else {
      out_.samples[2 * frame] += s * gainL_;
      out_.samples[2 * frame + 1] += s * gainR_;
    }
  }

 private:
  Buffer& out_;
  Place at_;
  long frames_ = 0, first_ = 0, count_ = 0;
  float gainL_ = 1, gainR_ = 1;
};

}  // namespace

// A zero state would stay zero forever, so the constructor replaces a zero seed.
uint32_t Rng::NextU32() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

float Rng::Uniform(float lo, float hi) {
  return lo + (hi - lo) * static_cast<float>(NextU32() >> 8) / static_cast<float>(1u << 24);
}

Buffer::Buffer(double seconds, int channelCount) : channels(channelCount) {
  samples.assign(static_cast<size_t>(std::lround(seconds * kRate)) * channels, 0.0f);
}

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

void AddTone(Buffer& out, const Place& at, double f0, double f1, Wave wave, const Env& env,
             double vibratoHz, double vibratoDepth) {
  Writer w(out, at);
  EnvStepper level(env, at.length);
  double phase = 0;
  double f = f0;
  // The glide is exponential: one constant factor per sample.
  double glide = w.Count() > 0 ? std::pow(f1 / f0, 1.0 / static_cast<double>(w.Count())) : 1;
  double vibStep = kTwoPi * vibratoHz / kRate;
  for (long i = 0; i < w.Count(); ++i) {
    double fi = f;
    if (vibratoDepth > 0) fi *= 1 + vibratoDepth * std::sin(vibStep * static_cast<double>(i));
    double dt = fi / kRate;
    w.Add(i, OneSample(wave, phase, dt) * level.Next());
    // Accumulating the phase, rather than computing it from i, keeps the wave continuous while
    // glide and vibrato move the frequency.
    phase += dt;
    if (phase >= 1) phase -= std::floor(phase);
    f *= glide;
  }
}

// Draws one random number per sample from the caller's generator, so changing a note's length
// alters later sounds that share it.
void AddNoise(Buffer& out, const Place& at, Rng& rng, const Env& env, double lowHz,
              double highHz, double lowHzEnd, double highHzEnd) {
  Writer w(out, at);
  EnvStepper level(env, at.length);
  if (lowHzEnd < 0) lowHzEnd = lowHz;
  if (highHzEnd < 0) highHzEnd = highHz;
  double low = 0, highState = 0, lowCoef = 0, highCoef = 0;
  for (long i = 0; i < w.Count(); ++i) {
    if (i % 32 == 0) {  // gliding cutoffs move slowly enough to update in blocks
      double u = static_cast<double>(i) / static_cast<double>(w.Count());
      double lo = lowHz + (lowHzEnd - lowHz) * u, hi = highHz + (highHzEnd - highHz) * u;
      lowCoef = lo > 0 ? 1 - std::exp(-kTwoPi * lo / kRate) : 0;
      highCoef = hi > 0 ? 1 - std::exp(-kTwoPi * hi / kRate) : 0;
    }
    double x = rng.Bipolar();
    if (lowCoef > 0) {
      low += lowCoef * (x - low);
      x = low;
    }
    if (highCoef > 0) {
      highState += highCoef * (x - highState);
      x -= highState;
    }
    w.Add(i, x * level.Next());
  }
}

void AddPluck(Buffer& out, const Place& at, double freq, Rng& rng, float brightness) {
  Writer w(out, at);
  // The line holds one cycle, so its length sets the pitch: 440 Hz gives 100 samples. With fewer
  // than 2, next would equal pos.
  size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(kRate / freq)));
  std::vector<float> line(period);
  float smooth = 0;
  for (float& s : line) {
    float x = rng.Bipolar();
    smooth += (0.2f + 0.8f * brightness) * (x - smooth);
    s = smooth;
  }
  // Loss per period chosen so the string dies away within roughly the note's length.
  double decay = std::pow(0.001, 1.0 / (at.length * freq));
  // Leaves the string alone until about 80% of the note, then fades it to zero, so any remaining
  // vibration does not end in a click.
  EnvStepper tail(Env{0.001, at.length * 0.8, 2.0}, at.length);
  size_t pos = 0;
  for (long i = 0; i < w.Count(); ++i) {
    size_t next = (pos + 1) % period;
    float y = line[pos];
    // Slot next still holds the previous cycle's value. Averaging neighbours damps high harmonics
    // faster than low ones, as on a real string.
    line[pos] = static_cast<float>(decay * (0.5 * (y + line[next])));
    pos = next;
    w.Add(i, y * tail.Next());
  }
}

void AddBell(Buffer& out, const Place& at, double freq, const double* ratios, const float* gains,
             int partials, double decayCurve) {
  Writer w(out, at);
  for (int k = 0; k < partials; ++k) {
    double f = freq * ratios[k];
    // Partials at or above half the sample rate would alias to false pitches. The marimba's 9.7
    // ratio, for example, drops out above about 2273 Hz.
    if (f >= kRate / 2.0) continue;
    // Higher partials fall faster: a decayCurve of 5 gives 5, 8.5 and 12 for the first three.
    EnvStepper level(Env{0.002, 0, decayCurve * (1 + 0.7 * k)}, at.length);
    // A rotating phasor gives the sine without a sin() per sample.
    double step = kTwoPi * f / kRate;
    double c = std::cos(step), s = std::sin(step), re = 1, im = 0;
    for (long i = 0; i < w.Count(); ++i) {
      w.Add(i, gains[k] * im * level.Next());
      double nre = re * c - im * s;
      im = re * s + im * c;
      re = nre;
    }
  }
}

void AddMarimba(Buffer& out, const Place& at, double freq) {
  static const double ratios[] = {1.0, 3.93, 9.7};
  static const float gains[] = {1.0f, 0.3f, 0.08f};
  AddBell(out, at, freq, ratios, gains, 3, 5.0);
}

void AddChime(Buffer& out, const Place& at, double freq) {
  static const double ratios[] = {1.0, 2.0, 2.76, 5.4};
  static const float gains[] = {1.0f, 0.35f, 0.3f, 0.12f};
  AddBell(out, at, freq, ratios, gains, 4, 4.0);
}

void AddKick(Buffer& out, const Place& at) {
  AddTone(out, at, 130, 42, Wave::Sine, Env{0.002, 0.01, 5.0});
}

void AddHat(Buffer& out, const Place& at, Rng& rng) {
  AddNoise(out, at, rng, Env{0.001, 0, 6.0}, 0, 7000);
}

void Normalize(Buffer& buf, double peakDb, double fadeSeconds) {
  NormalizeLoop(buf, peakDb);
  size_t frames = buf.Frames();
  // At most half the frames, so the two fades never overlap. They follow the scaling, so a peak
  // inside a fade ends up below peakDb.
  size_t fade = std::min(frames / 2, static_cast<size_t>(fadeSeconds * kRate));
  for (size_t i = 0; i < fade; ++i) {
    float g = static_cast<float>(i) / static_cast<float>(fade);
    for (int c = 0; c < buf.channels; ++c) {
      buf.samples[i * buf.channels + c] *= g;
      buf.samples[(frames - 1 - i) * buf.channels + c] *= g;
    }
  }
}

void NormalizeLoop(Buffer& buf, double peakDb) {
  float peak = 0;
  for (float s : buf.samples) peak = std::max(peak, std::fabs(s));
  if (peak <= 1e-9f) return;
  float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
  for (float& s : buf.samples) s *= gain;
}

void AddEcho(Buffer& buf, double delaySeconds, float feedback, float mix, bool wrap) {
  long frames = static_cast<long>(buf.Frames());
  long delay = std::lround(delaySeconds * kRate);
  if (frames == 0 || delay <= 0) return;
  const std::vector<float> dry = buf.samples;
  std::vector<float> echo(dry.size(), 0.0f);
  // A loop's echo tail runs on into its own beginning; a few rounds settle it.
  int rounds = wrap ? 3 : 1;
  for (int round = 0; round < rounds; ++round) {
    for (long i = 0; i < frames; ++i) {
      long from = i - delay;
      if (from < 0) {
        if (!wrap) continue;
        from += frames;
        // A delay longer than the buffer gives no echo here, even in a loop.
        if (from < 0) continue;
      }
      for (int c = 0; c < buf.channels; ++c) {
        // Stereo echoes cross over, so repeats move from side to side.
        int src = buf.channels == 2 ? 1 - c : c;
        size_t a = static_cast<size_t>(from) * buf.channels + src;
        // Assigns rather than adds, so each round recomputes the echo; in a loop, round two finds
        // the tail that was still zero when round one read it. With feedback and mix both 0.3, the
        // first repeat is 0.09 of the dry sound and the next 0.027.
        echo[static_cast<size_t>(i) * buf.channels + c] = feedback * (dry[a] + echo[a]);
      }
    }
  }
  for (size_t i = 0; i < dry.size(); ++i) buf.samples[i] = dry[i] + mix * echo[i];
}

}  // namespace synth
