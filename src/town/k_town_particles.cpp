/*
 * Keeps timed effects in two places: kept_ holds those whose lifetime still runs, while list_ also
 * carries the stopped ones through their fade. Add enters an effect in both, Update takes it out
 * of kept_ when its time is up, and tickets resolve through kept_ alone.
 */
#include "town/k_town_particles.h"

#include <algorithm>

#include "engine/k_emitter.h"
#include "engine/k_engine.h"

namespace {
constexpr float kFadeSeconds = 5.0f;

float Now() { return g_hge ? g_hge->Timer_GetTime() : 0.0f; }
}  // namespace

K_TownParticles::~K_TownParticles() { Clear(); }

K_Emitter* K_TownParticles::Add(int effectId, float lifetime, float x, float y) {
  K_Emitter* e = list_.Spawn(effectId, Now());
  if (!e) return nullptr;
  e->SetFadeTime(kFadeSeconds);
  e->x = x;
  e->y = y;
  e->data.lifetime = lifetime;
  // The serial tells a kept ticket from a later effect that reuses the same emitter.
  e->data.kind = ++nextSerial_;
  kept_.push_back(e);
  return e;
}

K_TownEffectTicket K_TownParticles::TicketOf(K_Emitter* emitter) const {
  if (!emitter || std::find(kept_.begin(), kept_.end(), emitter) == kept_.end()) return {};
  return {emitter, emitter->data.kind};
}

// Membership is checked before the emitter is read, since a ticket may outlive its effect; the
// serial then rules out a later effect in the same emitter.
K_Emitter* K_TownParticles::Find(const K_TownEffectTicket& ticket) const {
  if (!ticket.emitter) return nullptr;
  if (std::find(kept_.begin(), kept_.end(), ticket.emitter) == kept_.end()) return nullptr;
  return ticket.emitter->data.kind == ticket.serial ? ticket.emitter : nullptr;
}

void K_TownParticles::Update(float dt) {
  for (size_t i = 0; i < kept_.size();) {
    K_Emitter* e = kept_[i];
    e->data.lifetime -= dt;
    // A lifetime set to 0 by an owner ends the effect here, even when dt is 0.
    if (e->data.lifetime <= 0) {
      list_.StopEmitter(e);
      e->SetFadeTime(kFadeSeconds);
      kept_.erase(kept_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  list_.Update(Now(), dt);
}

void K_TownParticles::Clear() {
  kept_.clear();
  list_.Clear();
}
