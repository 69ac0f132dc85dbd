/*
 * Turns effect text into a PyroEmitterDesc and back. ParsePyro splits the text into lines and
 * words, insists on the header, and passes each later line that is neither blank nor a comment to
 * ParseLine. ParseLine checks the whole line before it writes a field, so a refused line leaves
 * the description as it was. WritePyro puts out the same keys in an order that ParseLine accepts.
 * Both directions use the name tables, whose order must match the enums.
 */
#include "platform/pyro_format.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <sstream>

namespace PyroParticles {

namespace {

// Indexed by PyroSprite. A new sprite needs its name at the same position here and a higher limit
// in the "sprite" loop of ParseLine.
constexpr const char* kSpriteNames[] = {"dot", "star", "spark", "ring", "feather", "puff"};
constexpr const char* kShapeNames[] = {"point", "ring", "disc", "line"};

// Splits on any whitespace and knows no quoting, so "name fire ball" becomes three words and
// ParseLine refuses it.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Numbers are read and written without the locale, so a file means the same everywhere.
bool ToFloat(const std::string& s, float* out) {
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word must be a number, so "12px" fails. from_chars also accepts "inf" and "nan",
  // which would spread through the particle arithmetic, hence the isfinite test.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

bool ToInt(const std::string& s, int* out) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // "3.5" fails because parsing stops at the point, and a value too large for an int fails through
  // ec.
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  *out = v;
  return true;
}

bool ToRgb(const std::string& s, DWORD* out) {
  // Exactly six digits leave the top byte clear, which is where the emitter's Render puts the
  // alpha.
  if (s.size() != 6) return false;
  DWORD v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  *out = v;
  return true;
}

// Without a precision, to_chars gives the shortest text that reads back as the same float, which
// is what lets a written file reproduce its values exactly.
std::string Num(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string Hex(DWORD rgb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return buf;
}

// Reads `count` floats from words[1..]; all or nothing.
bool Floats(const std::vector<std::string>& words, size_t count, float* out) {
  // An extra word fails the line just as a missing one does. Values go through tmp so that a bad
  // second number leaves out untouched; count may be at most 8.
  if (words.size() != count + 1) return false;
  float tmp[8];
  for (size_t i = 0; i < count; ++i)
    if (!ToFloat(words[i + 1], &tmp[i])) return false;
  for (size_t i = 0; i < count; ++i) out[i] = tmp[i];
  return true;
}

// Reads one or two floats: "life 0.5" means 0.5 0.5.
bool Range(const std::vector<std::string>& words, float* lo, float* hi) {
  // The order in the file does not matter: "speed 80 40" gives 40 and 80. Floats wants an exact
  // count, so a single value fails the first try and reaches the second.
  float v[2];
  if (Floats(words, 2, v)) {
    *lo = std::fmin(v[0], v[1]);
    *hi = std::fmax(v[0], v[1]);
    return true;
  }
  if (Floats(words, 1, v)) {
    *lo = *hi = v[0];
    return true;
  }
  return false;
}

// Needs at least one word. A repeated key replaces the earlier value, except for frame, colour,
// alpha and tint, which add to their lists.
bool ParseLine(const std::vector<std::string>& w, PyroEmitterDesc* d) {
  const std::string& key = w[0];
  float v[4];
  // A NUL inside a name would cut it short where it is passed on: the emitter could not be
  // asked for by its own name, the texture path would end early.
  if (key == "name") {
    if (w.size() != 2 || w[1].find('\0') != std::string::npos) return false;
    d->name = w[1];
    return true;
  }
  if (key == "texture") {
    if (w.size() != 2 || w[1].find('\0') != std::string::npos) return false;
    d->texture = w[1];
    return true;
  }
  if (key == "frame") {
    // SetTexture divides the width by the height, so an empty rectangle must not get through.
    if (!Floats(w, 4, v) || v[2] <= 0 || v[3] <= 0) return false;
    d->frames.push_back({v[0], v[1], v[2], v[3]});
    return true;
  }
  if (key == "sprite") {
    if (w.size() != 2) return false;
    for (int i = 0; i < 6; ++i)
      if (w[1] == kSpriteNames[i]) {
        d->sprite = static_cast<PyroSprite>(i);
        return true;
      }
    return false;
  }
  if (key == "blend") {
    if (w.size() != 2 || (w[1] != "add" && w[1] != "alpha")) return false;
    d->additive = w[1] == "add";
    return true;
  }
  if (key == "shape") {
    if (w.size() == 2 && w[1] == "point") {
      d->shape = PyroShape::Point;
      // Clears the radius left by an earlier ring or disc line; WritePyro puts out no size for a
      // point, so one left here would be lost on reading back.
      d->shapeSize = 0;
      return true;
    }
    if (w.size() != 3 || !ToFloat(w[2], &v[0]) || v[0] < 0) return false;
    // Starts at 1 because a point takes no size and was handled above.
    for (int i = 1; i < 4; ++i)
      if (w[1] == kShapeNames[i]) {
        d->shape = static_cast<PyroShape>(i);
        d->shapeSize = v[0];
        return true;
      }
    return false;
  }
  if (key == "rate") {
    if (!Floats(w, 1, v) || !(v[0] >= 0 && v[0] <= kPyroMaxRate)) return false;
    d->rate = v[0];
    return true;
  }
  if (key == "burst") {
    int n = 0;
    if (w.size() != 2 || !ToInt(w[1], &n) || n < 0 || n > kPyroMaxParticles) return false;
    d->burst = n;
    return true;
  }
  if (key == "duration") {
    if (!Floats(w, 1, v) || v[0] < 0) return false;
    d->duration = v[0];
    // Of duration and loop, the later line decides: "loop" after "duration 2" loops and keeps the
    // 2, while the reverse order stops after two seconds.
    d->loop = false;
    return true;
  }
  if (key == "loop") {
    if (w.size() != 1) return false;
    d->loop = true;
    return true;
  }
  if (key == "life") {
    float lo, hi;
    // Range puts the smaller value in lo, so this test covers both. Render divides the age by the
    // life, so zero must not get through.
    if (!Range(w, &lo, &hi) || lo <= 0) return false;
    d->lifeMin = lo;
    d->lifeMax = hi;
    return true;
  }
  if (key == "speed") return Range(w, &d->speedMin, &d->speedMax);
  if (key == "spin") return Range(w, &d->spinMin, &d->spinMax);
  if (key == "direction") return Floats(w, 1, &d->direction);
  if (key == "spread") {
    if (!Floats(w, 1, v) || v[0] < 0 || v[0] > 360) return false;
    d->spread = v[0];
    return true;
  }
  if (key == "gravity") {
    if (!Floats(w, 2, v)) return false;
    d->gravityX = v[0];
    d->gravityY = v[1];
    return true;
  }
  if (key == "drag") {
    if (!Floats(w, 1, v) || v[0] < 0) return false;
    d->drag = v[0];
    return true;
  }
  if (key == "angle") {
    if (w.size() != 2) return false;
    if (w[1] == "random") {
      d->angle = PyroAngle::Random;
    } else if (w[1] == "align") {
      d->angle = PyroAngle::Align;
    } else {
      if (!ToFloat(w[1], &v[0])) return false;
      d->angle = PyroAngle::Fixed;
      d->angleDegrees = v[0];
    }
    return true;
  }
  if (key == "size") {
    if (!Floats(w, 2, v) || v[0] < 0 || v[1] < 0) return false;
    d->sizeStart = v[0];
    d->sizeEnd = v[1];
    return true;
  }
  if (key == "size_jitter") {
    // Below 1, so the size factor stays above zero: 0.3 gives factors from 0.7 to 1.3.
    if (!Floats(w, 1, v) || v[0] < 0 || v[0] >= 1) return false;
    d->sizeJitter = v[0];
    return true;
  }
  if (key == "colour") {
    DWORD rgb = 0;
    if (w.size() != 3 || !ToFloat(w[1], &v[0]) || v[0] < 0 || v[0] > 1 || !ToRgb(w[2], &rgb))
      return false;
    // RampColour searches forward and relies on this order. An equal point is allowed and makes a
    // hard step; 0.5 after 0.8 is refused.
    if (!d->colours.empty() && v[0] < d->colours.back().at) return false;
    d->colours.push_back({v[0], rgb});
    return true;
  }
  if (key == "alpha") {
    if (!Floats(w, 2, v) || v[0] < 0 || v[0] > 1 || v[1] < 0 || v[1] > 255) return false;
    // RampAlpha needs the same order as the colours.
    if (!d->alphas.empty() && v[0] < d->alphas.back().at) return false;
    d->alphas.push_back({v[0], v[1]});
    return true;
  }
  if (key == "tint") {
    DWORD rgb = 0;
    if (w.size() != 2 || !ToRgb(w[1], &rgb)) return false;
    d->tints.push_back(rgb);
    return true;
  }
  if (key == "max") {
    int n = 0;
    if (w.size() != 2 || !ToInt(w[1], &n) || n < 1 || n > kPyroMaxParticles) return false;
    d->maxParticles = n;
    return true;
  }
  return false;
}

}  // namespace

const char* PyroSpriteName(PyroSprite sprite) { return kSpriteNames[static_cast<int>(sprite)]; }

// Fills desc line by line, so fields set before a bad line stay set. A wrong header returns before
// desc is touched. problems may be null.
bool ParsePyro(const std::string& text, PyroEmitterDesc* desc,
               std::vector<std::string>* problems) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool header = false;
  while (std::getline(in, line)) {
    ++number;
    // Keeps the carriage return of Windows line ends out of the reported text; SplitWords would
    // drop it anyway.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> words = SplitWords(line);
    // Only a line that starts with '#' is a comment: in "rate 20 # fast" the extra words make the
    // line wrong.
    if (words.empty() || words[0][0] == '#') continue;
    if (!header) {
      // The header must be the first line that is neither blank nor a comment.
      if (words.size() != 2 || words[0] != "pyro" || words[1] != "1") {
        if (problems) problems->push_back("line " + std::to_string(number) + ": not a pyro file");
        return false;
      }
      header = true;
      continue;
    }
    // ParseLine has to stand first in this condition: the other way round, a null problems would
    // skip the parsing itself.
    if (!ParseLine(words, desc) && problems)
      problems->push_back("line " + std::to_string(number) + ": ignored \"" + line + "\"");
  }
  // Reached without a header when the text holds nothing but blank lines and comments.
  if (!header && problems) problems->push_back("empty file");
  return header;
}

std::string WritePyro(const PyroEmitterDesc& d) {
  std::ostringstream out;
  out << "pyro 1\n";
  out << "name " << d.name << "\n";
  if (!d.texture.empty()) out << "texture " << d.texture << "\n";
  for (const PyroFrame& f : d.frames)
    out << "frame " << Num(f.x) << " " << Num(f.y) << " " << Num(f.w) << " " << Num(f.h) << "\n";
  out << "sprite " << PyroSpriteName(d.sprite) << "\n";
  out << "blend " << (d.additive ? "add" : "alpha") << "\n";
  if (d.shape == PyroShape::Point)
    out << "shape point\n";
  else
    out << "shape " << kShapeNames[static_cast<int>(d.shape)] << " " << Num(d.shapeSize) << "\n";
  out << "rate " << Num(d.rate) << "\n";
  out << "burst " << d.burst << "\n";
  // The duration goes out before "loop" because reading it turns looping off; it is written for a
  // looping effect too, so that its value survives.
  if (d.loop)
    out << "duration " << Num(d.duration) << "\nloop\n";
  else
    out << "duration " << Num(d.duration) << "\n";
  out << "life " << Num(d.lifeMin) << " " << Num(d.lifeMax) << "\n";
  out << "speed " << Num(d.speedMin) << " " << Num(d.speedMax) << "\n";
  out << "direction " << Num(d.direction) << "\n";
  out << "spread " << Num(d.spread) << "\n";
  out << "gravity " << Num(d.gravityX) << " " << Num(d.gravityY) << "\n";
  out << "drag " << Num(d.drag) << "\n";
  out << "spin " << Num(d.spinMin) << " " << Num(d.spinMax) << "\n";
  if (d.angle == PyroAngle::Random)
    out << "angle random\n";
  else if (d.angle == PyroAngle::Align)
    out << "angle align\n";
  else
    out << "angle " << Num(d.angleDegrees) << "\n";
  out << "size " << Num(d.sizeStart) << " " << Num(d.sizeEnd) << "\n";
  out << "size_jitter " << Num(d.sizeJitter) << "\n";
  // Keys go out in stored order, which ParseLine accepts as long as their points do not go
  // backwards.
  for (const PyroColourKey& k : d.colours) out << "colour " << Num(k.at) << " " << Hex(k.rgb) << "\n";
  for (const PyroAlphaKey& k : d.alphas) out << "alpha " << Num(k.at) << " " << Num(k.alpha) << "\n";
  for (DWORD t : d.tints) out << "tint " << Hex(t) << "\n";
  out << "max " << d.maxParticles << "\n";
  return out.str();
}

}  // namespace PyroParticles
