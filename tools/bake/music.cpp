// The game's four music tracks, composed by a small deterministic sequencer: a chord
// progression, a melody drawn from the chords with a fixed seed, and a handful of soft
// instruments. The three looping tracks wrap their last notes into their first bars, so the
// loop point is seamless; the finale ends on a held chord.
#include <algorithm>
#include <cmath>
#include <vector>

#include "audio_jobs.h"

using namespace synth;

namespace {

// A chord is its root (MIDI note) and whether it is minor.
struct Chord {
  int root;
  bool minor;
};

constexpr Chord C{60, false}, Dm{62, true}, Em{64, true}, F{65, false}, G{67, false},
    Am{69, true}, D{62, false}, Bm{71, true};

struct Song {
  double bpm = 100;
  int beatsPerBar = 4;
  std::vector<Chord> bars;  // one chord per bar
  bool loop = true;
  double tail = 0;  // extra seconds after the last bar (the finale's ringing chord)

  double Beat() const { return 60.0 / bpm; }
  double Bar() const { return Beat() * beatsPerBar; }
  double Length() const { return Bar() * static_cast<double>(bars.size()) + tail; }
};

std::vector<int> Triad(const Chord& c) {
  return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7};
}

Place Note(const Song& song, double beat, double beats, float amp, float pan) {
  Place p;
  p.start = beat * song.Beat();
  p.length = beats * song.Beat();
  p.amp = amp;
  p.pan = pan;
  p.wrap = song.loop;
  return p;
}

// --- instruments --------------------------------------------------------------------------

void Flute(Buffer& b, const Place& at, int midi) {
  double f = NoteHz(midi);
  Env env{0.06, at.length * 0.5, 2.0};
  AddTone(b, at, f, f, Wave::Sine, env, 5.0, 0.004);
  Place soft = at;
  soft.amp *= 0.25f;
  AddTone(b, soft, 2 * f, 2 * f, Wave::Triangle, env, 5.0, 0.004);
}

void Brass(Buffer& b, const Place& at, int midi) {
  double f = NoteHz(midi);
  Env env{0.03, at.length * 0.55, 2.0};
  Place saw = at;
  saw.amp *= 0.35f;
  AddTone(b, saw, f, f, Wave::Saw, env, 5.0, 0.003);
  AddTone(b, at, f, f, Wave::Sine, env, 5.0, 0.003);
}

void Pad(Buffer& b, const Song& song, double beat, double beats, const Chord& chord, float amp) {
  for (int midi : Triad(chord)) {
    double f = NoteHz(midi);
    for (float pan : {-0.6f, 0.6f}) {
      // Each chord rings one beat into the next, so the harmony never drops out at a bar
      // line (nor at the loop point).
      Place p = Note(song, beat, beats + 1, amp, pan);
      // The two sides detune slightly for width.
      double detune = pan < 0 ? 0.998 : 1.002;
      AddTone(b, p, f * detune, f * detune, Wave::Triangle,
              Env{0.4, beats * song.Beat() * 0.75, 2.0});
    }
  }
}

// --- melody --------------------------------------------------------------------------------

bool InMajorScale(int midi) {
  static const bool steps[12] = {true, false, true, false, true, true,
                                 false, true, false, true, false, true};
  return steps[((midi % 12) + 12) % 12];
}

struct MelodyNote {
  double beat;   // from the start of the phrase
  double beats;  // length
  int midi;
};

// A phrase over `chords` (one per bar): strong beats land on chord tones, the rest step
// through the scale, staying within a comfortable range around `centre`.
std::vector<MelodyNote> MakePhrase(const Song& song, const std::vector<Chord>& chords,
                                   const std::vector<std::pair<double, double>>& rhythm,
                                   int centre, uint32_t seed) {
  Rng rng(seed);
  std::vector<MelodyNote> notes;
  int pitch = centre;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    std::vector<int> tones = Triad(chords[bar]);
    bool cadence = bar + 1 == chords.size();
    for (size_t k = 0; k < rhythm.size(); ++k) {
      auto [beat, beats] = rhythm[k];
      if (cadence && k > 0) break;  // the phrase ends on one long note
      bool strong = std::fmod(beat, 2.0) < 0.01;
      int next = pitch;
      if (strong || cadence) {
        // Nearest chord tone (any octave) to where the line is heading.
        int target = pitch + static_cast<int>(rng.NextU32() % 5) - 2;
        int best = tones[0];
        for (int oct = -24; oct <= 24; oct += 12) {
          for (int t : tones) {
            if (std::abs(t + oct - target) < std::abs(best - target)) best = t + oct;
          }
        }
        next = best;
      } else {
        int dir = (rng.NextU32() % 2) ? 1 : -1;
        if (pitch > centre + 5) dir = -1;
        if (pitch < centre - 5) dir = 1;
        next = pitch + dir;
        while (!InMajorScale(next)) next += dir;
      }
      pitch = std::clamp(next, centre - 8, centre + 9);
      double length = cadence ? song.beatsPerBar : beats;
      notes.push_back({static_cast<double>(bar) * song.beatsPerBar + beat, length, pitch});
    }
  }
  return notes;
}

using Voice = void (*)(Buffer&, const Place&, int);

void PlayPhrase(Buffer& b, const Song& song, const std::vector<MelodyNote>& phrase,
                double startBeat, Voice voice, float amp, float pan, int transpose = 0) {
  for (const MelodyNote& n : phrase) {
    voice(b, Note(song, startBeat + n.beat, n.beats * 0.95, amp, pan), n.midi + transpose);
  }
}

void MarimbaVoice(Buffer& b, const Place& at, int midi) { AddMarimba(b, at, NoteHz(midi)); }
void ChimeVoice(Buffer& b, const Place& at, int midi) { AddChime(b, at, NoteHz(midi)); }

std::vector<Chord> Slice(const Song& song, size_t first, size_t count) {
  return {song.bars.begin() + static_cast<long>(first),
          song.bars.begin() + static_cast<long>(first + count)};
}

// --- the tracks -----------------------------------------------------------------------------

// Menu and town: a gentle pastoral loop — pizzicato arpeggios, marimba and flute.
Buffer Theme() {
  Song song;
  song.bpm = 100;
  const std::vector<Chord> a = {C, Am, F, G, C, Am, Dm, G};
  const std::vector<Chord> bSection = {F, G, Em, Am, F, G, C, C};
  for (const auto* part : {&a, &bSection, &a, &bSection}) {
    song.bars.insert(song.bars.end(), part->begin(), part->end());
  }
  Buffer b(song.Length(), 2);
  Rng rng(2001);
  const std::vector<std::pair<double, double>> rhythm = {{0, 1.5}, {1.5, 0.5}, {2, 1}, {3, 1}};
  auto phraseA = MakePhrase(song, a, rhythm, 76, 11);
  auto phraseB = MakePhrase(song, bSection, rhythm, 77, 12);
  for (size_t bar = 0; bar < song.bars.size(); ++bar) {
    const Chord& chord = song.bars[bar];
    double beat0 = static_cast<double>(bar) * 4;
    std::vector<int> t = Triad(chord);
    const int arp[] = {t[0], t[1], t[2], t[1], t[0] + 12, t[2], t[1], t[2]};
    for (int i = 0; i < 8; ++i) {
      Place p = Note(song, beat0 + 0.5 * i, 1.2, 0.22f, -0.35f);
      AddPluck(b, p, NoteHz(arp[i]), rng, 0.35f);
    }
    for (int beat : {0, 2}) {
      AddPluck(b, Note(song, beat0 + beat, 1.8, 0.35f, 0.0f), NoteHz(chord.root - 24), rng, 0.2f);
    }
    Pad(b, song, beat0, 4, chord, 0.035f);
  }
  PlayPhrase(b, song, phraseA, 0, MarimbaVoice, 0.3f, 0.3f);
  PlayPhrase(b, song, phraseB, 32, MarimbaVoice, 0.3f, 0.3f);
  PlayPhrase(b, song, phraseA, 64, Flute, 0.2f, 0.1f);
  PlayPhrase(b, song, phraseB, 96, Flute, 0.2f, 0.1f);
  PlayPhrase(b, song, phraseB, 96, MarimbaVoice, 0.12f, 0.4f, 12);
  AddEcho(b, song.Beat() * 0.75, 0.3f, 0.3f, true);
  NormalizeLoop(b, -3);
  return b;
}

// Levels: the same key, brighter and busier, with a soft beat.
Buffer Gameplay() {
  Song song;
  song.bpm = 120;
  const std::vector<Chord> a = {C, G, Am, F, C, G, F, G};
  const std::vector<Chord> bSection = {Am, F, C, G, Am, F, Dm, G};
  for (const auto* part : {&a, &bSection, &a, &bSection}) {
    song.bars.insert(song.bars.end(), part->begin(), part->end());
  }
  Buffer b(song.Length(), 2);
  Rng rng(2002);
  const std::vector<std::pair<double, double>> rhythm = {
      {0, 0.5}, {0.5, 0.5}, {1, 1}, {2, 0.5}, {2.5, 0.5}, {3, 1}};
  auto phraseA = MakePhrase(song, a, rhythm, 79, 21);
  auto phraseB = MakePhrase(song, bSection, rhythm, 76, 22);
  for (size_t bar = 0; bar < song.bars.size(); ++bar) {
    const Chord& chord = song.bars[bar];
    double beat0 = static_cast<double>(bar) * 4;
    std::vector<int> t = Triad(chord);
    const int arp[] = {t[0], t[1], t[2], t[0] + 12, t[2], t[1], t[2], t[0] + 12};
    for (int i = 0; i < 8; ++i) {
      AddMarimba(b, Note(song, beat0 + 0.5 * i, 0.6, 0.16f, 0.4f), NoteHz(arp[i]));
    }
    for (int beat = 0; beat < 4; ++beat) {
      int bass = chord.root - 24 + (beat == 3 ? 7 : 0);
      AddPluck(b, Note(song, beat0 + beat, 0.9, 0.34f, 0.0f), NoteHz(bass), rng, 0.25f);
      AddHat(b, Note(song, beat0 + beat + 0.5, 0.06, 0.07f, 0.25f), rng);
    }
    AddKick(b, Note(song, beat0, 0.3, 0.4f, 0.0f));
    AddKick(b, Note(song, beat0 + 2, 0.3, 0.3f, 0.0f));
    Pad(b, song, beat0, 4, chord, 0.03f);
  }
  auto pluckVoice = [](Buffer& buf, const Place& at, int midi) {
    Rng local(static_cast<uint32_t>(midi * 7919 + static_cast<int>(at.start * 1000)));
    AddPluck(buf, at, NoteHz(midi), local, 0.6f);
  };
  PlayPhrase(b, song, phraseA, 0, pluckVoice, 0.3f, -0.2f);
  PlayPhrase(b, song, phraseB, 32, Flute, 0.18f, -0.1f);
  PlayPhrase(b, song, phraseA, 64, Flute, 0.18f, -0.1f);
  PlayPhrase(b, song, phraseA, 64, pluckVoice, 0.15f, 0.3f, -12);
  PlayPhrase(b, song, phraseB, 96, pluckVoice, 0.3f, -0.2f);
  AddEcho(b, song.Beat() * 0.5, 0.25f, 0.25f, true);
  NormalizeLoop(b, -3);
  return b;
}

// The intro story: a storybook waltz with a music-box melody.
Buffer Comics() {
  Song song;
  song.bpm = 132;
  song.beatsPerBar = 3;
  const std::vector<Chord> a = {G, Em, C, D, G, Em, Am, D};
  const std::vector<Chord> bSection = {C, D, Bm, Em, C, D, G, G};
  for (const auto* part : {&a, &bSection, &a}) {
    song.bars.insert(song.bars.end(), part->begin(), part->end());
  }
  Buffer b(song.Length(), 2);
  Rng rng(2003);
  const std::vector<std::pair<double, double>> rhythm = {{0, 1}, {1, 1}, {2, 1}};
  auto phraseA = MakePhrase(song, a, rhythm, 86, 31);
  auto phraseB = MakePhrase(song, bSection, rhythm, 84, 32);
  for (size_t bar = 0; bar < song.bars.size(); ++bar) {
    const Chord& chord = song.bars[bar];
    double beat0 = static_cast<double>(bar) * 3;
    std::vector<int> t = Triad(chord);
    AddPluck(b, Note(song, beat0, 2.5, 0.4f, 0.0f), NoteHz(chord.root - 12), rng, 0.25f);
    Pad(b, song, beat0, 3, chord, 0.025f);
    for (int beat : {1, 2}) {
      for (int i = 1; i < 3; ++i) {
        AddMarimba(b, Note(song, beat0 + beat, 0.8, 0.12f, -0.3f), NoteHz(t[i]));
      }
    }
  }
  PlayPhrase(b, song, phraseA, 0, ChimeVoice, 0.3f, 0.2f);
  PlayPhrase(b, song, phraseB, 24, ChimeVoice, 0.3f, 0.2f);
  PlayPhrase(b, song, phraseA, 48, ChimeVoice, 0.3f, 0.2f);
  PlayPhrase(b, song, phraseA, 48, Flute, 0.1f, -0.2f, -12);
  AddEcho(b, song.Beat() * 1.0, 0.3f, 0.3f, true);
  NormalizeLoop(b, -3);
  return b;
}

// The ending: a triumphant fanfare that plays once and ends on a held chord.
Buffer Final() {
  Song song;
  song.bpm = 108;
  song.loop = false;
  song.bars = {C, F, G, C, Am, F, G, G, F, G, C, C};
  song.tail = 3.0;
  Buffer b(song.Length(), 2);
  Rng rng(2004);
  const std::vector<std::pair<double, double>> rhythm = {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 2}};
  auto tune = MakePhrase(song, Slice(song, 0, 8), rhythm, 72, 41);
  auto close = MakePhrase(song, Slice(song, 8, 3), rhythm, 74, 42);
  const size_t lastBar = song.bars.size() - 1;
  for (size_t bar = 0; bar < lastBar; ++bar) {
    const Chord& chord = song.bars[bar];
    double beat0 = static_cast<double>(bar) * 4;
    Pad(b, song, beat0, 4, chord, 0.05f);
    for (int beat = 0; beat < 4; ++beat) {
      AddPluck(b, Note(song, beat0 + beat, 0.9, 0.3f, 0.0f), NoteHz(chord.root - 24), rng, 0.3f);
      if (beat % 2 == 0) AddKick(b, Note(song, beat0 + beat, 0.35, 0.45f, 0.0f));
    }
  }
  PlayPhrase(b, song, tune, 0, Brass, 0.28f, 0.0f);
  PlayPhrase(b, song, tune, 16, Flute, 0.15f, 0.3f, 12);
  PlayPhrase(b, song, close, 32, Brass, 0.3f, 0.0f);
  // The last bar: a full chord, a timpani roll and a cymbal swell that ring out.
  double end = static_cast<double>(lastBar) * 4;
  double ring = 4 + song.tail / song.Beat();
  for (int midi : {48, 60, 64, 67, 72, 76}) {
    Brass(b, Note(song, end, ring, 0.12f, (midi % 2) ? 0.3f : -0.3f), midi);
  }
  for (int i = 0; i < 12; ++i) {
    AddKick(b, Note(song, end - 2 + 0.166 * i, 0.3, 0.12f + 0.02f * i, 0.0f));
  }
  AddNoise(b, Note(song, end, ring, 0.2f, 0.0f), rng, Env{0.02, 0.3, 3.0}, 0, 5000);
  AddEcho(b, song.Beat() * 0.75, 0.25f, 0.2f, false);
  Normalize(b, -3, 0.5);
  return b;
}

}  // namespace

std::vector<AudioJob> MusicJobs() {
  return {
      {"Theme.ogg", Theme, 0.3f},
      {"Gameplay.ogg", Gameplay, 0.3f},
      {"Comics.ogg", Comics, 0.3f},
      {"final_03.ogg", Final, 0.3f},
  };
}
