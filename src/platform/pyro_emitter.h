// Inside the particle library: an emitter description with its texture, and the running
// emitter that steps and draws its particles.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pyro.h"
#include "platform/pyro_format.h"

namespace PyroParticles {

// One emitter description of a loaded file, and the texture its particles are cut from.
class PyroEmitterDescImpl : public IPyroEmitterDesc {
 public:
  explicit PyroEmitterDescImpl(PyroEmitterDesc desc) : desc_(std::move(desc)) {}
  const char* GetName() const override { return desc_.name.c_str(); }
  const PyroEmitterDesc& Desc() const { return desc_; }

  // Texture rectangles as UVs; the whole texture when the description names none or the
  // sprite stands in for a missing image.
  struct Uv {
    float u0, v0, u1, v1, aspect;  // aspect = width / height
  };
  void SetTexture(HTEXTURE tex, int width, int height, bool useFrames);
  HTEXTURE Texture() const { return texture_; }
  const std::vector<Uv>& Uvs() const { return uvs_; }

 private:
  PyroEmitterDesc desc_;
  HTEXTURE texture_ = 0;
  std::vector<Uv> uvs_{{0, 0, 1, 1, 1}};
};

class PyroEmitterImpl : public IPyroEmitter {
 public:
  PyroEmitterImpl(const PyroEmitterDescImpl* desc, PyroGraphics::IDevice* device, uint32_t seed);
  void Reset() override;
  void SetScale(float scale) override { scale_ = scale; }
  float GetScale() const override { return scale_; }
  void Prepare(float time, float dt, float x, float y, float z, bool emitting) override;
  void Move(float time, float dt) override;
  void Render() override;
  int GetNumParticles() const override { return static_cast<int>(particles_.size()); }

 private:
  struct Particle {
    float x, y, vx, vy;
    float age, life;
    float rot, spin;
    float sizeMul;
    uint16_t frame;
    DWORD tint;
  };

  float Rand01();
  float RandRange(float lo, float hi) { return lo + (hi - lo) * Rand01(); }
  void Emit(float x, float y);
  int Room() const;  // particles that may still be added under the maximum
  void Step(float dt);

  const PyroEmitterDescImpl* desc_;
  PyroGraphics::IDevice* device_;
  uint32_t rng_;
  std::vector<Particle> particles_;
  float scale_ = 1;
  float x_ = 0, y_ = 0;
  bool placed_ = false;     // a first position has been given since the reset
  bool burstDone_ = false;
  float elapsed_ = 0;       // seconds of emission stepped so far
  float carry_ = 0;         // fraction of a particle owed by the rate
  bool movePending_ = false;
};

}  // namespace PyroParticles
