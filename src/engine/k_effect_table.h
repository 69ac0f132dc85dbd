// The table of loaded particle effects, indexed by effect id (effect_ids.h), and the particle
// library behind it.
#pragma once

#include <string>

#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "platform/pyro.h"

// At start-up, before any particle list exists: the library with the engine's adaptor, then
// every effect file of the working directory's "source/objs/" in id order.
void LoadParticles();
// The same over another graphics adaptor (not owned) and folder; for headless checks.
void LoadParticlesWith(PyroParticles::PyroGraphics::IDevice* device, const std::string& folder);
// At exit, after every particle list is gone: the pools, then the library.
void ReleaseParticles();

// Null outside 0..FX_COUNT-1, for the empty slots 3 and 33 and before loading.
K_EmitterPool* GetEffectPool(int effectId);
// The effect file of an id; null for the empty slots and outside the table.
const char* EffectFileName(int effectId);
