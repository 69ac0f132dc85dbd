// The live particle effects of one owner (a game, a window, the town, the menu bird).
#pragma once

#include <vector>

#include "engine/k_emitter.h"

class K_ParticleList {
 public:
  K_ParticleList() = default;
  ~K_ParticleList();
  K_ParticleList(const K_ParticleList&) = delete;
  K_ParticleList& operator=(const K_ParticleList&) = delete;

  // An emitter of the effect, placed by the caller before the next update; null for an id
  // outside the effect table or an empty slot.
  K_Emitter* Spawn(int effectId, float startTime);
  // Once per frame inside the scene: moves and draws the emitters it drives and gives back
  // at most one finished emitter (the last finished one in list order).
  void Update(float time, float dt);
  // Hands the emitter to the list (active) and stops it: it fades out here.
  void StopEmitter(K_Emitter* emitter);
  // Every emitter back to its pool (deleted, should the effects be released already).
  void Clear();

  const std::vector<K_Emitter*>& Emitters() const { return emitters_; }
  size_t Size() const { return emitters_.size(); }

 private:
  std::vector<K_Emitter*> emitters_;
};
