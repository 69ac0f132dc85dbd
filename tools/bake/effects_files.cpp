// The ".pyro" effect files of source/objs/, one emitter each, cut from particles.png.
//
// Effects that an owner stops keep their particles' lives within the owner's fade time (0.7 s
// unless the owner says otherwise), so nothing pops when the emitter goes back to its pool.
// Effects nobody stops are finite bursts.
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>

#include "effects.h"
#include "palette.h"

namespace {

// The bird colours 1..8, as the chain, the badges and the counters show them.
constexpr unsigned kBirdRgb[9] = {0, 0xFFFE65, 0xFF1B1B, 0x00FF33, 0x33FFFF,
                                  0x996600, 0x3496CB, 0xFFFFFF, 0x000000};

// Where the effects go, and whether every one of them got there.
struct EffectWriter {
  const BakeContext& ctx;
  bool ok = true;
};

class Effect {
 public:
  explicit Effect(const char* name) { out_ << "pyro 1\nname " << name << "\ntexture particles.png\n"; }
  Effect& Frames(std::initializer_list<ParticleCell> cells) {
    for (ParticleCell c : cells) {
      int i = static_cast<int>(c);
      out_ << "frame " << (i % kParticleSheetColumns) * kParticleCell << " "
           << (i / kParticleSheetColumns) * kParticleCell << " " << kParticleCell << " "
           << kParticleCell << "\n";
    }
    return *this;
  }
  Effect& Line(const std::string& line) {
    out_ << line << "\n";
    return *this;
  }
  Effect& Tints(std::initializer_list<unsigned> rgbs) {
    for (unsigned rgb : rgbs) out_ << "tint " << Hex(rgb) << "\n";
    return *this;
  }
  Effect& Colour(float at, unsigned rgb) {
    out_ << "colour " << at << " " << Hex(rgb) << "\n";
    return *this;
  }
  // Fades in over the first `in` of the life, out from `out` on.
  Effect& FadeInOut(float in, float out, int peak = 255) {
    out_ << "alpha 0 0\nalpha " << in << " " << peak << "\nalpha " << out << " " << peak
         << "\nalpha 1 0\n";
    return *this;
  }
  Effect& FadeOut(float from, int peak = 255) {
    out_ << "alpha 0 " << peak << "\nalpha " << from << " " << peak << "\nalpha 1 0\n";
    return *this;
  }
  void Write(EffectWriter& out, const std::string& file) const {
    std::string path = BakePath(out.ctx, "objs/" + file);
    FILE* f = std::fopen(path.c_str(), "wb");
    std::string text = out_.str();
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) {
      std::fprintf(stderr, "bake: cannot write %s\n", path.c_str());
      out.ok = false;
    }
  }
  static std::string Hex(unsigned rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06X", rgb & 0xFFFFFFu);
    return buf;
  }

 private:
  std::ostringstream out_;
};

// A lighter shade of a colour, for the hot start of a glow.
unsigned Lighter(unsigned rgb) {
  unsigned r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  r += (255 - r) / 2;
  g += (255 - g) / 2;
  b += (255 - b) / 2;
  return (r << 16) | (g << 8) | b;
}

using C = ParticleCell;

void BirdColourEffects(EffectWriter& out) {
  for (int c = 1; c <= 8; ++c) {
    const unsigned rgb = kBirdRgb[c];
    const bool black = c == 8;
    const std::string n = std::to_string(c);

    // Score dust: feathers and motes puffing out of a matched bird.
    Effect("dust")
        .Frames({C::Feather, C::Feather, C::Mote, C::Mote})
        .Line("blend alpha").Line("burst 14").Line("duration 0")
        .Line("life 0.4 0.65").Line("speed 40 110").Line("spread 360").Line("drag 2.5")
        .Line("gravity 0 40").Line("spin -240 240").Line("angle random")
        .Line("size 16 10").Line("size_jitter 0.3")
        .Colour(0, rgb).FadeOut(0.6)
        .Write(out, "dust" + n + ".pyro");

    // A colour spark flying to its target: a glowing head with a short tail.
    Effect spark("spark");
    spark.Frames({C::Dot}).Line("rate 50").Line("loop").Line("life 0.3")
        .Line("speed 0 12").Line("spread 360").Line("size 18 4");
    if (black)
      spark.Line("blend alpha").Colour(0, 0x404040).Colour(1, 0x000000).FadeOut(0.3f);
    else
      spark.Line("blend add").Colour(0, Lighter(rgb)).Colour(1, rgb).FadeOut(0.3f);
    spark.Write(out, "f" + n + ".pyro");

    // A bird blown apart: feathers and sparkles. The black bird's burst is a shower of gold
    // and white glints instead: black feathers would be dark blotches, and the town's cost
    // hint sparkles its counters on the parchment with this same effect.
    Effect burst("burst");
    if (black) {
      burst.Frames({C::Glint, C::Star, C::Glint, C::Spark})
          .Tints({0xF2B632, 0xFFFFFF, 0xFFD75E, 0xE89A1C});
    } else {
      burst.Frames({C::Feather, C::Feather, C::Feather, C::Glint})
          .Tints({rgb, rgb, rgb, Lighter(rgb)});
    }
    burst.Line("blend alpha").Line("burst 18").Line("duration 0")
        .Line("life 0.45 0.7").Line("speed 60 150").Line("spread 360").Line("drag 2.4")
        .Line("gravity 0 60").Line("spin -300 300").Line("angle random")
        .Line("size 18 11").Line("size_jitter 0.3")
        .FadeOut(0.55)
        .Write(out, "b" + n + ".pyro");

    // A small puff of feathers (drawn scaled by its owners).
    Effect("puff")
        .Frames({C::Feather})
        .Line("blend alpha").Line("burst 10").Line("duration 0")
        .Line("life 0.4 0.65").Line("speed 25 60").Line("spread 360").Line("drag 2.5")
        .Line("gravity 0 20").Line("spin -200 200").Line("angle random")
        .Line("size 12 8").Line("size_jitter 0.25")
        .Colour(0, rgb).FadeOut(0.6)
        .Write(out, "Shmjak" + n + ".pyro");
  }
}

void GemEffects(EffectWriter& out) {
  for (int k = 1; k <= 5; ++k) {
    const std::string n = std::to_string(k);
    Effect("glitter")
        .Frames({C::Glint, C::Star})
        .Line("blend add").Line("rate 20").Line("loop").Line("shape disc 10")
        .Line("life 0.35").Line("speed 5 20").Line("spread 360")
        .Line("spin -180 180").Line("angle random").Line("size 12 5").Line("size_jitter 0.3")
        .Colour(0, 0xFFFFFF).Colour(0.4f, kGemRgb[k]).FadeInOut(0.15f, 0.6f)
        .Write(out, "diamond" + n + ".pyro");
  }
  // The catch flash: a ring of sparkles; the first one serves coins and the first gem.
  for (int k = 1; k <= 5; ++k) {
    unsigned rgb = k == 1 ? 0xFF9030 : kGemRgb[k];
    Effect("catch")
        .Frames({C::Glint, C::Dot})
        .Line("blend add").Line("burst 14").Line("duration 0")
        .Line("life 0.5").Line("speed 80 90").Line("spread 360")
        .Line("size 14 4").Line("angle 0")
        .Colour(0, k == 1 ? 0xFFF080 : Lighter(rgb)).Colour(1, rgb).FadeOut(0.5)
        .Write(out, "egge_catch_" + std::to_string(k) + ".pyro");
  }
}

void FireEffects(EffectWriter& out) {
  // The bomb: a short flash, a ring of fire thrown outwards and a little smoke, ~60 px at
  // scale 1 (its owner draws it at 2.5).
  Effect("boom")
      .Frames({C::Flame, C::Flame, C::Flame, C::Puff, C::Dot, C::Flash})
      .Line("blend add").Line("burst 32").Line("duration 0")
      .Line("life 0.4 1.1").Line("speed 70 160").Line("spread 360").Line("drag 2.6")
      .Line("spin -90 90").Line("angle random").Line("size 22 10").Line("size_jitter 0.4")
      .Colour(0, 0xFFF0C0).Colour(0.2f, 0xFF9030).Colour(0.55f, 0xA03010).Colour(1, 0x302020)
      .FadeOut(0.3f, 230)
      .Write(out, "boom.pyro");
  // The cannonball's glow on the launcher: a flickering halo.
  Effect("core")
      .Frames({C::Flame, C::Dot})
      .Line("blend add").Line("rate 60").Line("loop").Line("shape disc 12")
      .Line("life 0.3").Line("speed 10 40").Line("spread 360")
      .Line("size 30 12").Line("size_jitter 0.3").Line("angle random")
      .Colour(0, 0xFFE080).Colour(0.5f, 0xFF6010).Colour(1, 0x801000).FadeOut(0.5f, 220)
      .Write(out, "core.pyro");
  // The glowing core flying to the launcher: a fireball with embers.
  Effect("core_fly")
      .Frames({C::Flame, C::Dot, C::Mote})
      .Line("blend add").Line("rate 90").Line("loop")
      .Line("life 0.35").Line("speed 0 24").Line("spread 360")
      .Line("size 28 6").Line("size_jitter 0.3").Line("angle random")
      .Colour(0, 0xFFF0A0).Colour(0.4f, 0xFF7010).Colour(1, 0x601000).FadeOut(0.4f)
      .Write(out, "core_fly.pyro");
  // The trail of a fired cannonball (it flies up; the flame trails down).
  Effect("core_shot")
      .Frames({C::Flame})
      .Line("blend add").Line("rate 80").Line("loop")
      .Line("life 0.3").Line("speed 10 40").Line("direction 180").Line("spread 40")
      .Line("size 24 6").Line("size_jitter 0.3")
      .Colour(0, 0xFFD060).Colour(0.5f, 0xFF5010).Colour(1, 0x401000).FadeOut(0.35f)
      .Write(out, "core_shot.pyro");
}

void SparkleEffects(EffectWriter& out) {
  Effect("sparkle")
      .Frames({C::Glint})
      .Line("blend add").Line("burst 8").Line("duration 0")
      .Line("life 0.3 0.5").Line("speed 20 60").Line("spread 360").Line("size 10 2")
      .FadeOut(0.5f)
      .Write(out, "Pyro1.pyro");
  // The builder flock's salute: a firework of many-coloured sparks falling away.
  Effect("salute")
      .Frames({C::Spark, C::Spark, C::Dot})
      .Line("blend add").Line("burst 36").Line("duration 0")
      .Line("life 1.2 1.8").Line("speed 80 130").Line("spread 360").Line("drag 1.3")
      .Line("gravity 0 60").Line("angle align").Line("size 14 4")
      .Tints({0xFF4040, 0xFFD040, 0x40FF80, 0x40C0FF, 0xFF60FF, 0xFFFFFF})
      .FadeOut(0.6f)
      .Write(out, "Salute_upgrade.pyro");
  // The twinkling star trail of a flying bird, coin or shot.
  Effect("star")
      .Frames({C::Star, C::Glint})
      .Line("blend add").Line("rate 20").Line("loop")
      .Line("life 0.5").Line("speed 5 20").Line("spread 360")
      .Line("spin -180 180").Line("angle random").Line("size 14 6").Line("size_jitter 0.3")
      .Colour(0, 0xFFFFFF).Colour(1, 0xFFE070).FadeInOut(0.2f, 0.5f)
      .Write(out, "Star.pyro");
  // The intro sweep and the egg-upgrade spark: a dense gold glitter line.
  Effect("start")
      .Frames({C::Glint, C::Star, C::Dot})
      .Line("blend add").Line("rate 220").Line("loop").Line("max 300")
      .Line("life 0.4").Line("speed 0 25").Line("spread 360")
      .Line("angle random").Line("size 16 6").Line("size_jitter 0.3")
      .Colour(0, 0xFFF4B0).Colour(1, 0xFFB020).FadeOut(0.4f)
      .Write(out, "start.pyro");
  // The outro sweep: a golden-green glitter line.
  Effect("end")
      .Frames({C::Glint, C::Dot, C::Star})
      .Line("blend add").Line("rate 200").Line("loop").Line("max 300")
      .Line("life 0.5").Line("speed 0 25").Line("spread 360")
      .Line("angle random").Line("size 14 5").Line("size_jitter 0.3")
      .Colour(0, 0xE8FF90).Colour(0.5f, 0x80FF60).Colour(1, 0xFFE040).FadeOut(0.4f)
      .Write(out, "end.pyro");
  // The statistics reveal: a few gold stars.
  Effect("stat")
      .Frames({C::Star})
      .Line("blend add").Line("burst 10").Line("duration 0")
      .Line("life 0.6 0.8").Line("speed 20 60").Line("spread 360").Line("drag 1")
      .Line("spin -180 180").Line("angle random").Line("size 16 6")
      .Colour(0, 0xFFF4A0).Colour(1, 0xFFC030).FadeOut(0.5f)
      .Write(out, "statistic.pyro");
  // Camera-flash twinkles around a posing bird (its owner fades it for 10 s).
  Effect("foto")
      .Frames({C::Glint, C::Star, C::Flash})
      .Line("blend add").Line("rate 10").Line("loop").Line("shape ring 50")
      .Line("life 1 2").Line("speed 0 6").Line("spread 360")
      .Line("spin -90 90").Line("angle random").Line("size 22 8").Line("size_jitter 0.3")
      .FadeInOut(0.15f, 0.5f)
      .Write(out, "foto_stars.pyro");
  // Eggshell chips.
  Effect("shell")
      .Frames({C::Chip})
      .Line("blend alpha").Line("burst 12").Line("duration 0")
      .Line("life 0.5 0.8").Line("speed 40 110").Line("direction 0").Line("spread 160")
      .Line("gravity 0 320").Line("spin -360 360").Line("angle random").Line("size 12 9")
      .Colour(0, 0xF4EEDC).FadeOut(0.7f)
      .Write(out, "egge_crash.pyro");
  // An egg turning into a treasure egg: a golden pop.
  Effect("bonus")
      .Frames({C::Glint, C::Star})
      .Line("blend add").Line("burst 20").Line("duration 0")
      .Line("life 0.5 0.6").Line("speed 40 110").Line("spread 360").Line("drag 2.5")
      .Line("spin -180 180").Line("angle random").Line("size 14 4")
      .Colour(0, 0xFFF4B0).Colour(1, 0xFFC020).FadeOut(0.5f)
      .Write(out, "bonus_egg.pyro");
  // A treasure egg gone plain: a grey poof with a few gold glints.
  Effect("poof")
      .Frames({C::Puff, C::Puff, C::Puff, C::Glint})
      .Line("blend alpha").Line("burst 6").Line("rate 40").Line("duration 0.3")
      .Line("life 0.6 1").Line("speed 10 40").Line("spread 360").Line("drag 1.5")
      .Line("spin -60 60").Line("angle random").Line("size 14 26").Line("size_jitter 0.2")
      .Tints({0xB0B0B0, 0xA0A0A0, 0xC0C0C0, 0xFFD040})
      .FadeOut(0.3f, 200)
      .Write(out, "bonusLop.pyro");
  // The progress bar's goal glow: a short gold sparkle.
  Effect("bar")
      .Frames({C::Glint, C::Star})
      .Line("blend add").Line("burst 6").Line("rate 40").Line("duration 0.1")
      .Line("life 0.6 0.8").Line("speed 10 35").Line("spread 360").Line("drag 1.5")
      .Line("angle random").Line("size 12 4")
      .Colour(0, 0xFFF4B0).Colour(1, 0xFFB020).FadeOut(0.5f)
      .Write(out, "progress_bar.pyro");
}

void TownEffects(EffectWriter& out) {
  // Construction dust riding the top of a growing building.
  Effect("dust")
      .Frames({C::Puff})
      .Line("blend alpha").Line("rate 8").Line("loop")
      .Line("life 1 1.5").Line("speed 10 30").Line("direction 0").Line("spread 120")
      .Line("gravity 0 -10").Line("spin -40 40").Line("angle random")
      .Line("size 20 34").Line("size_jitter 0.3")
      .Colour(0, 0xD2B48A).Colour(1, 0xC0A880).FadeInOut(0.2f, 0.5f, 180)
      .Write(out, "building.pyro");
  // The builder flock at work: sawdust, wood chips and little stars.
  Effect("work")
      .Frames({C::WoodChip, C::Mote, C::Mote, C::Star})
      .Line("blend alpha").Line("burst 3").Line("rate 10").Line("loop")
      .Line("life 0.8 1.5").Line("speed 40 80").Line("direction 0").Line("spread 140")
      .Line("gravity 0 130").Line("spin -300 300").Line("angle random")
      .Line("size 10 7").Line("size_jitter 0.3")
      .Tints({0xC89850, 0xE0C080, 0xD8B070, 0xFFF4C0})
      .FadeOut(0.7f)
      .Write(out, "building2.pyro");
  // A flower-shaped firework: petals in many colours opening outwards.
  Effect("flowers")
      .Frames({C::Petal})
      .Line("blend add").Line("burst 30").Line("rate 150").Line("duration 0.2")
      .Line("life 1.5 2").Line("speed 80 120").Line("spread 360").Line("drag 0.9")
      .Line("gravity 0 25").Line("angle align").Line("size 16 6")
      .Tints({0xFF5080, 0xFFD040, 0x60FF90, 0x60C8FF, 0xD070FF, 0xFF9040})
      .FadeOut(0.6f)
      .Write(out, "flowers.pyro");
}

}  // namespace

bool BakeEffectFiles(const BakeContext& ctx) {
  EffectWriter out{ctx};
  SparkleEffects(out);
  BirdColourEffects(out);
  GemEffects(out);
  FireEffects(out);
  TownEffects(out);
  return out.ok;
}

bool BakeEffects(const BakeContext& ctx) {
  bool ok = BakeParticleSheet(ctx);
  return BakeEffectFiles(ctx) && ok;
}
