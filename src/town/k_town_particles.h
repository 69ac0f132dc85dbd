// The town's particle effects with lifetimes: construction dust, building effects and salutes.
// An effect lives its lifetime, then stops and fades out in its list. Owners that keep an
// effect (the dust of a growing building) keep a ticket and reach it only through this list,
// so an effect that was stopped, cleared or handed to someone else is never touched.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/k_particle_list.h"

class K_Emitter;

// What an owner keeps of an effect it spawned: the emitter and the serial it was spawned with.
struct K_TownEffectTicket {
  K_Emitter* emitter = nullptr;
  int32_t serial = 0;
};

class K_TownParticles {
 public:
  K_TownParticles() = default;
  ~K_TownParticles();
  K_TownParticles(const K_TownParticles&) = delete;
  K_TownParticles& operator=(const K_TownParticles&) = delete;

  // Spawns the effect at the engine's current time with a fade of 5 s, placed at (x, y);
  // null when the effect does not exist.
  K_Emitter* Add(int effectId, float lifetime, float x, float y);
  // The ticket of the emitter Add returned last (for owners that keep it).
  K_TownEffectTicket TicketOf(K_Emitter* emitter) const;
  // The emitter while it still runs its lifetime in this list, else null.
  K_Emitter* Find(const K_TownEffectTicket& ticket) const;
  // Counts lifetimes down, stops the effects whose time is up, moves and draws every effect.
  void Update(float dt);
  // Every effect back to its pool at once.
  void Clear();

  size_t KeptCount() const { return kept_.size(); }
  const K_ParticleList& List() const { return list_; }

 private:
  std::vector<K_Emitter*> kept_;  // lifetime in each emitter's data.lifetime
  K_ParticleList list_;
  int32_t nextSerial_ = 0;
};
