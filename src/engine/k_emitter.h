// One running particle effect (K_Emitter) and the pool of one effect file that hands them
// out and takes them back (K_EmitterPool).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/pyro.h"

// Owners' own values per emitter (the effect code of the engine never reads them).
struct K_EmitterData {
  float age = 0;
  float lifetime = 0;
  float rate = 0;
  float startX = 0, startY = 0;
  float deltaX = 0, deltaY = 0;
  float radius = 0, angle = 0;
  int kind = 0;
  void* target = nullptr;  // e.g. the bird a spark flies to
  uint32_t targetGeneration = 0;  // which life of that target it was sent to
};

class K_EmitterPool;

// Who drives an emitter each frame is settled by `active`: set, its particle list updates and
// draws it; cleared, its owner does (K_Emitter::Update then Render), and the list only
// retires it once it has finished. The owner's calls do nothing while the list drives it, so
// an emitter is never moved or drawn twice in one frame. An owner that draws an effect at its
// own place in the draw order clears active right after the spawn. Stopping through the list
// hands the emitter back to the list for its fade.
class K_Emitter {
 public:
  explicit K_Emitter(PyroParticles::IPyroEmitter* libraryEmitter);
  ~K_Emitter();
  K_Emitter(const K_Emitter&) = delete;
  K_Emitter& operator=(const K_Emitter&) = delete;

  // The owner's drive: only while active is cleared.
  void Update(float time, float dt);
  void Render();
  // No new particles from the next update on; finished once fadeTime seconds have passed.
  void Stop();
  void SetFadeTime(float seconds) { fadeTime = seconds; }
  void SetScale(float factor);
  bool IsFinished() const { return stopping && timeLeft <= 0; }
  // Not stopping, and the library emitter back at its start.
  void Reset();
  int ParticleCount() const { return emitter ? emitter->GetNumParticles() : 0; }

  float time = 0;
  float timeLeft = 0;
  float fadeTime = 0.7f;
  uint8_t stopping = 0;
  uint8_t active = 1;
  int effectId = 0;
  float x = 0, y = 0, z = 1;
  float startTime = 0;
  K_EmitterData data;
  PyroParticles::IPyroEmitter* emitter;  // owned; null for an effect that failed to load

 private:
  friend class K_ParticleList;
  friend class K_EmitterPool;
  void Step(float time, float dt);
  void Draw();
  // Gives the emitter back to the pool it came from; deletes it when that pool is gone.
  void Retire();

  K_EmitterPool* pool_ = nullptr;  // while taken from it
};

class K_EmitterPool {
 public:
  // Prepares the file's textures; a null file gives a pool of emitters that draw nothing.
  explicit K_EmitterPool(PyroParticles::IPyroFile* file);
  ~K_EmitterPool();
  K_EmitterPool(const K_EmitterPool&) = delete;
  K_EmitterPool& operator=(const K_EmitterPool&) = delete;

  // A free emitter, or a new one; reset and active either way.
  K_Emitter* Take();
  // Only an emitter this pool handed out is taken back.
  void Return(K_Emitter* emitter);

  PyroParticles::IPyroFile* file;
  std::vector<K_Emitter*> freeEmitters;
  std::string name;
  int created = 0;

 private:
  // Handed out and not back yet. Should the pool go first (the effects released while a list
  // still holds some), they lose their library emitters, draw nothing, and the list that
  // holds them deletes them.
  std::unordered_set<K_Emitter*> out_;
};
