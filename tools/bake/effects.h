// The particle effects of source/objs/: the sprite sheet their particles are cut from and the
// ".pyro" files, one per effect id.
#pragma once

#include "bake.h"

// Cells of source/objs/particles.png, 64 px each, all white (effects tint them).
enum class ParticleCell {
  Dot, Star, Spark, Glint,
  Feather, Ring, Puff, Petal,
  Chip, Flame, Mote, WoodChip,
  Flash,
};
constexpr int kParticleCell = 64;
constexpr int kParticleSheetColumns = 4;
constexpr int kParticleSheetSize = 256;

// Each false when a file could not be written.
bool BakeParticleSheet(const BakeContext& ctx);
bool BakeEffectFiles(const BakeContext& ctx);
// Both of the above: source/objs/particles.png and the 60 effect files.
bool BakeEffects(const BakeContext& ctx);
