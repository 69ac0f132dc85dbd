/*
 * Hands out the firework sound ids in rotation; an index outside the range restarts at the first.
 */
#include "town/k_firework_sound.h"

#include "engine/k_resource_ids.h"

int g_fireworkSound = SND_FIREWORK;

int TakeFireworkSound() {
  if (g_fireworkSound < SND_FIREWORK || g_fireworkSound > SND_FIREWORK4)
    g_fireworkSound = SND_FIREWORK;
  const int id = g_fireworkSound;
  g_fireworkSound = id == SND_FIREWORK4 ? SND_FIREWORK : id + 1;
  return id;
}
