/*
 * Takes emitters from their effect's pool, keeps them in spawn order while they play and retires
 * them once they finish or the list is cleared. Spawn resets an emitter before the owner sees it;
 * Update steps and draws only the active ones.
 */
#include "engine/k_particle_list.h"

#include "engine/k_effect_table.h"

K_ParticleList::~K_ParticleList() { Clear(); }

K_Emitter* K_ParticleList::Spawn(int effectId, float startTime) {
  K_EmitterPool* pool = GetEffectPool(effectId);
  if (!pool) return nullptr;
  K_Emitter* e = pool->Take();
  // A reused emitter starts clean: nothing of its previous owner's settings stays.
  e->time = 0;
  e->timeLeft = 0;
  e->fadeTime = 0.7f;
  e->x = 0;
  e->y = 0;
  e->z = 1;
  e->data = K_EmitterData{};
  emitters_.push_back(e);
  e->effectId = effectId;
  e->startTime = startTime;
  e->SetScale(1.0f);
  e->Reset();
  return e;
}

void K_ParticleList::Update(float time, float dt) {
  int candidate = -1;
  for (size_t i = 0; i < emitters_.size(); ++i) {
    K_Emitter* e = emitters_[i];
    if (e->active) {
      e->Step(time, dt);
      e->Draw();
    }
    // A later match overwrites an earlier one: with entries 1 and 4 finished, 4 is retired now and
    // 1 waits for a later call.
    if (e->IsFinished()) candidate = static_cast<int>(i);
  }
  if (candidate < 0) return;
  K_Emitter* done = emitters_[static_cast<size_t>(candidate)];
  emitters_.erase(emitters_.begin() + candidate);
  done->Retire();
}

void K_ParticleList::StopEmitter(K_Emitter* emitter) {
  if (!emitter) return;
  emitter->active = 1;
  emitter->Stop();
}

void K_ParticleList::Clear() {
  for (K_Emitter* e : emitters_) e->Retire();
  emitters_.clear();
}
