// The ".pyro" effect file: a small text format holding one emitter description.
//
//   pyro 1                      first line, always
//   name sparkle                the emitter's name (default "emitter")
//   texture particles.png       image beside the file; without one, `sprite` is drawn
//   frame 0 0 64 64             texture rectangle in pixels; repeat for a random pick
//   sprite dot                  procedural sprite: dot, star, spark, ring, feather, puff
//   blend add                   add (glows) or alpha
//   shape point                 point | ring R | disc R | line W (horizontal, centred)
//   rate 20                     particles per second while emitting
//   burst 12                    particles at once on the first step
//   duration 0.3                seconds of emission (rate) ...
//   loop                        ... or emits until stopped
//   life 0.4 0.6                seconds, min max
//   speed 40 80                 px/s, min max
//   direction 0                 degrees, 0 = up, clockwise
//   spread 360                  degrees, the full width of the cone
//   gravity 0 120               px/s^2 (x y)
//   drag 0.5                    velocity lost per second, 0..
//   spin -180 180               degrees per second, min max
//   angle random                start rotation: random, align (along the motion) or degrees
//   size 12 4                   px at birth and at death
//   size_jitter 0.3             each particle's size times 1 +- jitter
//   colour 0 FFE080             RRGGBB at a point of the life (0..1); repeat for a ramp
//   alpha 0 255                 0..255 at a point of the life; repeat for a ramp
//   tint FF4040                 a random pick per particle, multiplies the colour; repeat
//   max 400                     at most this many particles alive
//
// Lines starting with '#' and blank lines are ignored. A wrong or unknown line keeps the
// defaults and is reported; only a missing "pyro 1" line rejects the file.
#pragma once

#include <string>
#include <vector>

#include "platform/hge.h"

namespace PyroParticles {

// Bounds of "max" and "burst" (particles) and of "rate" (particles per second); a line
// beyond them is wrong and keeps the default.
constexpr int kPyroMaxParticles = 20000;
constexpr float kPyroMaxRate = 100000.0f;

enum class PyroShape { Point, Ring, Disc, Line };
enum class PyroSprite { Dot, Star, Spark, Ring, Feather, Puff };
enum class PyroAngle { Fixed, Random, Align };

struct PyroFrame {
  float x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PyroFrame&) const = default;
};
struct PyroColourKey {
  float at = 0;
  DWORD rgb = 0xFFFFFF;
  bool operator==(const PyroColourKey&) const = default;
};
struct PyroAlphaKey {
  float at = 0;
  float alpha = 255;
  bool operator==(const PyroAlphaKey&) const = default;
};

struct PyroEmitterDesc {
  std::string name = "emitter";
  std::string texture;
  std::vector<PyroFrame> frames;
  PyroSprite sprite = PyroSprite::Dot;
  bool additive = true;
  PyroShape shape = PyroShape::Point;
  float shapeSize = 0;
  float rate = 0;
  int burst = 0;
  float duration = 0;
  bool loop = false;
  float lifeMin = 1, lifeMax = 1;
  float speedMin = 0, speedMax = 0;
  float direction = 0, spread = 360;
  float gravityX = 0, gravityY = 0;
  float drag = 0;
  float spinMin = 0, spinMax = 0;
  PyroAngle angle = PyroAngle::Fixed;
  float angleDegrees = 0;
  float sizeStart = 16, sizeEnd = 16, sizeJitter = 0;
  std::vector<PyroColourKey> colours;  // empty = white
  std::vector<PyroAlphaKey> alphas;    // empty = 255 throughout
  std::vector<DWORD> tints;            // RRGGBB
  int maxParticles = 500;

  bool operator==(const PyroEmitterDesc&) const = default;
};

// Reads a file's text into *desc (which starts from the defaults). Each line that could not
// be used is described in *problems. False only when the text is no effect file.
bool ParsePyro(const std::string& text, PyroEmitterDesc* desc, std::vector<std::string>* problems);
// Writes a description that ParsePyro reads back unchanged.
std::string WritePyro(const PyroEmitterDesc& desc);

const char* PyroSpriteName(PyroSprite sprite);

}  // namespace PyroParticles
