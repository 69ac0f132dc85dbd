// The game's 56 sound effects, each synthesised from a short recipe. All are mono, short and
// one-shot; each has its own fixed random seed.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio_jobs.h"

using namespace synth;

namespace {

// Start and length are in seconds. Pan and wrap keep the defaults of Place, unlike the music's
// notes, which set both.
Place At(double start, double length, float amp) {
  Place p;
  p.start = start;
  p.length = length;
  p.amp = amp;
  return p;
}

// --- building blocks ---------------------------------------------------------------------

void Chirp(Buffer& b, double start, double f0, double f1, double length, float amp) {
  // The pitch moves from f0 to f1, so the order of the two decides the direction: 2600 to 3500
  // chirps upward, 3600 to 2300 downward.
  AddTone(b, At(start, length, amp), f0, f1, Wave::Sine, Env{0.004, 0.0, 3.0}, 28, 0.02);
}

// A short percussive noise burst: clicks, taps, pops.
void Burst(Buffer& b, Rng& rng, double start, double length, float amp, double low,
           double high) {
  AddNoise(b, At(start, length, amp), rng, Env{0.0008, 0.0, 6.0}, low, high);
}

void Pop(Buffer& b, Rng& rng, double start, double freq, float amp) {
  // Starts an octave high and drops to `freq` within 70 ms, so a pop at 420 Hz begins at 840. The
  // drop makes the pop; the burst only adds its attack.
  AddTone(b, At(start, 0.07, amp), freq * 2, freq, Wave::Sine, Env{0.001, 0.0, 5.0});
  Burst(b, rng, start, 0.02, amp * 0.4f, 3000, 300);
}

// Firework crackle: many tiny clicks scattered over [from, to).
void Crackle(Buffer& b, Rng& rng, double from, double to, int clicks, float amp) {
  // Clicks are placed at random, not in time order, and get quieter the later they fall: full
  // `amp` at `from`, 0.65 of it halfway, 0.3 at `to`. `to` must lie after `from`, since the fade
  // divides by the distance between them.
  for (int i = 0; i < clicks; ++i) {
    double t = from + (to - from) * rng.Uniform(0, 1);
    float fade = static_cast<float>(1.0 - (t - from) / (to - from));
    Burst(b, rng, t, rng.Uniform(0.002f, 0.008f), amp * (0.3f + 0.7f * fade),
          0, rng.Uniform(1500, 5000));
  }
}

// A sine sinking from 110 to 32 Hz carries the weight, and noise covers the first 80% of it at 80%
// of the level. With length 0.5 and amp 0.7 the noise lasts 0.4 s at 0.56.
void Boom(Buffer& b, Rng& rng, double start, double length, float amp) {
  AddTone(b, At(start, length, amp), 110, 32, Wave::Sine, Env{0.002, 0.02, 4.0});
  AddNoise(b, At(start, length * 0.8, amp * 0.8f), rng, Env{0.001, 0.0, 5.0}, 900, 40, 200, 40);
}

// Takes hertz, not a note number, so callers convert with NoteHz first.
void Ting(Buffer& b, double start, double freq, double length, float amp) {
  AddChime(b, At(start, length, amp), freq);
}

// Coins or crystals raining: `count` tings of random pitch from `notes`.
void Shower(Buffer& b, Rng& rng, double from, double to, int count, const double* notes,
            int noteCount, float amp) {
  for (int i = 0; i < count; ++i) {
    // Splits the span into equal slots and delays each ting by up to 20 ms. 16 tings from 0.08 to
    // 0.62 start about 34 ms apart, the last near 0.59. Each rings for 0.18 s, so the sound runs
    // on past `to` and the buffer needs room for that.
    double t = from + (to - from) * static_cast<double>(i) / count + rng.Uniform(0, 0.02f);
    // The modulo picks the note, so `noteCount` must be above zero and no larger than the array.
    double f = NoteHz(notes[rng.NextU32() % static_cast<uint32_t>(noteCount)]);
    Ting(b, t, f, 0.18, amp * rng.Uniform(0.5f, 1.0f));
  }
}

// Four snaps 12 ms apart, at 1, 0.82, 0.64 and 0.46 of `amp`. The random delay is at most 6 ms,
// half the spacing, so they keep their order and the decay stays audible. A faint falling tone
// underneath gives the shell some body.
void Crack(Buffer& b, Rng& rng, double start, float amp) {
  for (int i = 0; i < 4; ++i) {
    Burst(b, rng, start + 0.012 * i + rng.Uniform(0, 0.006f), 0.015, amp * (1.0f - 0.18f * i),
          9000, 1800);
  }
  AddTone(b, At(start, 0.08, amp * 0.25f), 2400, 1900, Wave::Triangle, Env{0.001, 0, 6});
}

// Many little bird feet: `rate` steps per second with slight random timing.
void Patter(Buffer& b, Rng& rng, double from, double to, double rate, float amp) {
  for (double t = from; t < to; t += 1.0 / rate) {
    // The delay is at most 0.4 of a step, so no foot overtakes the next: at 26 steps a second the
    // feet are 38 ms apart and move by up to 15 ms. `rate` must be positive.
    double jitter = rng.Uniform(0, 0.4f) / rate;
    Burst(b, rng, t + jitter, 0.012, amp * rng.Uniform(0.5f, 1.0f), rng.Uniform(1800, 3200),
          400);
  }
}

// A noisy knock of 30 ms over a tone at half the level that rings three times as long.
void Hammer(Buffer& b, Rng& rng, double start, float amp) {
  Burst(b, rng, start, 0.03, amp, 5000, 500);
  AddTone(b, At(start, 0.09, amp * 0.5f), 900, 700, Wave::Triangle, Env{0.001, 0, 6});
}

void Rustle(Buffer& b, Rng& rng, double length, double lowFrom, double lowTo) {
  // Paper: dense crinkles whose brightness glides.
  for (double t = 0; t < length * 0.92; t += 0.012) {
    // `u` is the position in the sound, 0 to just under 0.92; stopping the grains there leaves the
    // last ones room to die away. In PapirusClose the first frequency glides from 6500 toward 1500
    // and passes 4000 halfway.
    double u = t / length;
    double low = lowFrom + (lowTo - lowFrom) * u;
    // An arch that swells to its peak at about 45% of the length. The factor 1.1 brings it down
    // early, at u = 0.91, and the clamp then holds the sine at zero instead of letting it go
    // negative. The added 0.05 keeps the first and last grains faintly audible.
    float amp = static_cast<float>(std::sin(3.14159 * std::min(1.0, u * 1.1)) + 0.05);
    AddNoise(b, At(t + rng.Uniform(0, 0.006f), rng.Uniform(0.008f, 0.03f), amp * 0.6f), rng,
             Env{0.002, 0, 3}, low, 700);
  }
  // A quiet, unbroken layer beneath the grains, at the midpoint of the glide, so the gaps between
  // them don't fall silent.
  AddNoise(b, At(0, length, 0.15f), rng, Env{0.05, 0, 2}, (lowFrom + lowTo) / 2, 1000);
}

// Spreads the notes `spacing` seconds apart, each a marimba note doubled an octave higher by a
// chime at half the level. Nothing is fitted to the buffer here: the caller picks `length` to
// cover (count - 1) * spacing + noteLength.
Buffer Chord(double length, const double* notes, int count, double spacing, double noteLength) {
  Buffer b(length, 1);
  for (int i = 0; i < count; ++i) {
    AddMarimba(b, At(i * spacing, noteLength, 0.5f), NoteHz(notes[i]));
    Ting(b, i * spacing, NoteHz(notes[i] + 12), noteLength, 0.25f);
  }
  return b;
}

// --- the recipes ---------------------------------------------------------------------------

Buffer LevelLose() {
  // Three notes step down by semitones. The first two last 0.42 s of their 0.45 s slots, which
  // leaves a small gap; the third starts at 0.9 and lasts 1.1 s, exactly to the end of the buffer.
  Buffer b(2.0, 1);
  const double notes[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i) {
    bool last = i == 2;
    double len = last ? 1.1 : 0.42;
    double f = NoteHz(notes[i]);
    Env env{0.03, last ? 0.3 : 0.15, 2.5};
    // The last note sags to 0.84 of its pitch, about three semitones.
    AddTone(b, At(0.45 * i, len, 0.4f), f, last ? f * 0.84 : f, Wave::Triangle, env, 5.5,
            last ? 0.012 : 0.004);
    // The lower layer ends at 0.42 f, which is half of 0.84 f, so it stays an octave below the
    // upper one through the whole slide. Change both factors together.
    AddTone(b, At(0.45 * i, len, 0.25f), f / 2, last ? f * 0.42 : f / 2, Wave::Square, env);
  }
  return b;
}

// A rising major arpeggio, one note every 0.11 s, whose last note starts at 0.44. The held triad
// enters at 0.55, where a sixth note would fall, so it continues the rhythm.
Buffer LevelWin() {
  Buffer b(2.5, 1);
  Rng rng(101);
  const double notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) {
    AddMarimba(b, At(0.11 * i, 0.7, 0.45f), NoteHz(notes[i]));
    Ting(b, 0.11 * i, NoteHz(notes[i] + 12), 0.6, 0.2f);
  }
  for (double n : {72.0, 76.0, 79.0}) {
    AddTone(b, At(0.55, 1.9, 0.18f), NoteHz(n), NoteHz(n), Wave::Triangle, Env{0.02, 0.3, 3});
  }
  AddNoise(b, At(0.5, 2.0, 0.25f), rng, Env{0.005, 0.0, 4.0}, 0, 6000);
  return b;
}

Buffer LevelStart() {
  Buffer b(1.2, 1);
  const double notes[] = {67, 72, 76};
  const double lens[] = {0.14, 0.14, 0.85};
  // Two short pickup notes lead to a long one at 0.32 s, which ends at 1.17 of the 1.2 s. Each
  // note is a saw and a sine at the same pitch.
  for (int i = 0; i < 3; ++i) {
    double f = NoteHz(notes[i]);
    Env env{0.012, i == 2 ? 0.25 : 0.04, 3};
    AddTone(b, At(0.16 * i, lens[i], 0.35f), f, f, Wave::Saw, env, 5, i == 2 ? 0.006 : 0);
    AddTone(b, At(0.16 * i, lens[i], 0.35f), f, f, Wave::Sine, env);
  }
  return b;
}

Buffer Building() {
  Buffer b(1.5, 1);
  Rng rng(103);
  // Knocks at 0, 0.13 and 0.26 s, finished before the two-note answer starts at 0.5.
  for (int i = 0; i < 3; ++i) Hammer(b, rng, 0.13 * i, 0.6f);
  AddMarimba(b, At(0.5, 0.3, 0.5f), NoteHz(76));
  AddMarimba(b, At(0.7, 0.8, 0.55f), NoteHz(81));
  Ting(b, 0.7, NoteHz(88), 0.8, 0.25f);
  return b;
}

Buffer Coin() {
  Buffer b(0.12, 1);
  Ting(b, 0.0, NoteHz(83), 0.05, 0.5f);
  // The second ting starts before the first one's 50 ms are over, so the two blend, and it ends
  // exactly with the buffer: 0.035 + 0.085 = 0.12.
  Ting(b, 0.035, NoteHz(88), 0.085, 0.6f);
  return b;
}

Buffer MouseClick() {
  Buffer b(0.06, 1);
  Rng rng(105);
  Burst(b, rng, 0.0, 0.03, 0.7f, 3500, 700);
  AddTone(b, At(0.0, 0.05, 0.4f), 1500, 1100, Wave::Triangle, Env{0.001, 0, 7});
  return b;
}

Buffer PapirusClose() {
  Buffer b(0.4, 1);
  Rng rng(106);
  Rustle(b, rng, 0.4, 6500, 1500);
  return b;
}

Buffer PapirusStart() {
  Buffer b(0.5, 1);
  Rng rng(107);
  // Runs the glide the opposite way to PapirusClose: this one brightens, that one darkens.
  Rustle(b, rng, 0.5, 1500, 7000);
  return b;
}

Buffer Firework() {
  Buffer b(1.2, 1);
  // One generator feeds the whole recipe in call order, so adding, removing or moving a call that
  // draws from it changes each random sound after it.
  Rng rng(108);
  AddNoise(b, At(0.0, 0.45, 0.4f), rng, Env{0.3, 0.0, 2}, 1500, 600, 5000, 2500);
  // The boom starts just as the rising noise ends at 0.45, and the crackle joins at 0.55 while the
  // boom still sounds. Clicks stop at 1.18 because one can last 8 ms and the buffer ends at 1.2.
  Boom(b, rng, 0.45, 0.5, 0.7f);
  Crackle(b, rng, 0.55, 1.18, 70, 0.5f);
  return b;
}

Buffer Firework1() {
  Buffer b(1.1, 1);
  Rng rng(109);
  // No lead-in here: the boom comes at once, followed by a denser crackle, 110 clicks in about a
  // second against 70 in 0.63 s for Firework.
  Boom(b, rng, 0.0, 0.35, 0.6f);
  Crackle(b, rng, 0.1, 1.08, 110, 0.5f);
  return b;
}

Buffer Firework2() {
  Buffer b(1.2, 1);
  Rng rng(110);
  AddTone(b, At(0.0, 0.9, 0.8f), 80, 28, Wave::Sine, Env{0.003, 0.05, 3.5});
  AddNoise(b, At(0.0, 0.7, 0.6f), rng, Env{0.002, 0, 4}, 400, 30);
  const double sparkle[] = {91, 95, 98, 100, 103};
  // Tings take the place of the crackle. The last starts by about 0.97 and rings for 0.18 s,
  // within the 1.2 s buffer.
  Shower(b, rng, 0.25, 1.0, 14, sparkle, 5, 0.18f);
  return b;
}

Buffer Firework3() {
  Buffer b(1.0, 1);
  Rng rng(111);
  // Two booms, the second louder and starting 20 ms before the first ends, so there is no hole
  // between them.
  Boom(b, rng, 0.02, 0.3, 0.6f);
  Boom(b, rng, 0.3, 0.35, 0.7f);
  Crackle(b, rng, 0.4, 0.98, 45, 0.4f);
  return b;
}

Buffer Firework4() {
  Buffer b(1.3, 1);
  Rng rng(112);
  // The whistle climbs for 0.65 s and the boom starts at the moment it stops; move one and the
  // other must follow.
  AddTone(b, At(0.0, 0.65, 0.35f), 700, 2600, Wave::Sine, Env{0.05, 0.5, 1}, 9, 0.015);
  Boom(b, rng, 0.65, 0.35, 0.6f);
  Crackle(b, rng, 0.7, 1.28, 60, 0.45f);
  return b;
}

Buffer ChainsBreaks() {
  Buffer b(0.45, 1);
  Rng rng(113);
  // Partials at ratios that are not whole numbers give a metallic ring instead of a clear note: a
  // base of 520 Hz adds about 1206, 2132 and 3510 Hz. Both tables must hold as many entries as the
  // count of 4 passed to AddBell.
  static const double ratios[] = {1.0, 2.32, 4.1, 6.75};
  static const float gains[] = {1.0f, 0.6f, 0.4f, 0.25f};
  AddBell(b, At(0.0, 0.3, 0.6f), 520, ratios, gains, 4, 6);
  Burst(b, rng, 0.0, 0.02, 0.5f, 8000, 1500);
  for (int i = 0; i < 6; ++i) {
    AddBell(b, At(0.07 + 0.045 * i + rng.Uniform(0, 0.015f), 0.15, 0.25f),
            rng.Uniform(1800, 3200), ratios, gains, 4, 6);
  }
  return b;
}

Buffer BonusBomb() {
  Buffer b(1.0, 1);
  Rng rng(114);
  AddTone(b, At(0.0, 0.7, 0.9f), 95, 28, Wave::Sine, Env{0.002, 0.04, 3.5});
  AddNoise(b, At(0.0, 0.95, 0.8f), rng, Env{0.002, 0.02, 4}, 1200, 30, 150, 30);
  // Falling debris: eight small bursts, 80 ms apart and up to 40 ms late, the last over by 0.89 s.
  for (int i = 0; i < 8; ++i) {
    Burst(b, rng, 0.25 + 0.08 * i + rng.Uniform(0, 0.04f), 0.04, 0.25f, 1500, 200);
  }
  return b;
}

Buffer Gem() {
  Buffer b(0.35, 1);
  const double notes[] = {88, 95, 92, 100};
  // Each ting starts 30 ms later and is 30 ms shorter than the one before, so all four stop
  // together at 0.35: the last starts at 0.09 and lasts 0.26.
  for (int i = 0; i < 4; ++i) Ting(b, 0.03 * i, NoteHz(notes[i]), 0.35 - 0.03 * i, 0.35f);
  return b;
}

Buffer Launch() {
  Buffer b(0.2, 1);
  Rng rng(116);
  AddTone(b, At(0.0, 0.18, 0.6f), 260, 150, Wave::Triangle, Env{0.002, 0.0, 4}, 35, 0.04);
  AddNoise(b, At(0.02, 0.17, 0.4f), rng, Env{0.03, 0, 3}, 3000, 1500, 7000, 3000);
  return b;
}

Buffer MouseOver() {
  Buffer b(0.04, 1);
  AddTone(b, At(0.0, 0.04, 0.5f), 1250, 1400, Wave::Sine, Env{0.003, 0, 4});
  return b;
}

Buffer ColorBonus() {
  Buffer b(0.8, 1);
  Rng rng(118);
  for (int i = 0; i < 12; ++i) {
    // Steps of 2.5 semitones take the run from 72 to 99.5. NoteHz accepts the half notes, so the
    // climb doesn't settle into a scale.
    Ting(b, 0.045 * i, NoteHz(72 + 2.5 * i), 0.28, 0.25f);
  }
  AddNoise(b, At(0.0, 0.8, 0.25f), rng, Env{0.4, 0.0, 3}, 0, 4000, -1, 8000);
  AddTone(b, At(0.0, 0.75, 0.2f), 400, 1600, Wave::Sine, Env{0.2, 0.2, 2}, 7, 0.02);
  return b;
}

Buffer BirdsWalk() {
  Buffer b(1.5, 1);
  Rng rng(119);
  Patter(b, rng, 0.0, 1.4, 26, 0.5f);
  // Chirps at uneven times keep the walk from sounding mechanical.
  for (double t : {0.1, 0.55, 0.9, 1.2}) Chirp(b, t, 2600, 3500, 0.07, 0.3f);
  return b;
}

Buffer BirdsChange() {
  Buffer b(0.15, 1);
  Rng rng(120);
  AddNoise(b, At(0.0, 0.15, 0.6f), rng, Env{0.04, 0, 3}, 1500, 500, 6000, 2000);
  AddTone(b, At(0.0, 0.12, 0.25f), 500, 900, Wave::Sine, Env{0.01, 0, 3});
  return b;
}

Buffer BirdInRow() {
  Buffer b(0.15, 1);
  Rng rng(121);
  Pop(b, rng, 0.0, 220, 0.7f);
  // The chirp starts exactly when the pop's 70 ms tone ends.
  Chirp(b, 0.07, 2800, 3600, 0.06, 0.3f);
  return b;
}

Buffer BirdsWalkInCage() {
  Buffer b(2.0, 1);
  Rng rng(122);
  // Same feet as in BirdsWalk but quicker, 40 steps a second against 26, and with falling chirps
  // at regular intervals of 0.26 s.
  Patter(b, rng, 0.0, 1.9, 40, 0.5f);
  for (int i = 0; i < 7; ++i) Chirp(b, 0.12 + 0.26 * i, 3600, 2300, 0.1, 0.35f);
  return b;
}

Buffer PauseBonus() {
  Buffer b(0.8, 1);
  Rng rng(123);
  Burst(b, rng, 0.0, 0.02, 0.6f, 6000, 2500);
  AddTone(b, At(0.0, 0.05, 0.3f), 2000, 2000, Wave::Sine, Env{0.001, 0, 6});
  // The second tick is lower than the first, 1300 Hz after 2000, and 0.22 s later, like a clock's
  // tick and tock.
  Burst(b, rng, 0.22, 0.02, 0.6f, 4000, 1200);
  AddTone(b, At(0.22, 0.05, 0.3f), 1300, 1300, Wave::Sine, Env{0.001, 0, 6});
  // These three sound together as one chord, unlike the runs elsewhere, and ring to the end of the
  // buffer.
  for (double n : {96.0, 91.0, 100.0}) Ting(b, 0.42, NoteHz(n), 0.38, 0.25f);
  AddNoise(b, At(0.42, 0.38, 0.12f), rng, Env{0.01, 0, 3}, 0, 8000);
  return b;
}

Buffer PricelBonus() {
  Buffer b(0.6, 1);
  AddTone(b, At(0.0, 0.26, 0.5f), 400, 1700, Wave::Triangle, Env{0.01, 0.2, 1}, 12, 0.01);
  // Picks up at the 1700 Hz and the 0.26 s where the rise stops, so the two tones are heard as one
  // sweep up and down.
  AddTone(b, At(0.26, 0.34, 0.5f), 1700, 480, Wave::Triangle, Env{0.001, 0.05, 2.5}, 12, 0.01);
  return b;
}

Buffer ReversBonus() {
  Buffer b(0.8, 1);
  AddTone(b, At(0.0, 0.8, 0.35f), 1300, 180, Wave::Saw, Env{0.01, 0.4, 2}, 22, 0.05);
  // Both ends are half of those above, 650 and 90 against 1300 and 180, so the layers fall an
  // octave apart.
  AddTone(b, At(0.0, 0.8, 0.3f), 650, 90, Wave::Sine, Env{0.01, 0.4, 2}, 22, 0.05);
  return b;
}

Buffer YadroBonus() {
  Buffer b(0.6, 1);
  Rng rng(126);
  AddNoise(b, At(0.0, 0.4, 0.6f), rng, Env{0.15, 0.05, 2}, 800, 200, 3000, 600);
  // The thud lands at 0.32, before the 0.4 s rush of noise is over, so the rush runs into the
  // impact.
  AddTone(b, At(0.32, 0.28, 0.9f), 110, 38, Wave::Sine, Env{0.002, 0.02, 4});
  AddNoise(b, At(0.32, 0.2, 0.4f), rng, Env{0.001, 0, 5}, 500, 30);
  return b;
}

Buffer Particles() {
  Buffer b(1.5, 1);
  Rng rng(127);
  AddNoise(b, At(0.0, 1.5, 0.3f), rng, Env{0.6, 0.2, 2.5}, 2000, 800, 9000, 3000);
  for (int i = 0; i < 26; ++i) {
    double t = 0.05 * i + rng.Uniform(0, 0.03f);
    // The base climbs 0.9 semitones a ting, from 79 to 101.5, while the random part adds up to 3.
    // A ting can therefore be lower than the one before it, though the line as a whole rises.
    Ting(b, t, NoteHz(79 + 0.9 * i + rng.Uniform(0, 3)), 0.2, 0.15f);
  }
  return b;
}

Buffer EggDestroy() {
  Buffer b(0.25, 1);
  Rng rng(128);
  Crack(b, rng, 0.0, 0.8f);
  // A smaller second crunch, 90 ms on, after the snaps of Crack have ended.
  Burst(b, rng, 0.09, 0.05, 0.3f, 5000, 800);
  return b;
}

Buffer EggDestroyBonus() {
  Buffer b(0.7, 1);
  Rng rng(129);
  Crack(b, rng, 0.0, 0.7f);
  const double notes[] = {100, 98, 95, 93, 91, 88};
  // The notes fall through an octave, 100 to 88; the first waits 80 ms so that the crack is heard
  // first.
  for (int i = 0; i < 6; ++i) Ting(b, 0.08 + 0.07 * i, NoteHz(notes[i]), 0.25, 0.3f);
  return b;
}

Buffer EggDestroyCoins() {
  Buffer b(0.8, 1);
  Rng rng(130);
  Crack(b, rng, 0.0, 0.7f);
  const double notes[] = {83, 88, 86, 91};
  // The last coin starts by about 0.61 and rings for 0.18 s, just inside the 0.8 s buffer.
  Shower(b, rng, 0.08, 0.62, 16, notes, 4, 0.3f);
  return b;
}

// Combos climb: each level plays one more note, starting a step higher.
Buffer Combo(int level) {
  // Level n plays entries n - 1 to 2n - 1: level 1 plays 72 and 74, level 4 plays 79, 81, 84, 86
  // and 88.
  const double scale[] = {72, 74, 76, 79, 81, 84, 86, 88, 91};
  // Holds level + 1 notes, so `level` must stay between 1 and 4. A fifth level needs a larger
  // array and a longer scale.
  double notes[5];
  int count = level + 1;
  for (int i = 0; i < count; ++i) notes[i] = scale[level - 1 + i];
  double length = 0.45 + 0.05 * level;
  // The note length is what remains after the last start, so that note ends with the buffer: level
  // 2 has 0.55 s and three notes, the last from 0.14 for 0.41 s.
  Buffer b = Chord(length, notes, count, 0.07, length - 0.07 * (count - 1));
  if (level == 4) {
    Rng rng(134);
    const double sparkle[] = {96, 100, 103};
    Shower(b, rng, 0.3, 0.55, 6, sparkle, 3, 0.15f);
  }
  return b;
}

Buffer Bum01() {
  Buffer b(0.25, 1);
  Rng rng(135);
  AddTone(b, At(0.0, 0.22, 0.7f), 320, 150, Wave::Sine, Env{0.001, 0.01, 4});
  Burst(b, rng, 0.0, 0.025, 0.4f, 2500, 300);
  return b;
}

Buffer Bum02() {
  Buffer b(0.3, 1);
  // The only one of the three BUM sounds whose main tone rises, 160 to 420 Hz, and it uses no
  // noise.
  AddTone(b, At(0.0, 0.3, 0.6f), 160, 420, Wave::Triangle, Env{0.002, 0.05, 3}, 18, 0.12);
  return b;
}

Buffer Bum03() {
  Buffer b(0.3, 1);
  Rng rng(137);
  AddTone(b, At(0.0, 0.16, 0.8f), 120, 55, Wave::Sine, Env{0.002, 0.01, 4});
  AddNoise(b, At(0.0, 0.1, 0.4f), rng, Env{0.001, 0, 5}, 600, 60);
  // The higher squawk comes in at 80 ms, halfway through the thud.
  AddTone(b, At(0.08, 0.2, 0.25f), 950, 620, Wave::Square, Env{0.01, 0.05, 2}, 30, 0.05);
  return b;
}

Buffer BirdPhoto() {
  Buffer b(0.5, 1);
  Rng rng(138);
  Burst(b, rng, 0.0, 0.025, 0.7f, 7000, 1500);
  Burst(b, rng, 0.08, 0.03, 0.6f, 5000, 900);
  Chirp(b, 0.2, 2500, 3700, 0.08, 0.35f);
  // The second chirp is higher and longer than the first and starts 20 ms after it ends.
  Chirp(b, 0.3, 2800, 4000, 0.12, 0.35f);
  return b;
}

Buffer BirdsBuild() {
  Buffer b(1.8, 1);
  Rng rng(139);
  for (double t = 0.0; t < 1.65; t += 0.19) Hammer(b, rng, t + rng.Uniform(0, 0.04f), 0.5f);
  // Spaced 0.13 s against 0.19 in the louder run, so the hits drift against each other and suggest
  // more than one hammer.
  for (double t = 0.05; t < 1.6; t += 0.13) Hammer(b, rng, t + 0.5, 0.25f);
  for (double t : {0.3, 0.8, 1.35}) Chirp(b, t, 2700, 3500, 0.08, 0.3f);
  return b;
}

Buffer ColorBonusBird() {
  Buffer b(0.25, 1);
  Rng rng(140);
  AddTone(b, At(0.0, 0.2, 0.4f), 1600, 260, Wave::Square, Env{0.001, 0.0, 3}, 40, 0.05);
  Burst(b, rng, 0.0, 0.05, 0.5f, 6000, 800);
  return b;
}

Buffer Photo() {
  Buffer b(0.4, 1);
  Rng rng(141);
  AddNoise(b, At(0.0, 0.35, 0.5f), rng, Env{0.01, 0.02, 3}, 0, 3000, -1, 6000);
  Burst(b, rng, 0.02, 0.02, 0.6f, 7000, 1500);
  Burst(b, rng, 0.11, 0.03, 0.5f, 5000, 900);
  return b;
}

Buffer ProgressBar() {
  Buffer b(0.8, 1);
  Ting(b, 0.0, NoteHz(84), 0.8, 0.5f);
  for (int i = 0; i < 8; ++i) {
    // Each tone glides up two semitones to the pitch where the next one starts, so the eight make
    // one climb from 79 to 95. They start 50 ms apart but last 120, which hides the joins.
    AddTone(b, At(0.1 + 0.05 * i, 0.12, 0.2f), NoteHz(79 + 2 * i), NoteHz(81 + 2 * i),
            Wave::Sine, Env{0.005, 0, 3});
  }
  return b;
}

Buffer Match() {
  Buffer b(0.3, 1);
  Rng rng(143);
  // A factor of 1.26 is about four semitones, giving pops at 420, 529 and 667 Hz. The 75 ms
  // spacing just clears a pop's 70 ms tone, so three separate pops are heard.
  for (int i = 0; i < 3; ++i) Pop(b, rng, 0.075 * i, 420.0 * std::pow(1.26, i), 0.6f);
  return b;
}

Buffer BirdsConnect() {
  Buffer b(0.15, 1);
  Rng rng(144);
  AddMarimba(b, At(0.0, 0.15, 0.6f), 330);
  Burst(b, rng, 0.0, 0.02, 0.3f, 2500, 400);
  return b;
}

Buffer BirdsReversWalk() {
  Buffer b(0.55, 1);
  Rng rng(145);
  // Eight noise scuffs of 50 ms, 65 ms apart: longer and softer at the start than the 12 ms feet
  // of Patter.
  for (int i = 0; i < 8; ++i) {
    double t = 0.065 * i + rng.Uniform(0, 0.015f);
    AddNoise(b, At(t, 0.05, 0.5f * rng.Uniform(0.6f, 1.0f)), rng, Env{0.01, 0, 3}, 1400, 250,
             700, 250);
  }
  return b;
}

Buffer AlmazAppears() {
  Buffer b(0.6, 1);
  const double notes[] = {96, 103, 100, 108};
  for (int i = 0; i < 4; ++i) Ting(b, 0.1 * i, NoteHz(notes[i]), 0.3, 0.35f);
  return b;
}

Buffer EggAppears() {
  Buffer b(0.6, 1);
  Rng rng(147);
  const double notes[] = {83, 88, 83, 91};
  for (int i = 0; i < 4; ++i) Ting(b, 0.1 * i, NoteHz(notes[i]), 0.25, 0.4f);
  AddNoise(b, At(0.0, 0.55, 0.1f), rng, Env{0.2, 0, 3}, 0, 7000);
  return b;
}

Buffer StatAppears(int index) {
  // One entry for each of the seven effects, so `index` runs from 0 to 6; SoundJobs passes just
  // those.
  const double pentatonic[] = {72, 74, 76, 79, 81, 84, 86};
  Buffer b(0.4, 1);
  double f = NoteHz(pentatonic[index]);
  Ting(b, 0.0, f, 0.4, 0.5f);
  // Half the frequency puts the marimba an octave below the chime.
  AddMarimba(b, At(0.0, 0.4, 0.4f), f / 2);
  return b;
}

Buffer He() {
  Buffer b(0.3, 1);
  Rng rng(155);
  AddTone(b, At(0.0, 0.11, 0.45f), 820, 1250, Wave::Square, Env{0.005, 0.03, 2}, 32, 0.04);
  // A second syllable: 10 ms of silence in the tones, then a harsher wave that falls where the
  // first one rose. The noise runs beneath both and ties them together.
  AddTone(b, At(0.12, 0.17, 0.5f), 1150, 880, Wave::Saw, Env{0.005, 0.04, 2}, 32, 0.05);
  AddNoise(b, At(0.0, 0.28, 0.12f), rng, Env{0.02, 0, 3}, 5000, 1500);
  return b;
}

// Each effect normalised to the same peak, except the quiet hover tick.
std::function<Buffer()> Loud(Buffer (*make)(), double peakDb = -3) {
  // Both values are captured by copy because the returned function runs after this call has ended.
  // It takes only recipes without arguments; Combo and StatAppears need their own lambdas below.
  return [make, peakDb] {
    Buffer b = make();
    Normalize(b, peakDb);
    return b;
  };
}

}  // namespace

// Builds the list only; a sound is synthesised when its job's function is called. The entries come
// to 31 + 4 + 13 + 7 + 1 = 56.
std::vector<AudioJob> SoundJobs() {
  // The number after a recipe is its peak in decibels in place of the default -3. The hover tick
  // at -14 lies 11 dB lower, a little over a quarter of the usual amplitude.
  std::vector<AudioJob> jobs = {
      {"Level_LOSE.ogg", Loud(LevelLose)},
      {"Level_WIN.ogg", Loud(LevelWin)},
      {"Level_START.ogg", Loud(LevelStart)},
      {"Building.ogg", Loud(Building)},
      {"coin.ogg", Loud(Coin, -5)},
      {"mouse_click.ogg", Loud(MouseClick, -6)},
      {"papirus_close.ogg", Loud(PapirusClose, -5)},
      {"papirus_start.ogg", Loud(PapirusStart, -5)},
      {"firework.ogg", Loud(Firework)},
      {"firework1.ogg", Loud(Firework1)},
      {"firework2.ogg", Loud(Firework2)},
      {"firework3.ogg", Loud(Firework3)},
      {"firework4.ogg", Loud(Firework4)},
      {"chains_breaks.ogg", Loud(ChainsBreaks)},
      {"Bonus_BOMB.ogg", Loud(BonusBomb)},
      {"Gem.ogg", Loud(Gem)},
      {"Launch.ogg", Loud(Launch, -5)},
      {"mouse_over.ogg", Loud(MouseOver, -14)},
      {"Color_BONUS.ogg", Loud(ColorBonus)},
      {"Birds_WALK.ogg", Loud(BirdsWalk, -5)},
      {"Birds_CHANGE.ogg", Loud(BirdsChange, -6)},
      {"Bird_in_ROW.ogg", Loud(BirdInRow, -5)},
      {"Birds_WALK_in_cage.ogg", Loud(BirdsWalkInCage)},
      {"Pause_BONUS.ogg", Loud(PauseBonus)},
      {"Pricel_BONUS.ogg", Loud(PricelBonus)},
      {"Revers_BONUS.ogg", Loud(ReversBonus)},
      {"Yadro_BONUS.ogg", Loud(YadroBonus)},
      {"Particles.ogg", Loud(Particles, -4)},
      {"Egg_destroy.ogg", Loud(EggDestroy)},
      {"Egg_destroy_bonus.ogg", Loud(EggDestroyBonus)},
      {"Egg_destroy_coins.ogg", Loud(EggDestroyCoins)},
  };
  for (int level = 1; level <= 4; ++level) {
    char name[32];
    std::snprintf(name, sizeof name, "Combo0%d.ogg", level);
    // `level` is captured by copy, since the loop variable is gone by the time the job runs.
    jobs.push_back({name, [level] {
                      Buffer b = Combo(level);
                      Normalize(b, -3);
                      return b;
                    }});
  }
  const std::vector<AudioJob> rest = {
      {"BUM01.ogg", Loud(Bum01)},
      {"BUM02.ogg", Loud(Bum02)},
      {"BUM03.ogg", Loud(Bum03)},
      {"Bird_Photo.ogg", Loud(BirdPhoto)},
      {"Birds_Build.ogg", Loud(BirdsBuild, -5)},
      {"Color_bonus_bird.ogg", Loud(ColorBonusBird, -5)},
      {"Photo.ogg", Loud(Photo)},
      {"Progress_Bar.ogg", Loud(ProgressBar)},
      {"Match.ogg", Loud(Match)},
      {"Birds_Connect.ogg", Loud(BirdsConnect, -5)},
      {"Birds_Revers_walk.ogg", Loud(BirdsReversWalk, -6)},
      {"Bonus_Almaz_Appears.ogg", Loud(AlmazAppears)},
      {"Bonus_Egg_Appears.ogg", Loud(EggAppears)},
  };
  jobs.insert(jobs.end(), rest.begin(), rest.end());
  for (int i = 0; i < 7; ++i) {
    char name[32];
    // File names count from 1 and the recipe from 0, so index 0 gives stat_appears_01.ogg. The
    // zero is part of the text, which keeps two digits only up to 9.
    std::snprintf(name, sizeof name, "stat_appears_0%d.ogg", i + 1);
    jobs.push_back({name, [i] {
                      Buffer b = StatAppears(i);
                      Normalize(b, -4);
                      return b;
                    }});
  }
  jobs.push_back({"he.ogg", Loud(He)});
  return jobs;
}
