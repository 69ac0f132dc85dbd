/*
 * Simulates and draws the particles of one running effect. Prepare records the emitter's position
 * and adds particles, Move advances them through Step, and Render hands a quad per visible
 * particle to the device. When not emitting, Prepare calls Step itself, and movePending_ makes
 * Move do nothing unless an emitting Prepare came before it. The description and the device are
 * plain pointers that the emitter does not own, so both must outlive it.
 */
#include "platform/pyro_emitter.h"

#include <algorithm>
#include <cmath>

namespace PyroParticles {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Needs keys sorted by their point, which ParseLine enforces; outside the keys the nearest end
// colour holds. Between FF0000 at 0 and 0000FF at 1, t = 0.25 gives red 191 and blue 64, so
// BF0040.
DWORD RampColour(const std::vector<PyroColourKey>& keys, float t) {
  if (keys.empty()) return 0xFFFFFF;
  if (t <= keys.front().at) return keys.front().rgb;
  for (size_t i = 1; i < keys.size(); ++i) {
    // Two keys at the same point make a hard step: exactly there the first colour holds, just
    // after it the second.
    if (t <= keys[i].at) {
      const PyroColourKey& a = keys[i - 1];
      const PyroColourKey& b = keys[i];
      float span = b.at - a.at;
      float f = span > 0 ? (t - a.at) / span : 1.0f;
      auto mix = [f](DWORD ca, DWORD cb) {
        return static_cast<DWORD>(static_cast<float>(ca) + (static_cast<float>(cb) - static_cast<float>(ca)) * f + 0.5f);
      };
      return (mix(GETR(a.rgb), GETR(b.rgb)) << 16) | (mix(GETG(a.rgb), GETG(b.rgb)) << 8) |
             mix(GETB(a.rgb), GETB(b.rgb));
    }
  }
  return keys.back().rgb;
}

float RampAlpha(const std::vector<PyroAlphaKey>& keys, float t) {
  if (keys.empty()) return 255.0f;
  if (t <= keys.front().at) return keys.front().alpha;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].at) {
      const PyroAlphaKey& a = keys[i - 1];
      const PyroAlphaKey& b = keys[i];
      float span = b.at - a.at;
      float f = span > 0 ? (t - a.at) / span : 1.0f;
      return a.alpha + (b.alpha - a.alpha) * f;
    }
  }
  return keys.back().alpha;
}

// Dividing by 255 lets white leave the other colour unchanged; 0x80 times 0x80 gives 0x40.
DWORD MultiplyRgb(DWORD a, DWORD b) {
  return ((GETR(a) * GETR(b) / 255) << 16) | ((GETG(a) * GETG(b) / 255) << 8) |
         (GETB(a) * GETB(b) / 255);
}

}  // namespace

// Turns pixel rectangles into fractions of the texture: 64 32 64 32 in a 128 x 64 image becomes
// 0.5..1 both ways, with aspect 2. Live particles keep an index into this list, so it must not
// shrink while they are drawn.
void PyroEmitterDescImpl::SetTexture(HTEXTURE tex, int width, int height, bool useFrames) {
  texture_ = tex;
  uvs_.clear();
  if (useFrames && width > 0 && height > 0) {
    for (const PyroFrame& f : desc_.frames) {
      uvs_.push_back({f.x / static_cast<float>(width), f.y / static_cast<float>(height),
                      (f.x + f.w) / static_cast<float>(width), (f.y + f.h) / static_cast<float>(height),
                      f.w / f.h});
    }
  }
  // Emit computes frames - 1 and Render indexes the list, so it must hold at least one rectangle.
  if (uvs_.empty()) uvs_.push_back({0, 0, 1, 1, 1});
}

// A zero state would stay zero through the shifts in Rand01, so a zero seed is replaced.
PyroEmitterImpl::PyroEmitterImpl(const PyroEmitterDescImpl* desc, PyroGraphics::IDevice* device,
                                 uint32_t seed)
    : desc_(desc), device_(device), rng_(seed ? seed : 0x9E3779B9u) {
  particles_.reserve(static_cast<size_t>(std::min(desc->Desc().maxParticles, 256)));
}

float PyroEmitterImpl::Rand01() {
  // xorshift32: cheap and the same on every machine, so effects replay alike in tests.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, so the result lies in 0..1 and stays below 1.
  return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

// Scale and random state carry over, so a second run draws other numbers than the first.
void PyroEmitterImpl::Reset() {
  particles_.clear();
  placed_ = false;
  burstDone_ = false;
  elapsed_ = 0;
  carry_ = 0;
  movePending_ = false;
}

int PyroEmitterImpl::Room() const {
  return std::max(0, desc_->Desc().maxParticles - static_cast<int>(particles_.size()));
}

void PyroEmitterImpl::Emit(float x, float y) {
  const PyroEmitterDesc& d = desc_->Desc();
  if (static_cast<int>(particles_.size()) >= d.maxParticles) return;
  Particle p{};
  float r = d.shapeSize;
  switch (d.shape) {
    case PyroShape::Point:
      break;
    case PyroShape::Ring: {
      float a = RandRange(0, 360) * kDegToRad;
      x += std::cos(a) * r;
      y += std::sin(a) * r;
      break;
    }
    case PyroShape::Disc: {
      float a = RandRange(0, 360) * kDegToRad;
      // The square root spreads particles evenly over the area: a quarter of the draws fall within
      // half the radius, which is a quarter of the disc.
      float k = r * std::sqrt(Rand01());
      x += std::cos(a) * k;
      y += std::sin(a) * k;
      break;
    }
    case PyroShape::Line:
      x += RandRange(-r / 2, r / 2);
      break;
  }
  p.x = x;
  p.y = y;
  float dir = (d.direction + RandRange(-d.spread / 2, d.spread / 2)) * kDegToRad;
  float speed = RandRange(d.speedMin, d.speedMax);
  p.vx = std::sin(dir) * speed;
  // Screen y grows downwards, hence the minus: direction 0 moves up and 90 moves right.
  p.vy = -std::cos(dir) * speed;
  p.age = 0;
  p.life = RandRange(d.lifeMin, d.lifeMax);
  p.spin = RandRange(d.spinMin, d.spinMax) * kDegToRad;
  p.rot = d.angle == PyroAngle::Random ? RandRange(0, 360) * kDegToRad : d.angleDegrees * kDegToRad;
  p.sizeMul = 1 + RandRange(-d.sizeJitter, d.sizeJitter);
  size_t frames = desc_->Uvs().size();
  p.frame = static_cast<uint16_t>(std::min(frames - 1, static_cast<size_t>(Rand01() * static_cast<float>(frames))));
  p.tint = d.tints.empty()
               ? 0xFFFFFF
               : d.tints[std::min(d.tints.size() - 1, static_cast<size_t>(Rand01() * static_cast<float>(d.tints.size())))];
  particles_.push_back(p);
}

void PyroEmitterImpl::Prepare(float time, float dt, float x, float y, float /*z*/, bool emitting) {
  movePending_ = false;
  float fromX = placed_ ? x_ : x;
  float fromY = placed_ ? y_ : y;
  // Recorded even while paused, so resuming does not draw a line across the distance moved
  // meanwhile.
  x_ = x;
  y_ = y;
  placed_ = true;
  if (time <= 0 || dt <= 0) return;  // a paused owner: nothing moves, nothing appears
  if (!emitting) {
    Step(dt);
    return;
  }
  const PyroEmitterDesc& d = desc_->Desc();
  // Emission stops at the room left under the maximum: a particle that would not be added
  // is not worth a turn of the loop (a huge burst or rate would stall the frame).
  if (!burstDone_) {
    burstDone_ = true;
    const int burst = std::min(d.burst, Room());
    for (int i = 0; i < burst; ++i) Emit(x, y);
  }
  // Only the part of the frame inside the duration emits: with duration 0.3, elapsed 0.25 and dt
  // 0.1, that is 0.05 s, or one particle at rate 20.
  float emitting_for = d.loop ? dt : std::clamp(d.duration - elapsed_, 0.0f, dt);
  elapsed_ += dt;
  carry_ += d.rate * emitting_for;
  int count = 0;
  const float room = static_cast<float>(Room());
  if (!(carry_ < room)) {  // also a carry that is no number: what cannot be added is dropped
    // Dropping the surplus keeps it from bursting out once room frees up, and testing before the
    // cast keeps a huge carry from overflowing the int.
    count = static_cast<int>(room);
    carry_ = 0;
  } else {
    // The fraction waits for later frames: 0.32 particles a frame emits one on the fourth frame
    // and keeps 0.28.
    count = static_cast<int>(carry_);
    carry_ -= static_cast<float>(count);
  }
  // Spread this frame's particles along the way the emitter moved, so a fast mover leaves a
  // line rather than a row of clumps.
  for (int i = 1; i <= count; ++i) {
    // Starts one step past the old position and ends on the new one: four particles from 0 to 100
    // land at 25, 50, 75 and 100.
    float f = static_cast<float>(i) / static_cast<float>(count);
    Emit(fromX + (x - fromX) * f, fromY + (y - fromY) * f);
  }
  movePending_ = true;
}

void PyroEmitterImpl::Move(float time, float dt) {
  if (!movePending_) return;
  movePending_ = false;
  if (time <= 0 || dt <= 0) return;
  Step(dt);
}

void PyroEmitterImpl::Step(float dt) {
  const PyroEmitterDesc& d = desc_->Desc();
  // Clamped so that a long frame stops a particle rather than reversing it; drag 0.5 over 0.1 s
  // keeps 0.95 of the velocity.
  float keep = std::max(0.0f, 1.0f - d.drag * dt);
  size_t n = particles_.size();
  for (size_t i = 0; i < n;) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.life) {
      // The last live particle fills the gap, and i stays put so that it gets its own step too.
      // Particle order is not kept.
      p = particles_[n - 1];
      --n;
      continue;
    }
    p.vx = (p.vx + d.gravityX * dt) * keep;
    p.vy = (p.vy + d.gravityY * dt) * keep;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    p.rot += p.spin * dt;
    ++i;
  }
  particles_.resize(n);
}

void PyroEmitterImpl::Render() {
  if (!device_ || particles_.empty() || !device_->CanDraw()) return;
  const PyroEmitterDesc& d = desc_->Desc();
  const auto& uvs = desc_->Uvs();
  hgeQuad q;
  q.tex = desc_->Texture();
  q.blend = d.additive ? (BLEND_COLORMUL | BLEND_ALPHAADD) : (BLEND_COLORMUL | BLEND_ALPHABLEND);
  for (const Particle& p : particles_) {
    float t = p.age / p.life;
    float alpha = std::clamp(RampAlpha(d.alphas, t), 0.0f, 255.0f);
    // Would round to alpha 0 below.
    if (alpha < 0.5f) continue;
    DWORD rgb = MultiplyRgb(RampColour(d.colours, t), p.tint);
    DWORD col = (static_cast<DWORD>(alpha + 0.5f) << 24) | rgb;
    const auto& uv = uvs[p.frame];
    // Size is the full height and h half of it: 12 shrinking to 4 gives 8 at mid-life, so h is 4
    // before jitter and scale.
    float h = (d.sizeStart + (d.sizeEnd - d.sizeStart) * t) * p.sizeMul * scale_ * 0.5f;
    float w = h * uv.aspect;
    float rot = p.rot;
    // Reverses the sine and cosine of Emit, so upward motion is rotation 0; a particle at rest
    // keeps its own rotation.
    if (d.angle == PyroAngle::Align && (p.vx != 0 || p.vy != 0)) rot = std::atan2(p.vx, -p.vy);
    float c = std::cos(rot), s = std::sin(rot);
    float cx = p.x * scale_, cy = p.y * scale_;
    const float corner[4][2] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    const float tex[4][2] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
    for (int k = 0; k < 4; ++k) {
      q.v[k].x = cx + corner[k][0] * c - corner[k][1] * s;
      q.v[k].y = cy + corner[k][0] * s + corner[k][1] * c;
      q.v[k].z = 0.5f;
      q.v[k].col = col;
      q.v[k].tx = tex[k][0];
      q.v[k].ty = tex[k][1];
    }
    device_->DrawQuad(q);
  }
}

}  // namespace PyroParticles
