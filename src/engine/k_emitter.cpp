/*
 * Runs single effects and recycles them through a pool. Take reuses a free emitter or creates one
 * and records it as handed out; Retire sends it back through Return, or deletes it once the pool
 * is gone. Update and Render are the owner's gated entries to Step and Draw.
 */
#include "engine/k_emitter.h"

K_Emitter::K_Emitter(PyroParticles::IPyroEmitter* libraryEmitter) : emitter(libraryEmitter) {}

K_Emitter::~K_Emitter() { delete emitter; }

void K_Emitter::Step(float t, float dt) {
  time = t;
  // With fadeTime 0.7 and dt 0.25, timeLeft goes 0.45, 0.2, -0.05, so the third step finishes it.
  if (stopping) timeLeft -= dt;
  if (!emitter) return;
  // The library emitter gets time counted from its own start, not the global clock.
  float local = t - startTime;
  emitter->Prepare(local, dt, x, y, z, !stopping);
  if (!stopping) emitter->Move(local, dt);
}

void K_Emitter::Draw() {
  if (emitter) emitter->Render();
}

void K_Emitter::Update(float t, float dt) {
  if (!active) Step(t, dt);
}

void K_Emitter::Render() {
  if (!active) Draw();
}

void K_Emitter::Stop() {
  timeLeft = fadeTime;
  stopping = 1;
}

void K_Emitter::SetScale(float factor) {
  if (emitter) emitter->SetScale(factor);
}

void K_Emitter::Reset() {
  stopping = 0;
  if (emitter) emitter->Reset();
}

K_EmitterPool::K_EmitterPool(PyroParticles::IPyroFile* file_) : file(file_) {
  if (!file) return;
  file->PrepareTextures();
  if (const PyroParticles::IPyroEmitterDesc* first = file->GetEmitter(0)) name = first->GetName();
}

void K_Emitter::Retire() {
  if (pool_)
    pool_->Return(this);
  else
    delete this;
}

K_EmitterPool::~K_EmitterPool() {
  for (K_Emitter* e : freeEmitters) delete e;
  freeEmitters.clear();
  // Library emitters go before their file is released; the cleared pool_ makes a later Retire
  // delete the wrapper.
  for (K_Emitter* e : out_) {
    delete e->emitter;
    e->emitter = nullptr;
    e->pool_ = nullptr;
  }
  out_.clear();
  if (file) {
    file->ReleaseTextures();
    file->Release();
  }
}

K_Emitter* K_EmitterPool::Take() {
  K_Emitter* e;
  if (!freeEmitters.empty()) {
    e = freeEmitters.back();
    freeEmitters.pop_back();
  } else {
    ++created;
    e = new K_Emitter(file && !name.empty() ? file->CreateEmitter(name.c_str()) : nullptr);
  }
  e->Reset();
  e->active = 1;
  e->pool_ = this;
  out_.insert(e);
  return e;
}

void K_EmitterPool::Return(K_Emitter* emitter) {
  // The erase doubles as a check: a second return finds nothing and cannot list the emitter as
  // free twice.
  if (!emitter || out_.erase(emitter) == 0) return;
  emitter->pool_ = nullptr;
  emitter->Reset();
  freeEmitters.push_back(emitter);
}
