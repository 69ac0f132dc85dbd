#include "app/resource_list.h"

#include <chrono>
#include <thread>

#include "engine/k_app_state.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "engine/k_settings.h"

namespace {

void Pause(float seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
}

}  // namespace

void LoadResources(float pauseSeconds) {
  if (g_resources == nullptr) return;
  K_ResourceManager& res = *g_resources;

  LoadLoadingScreenTextures(res);
  // The loading screen (g_preloader, FadeIn, g_preloaderActive) comes with its own class.
  g_windowsReady = false;
  Pause(pauseSeconds);

  // The particle library and its effect files (LoadParticles) come with the particle lists.
  LoadGameTextures(res);
  LoadFontsMusicAndSounds(res);
  // The pool of 130 chain birds (PreallocateBirds) comes with the chain birds.
  // The shared animation table (AddAnimation of SharedAnimationRow 0..46) comes with its pool.
  // The town and its map (GetTown()->LoadMap) come with the town.

  res.SetMusicVolume(VolumeFromSetting(g_settings.musicVolume));
  res.SetSoundVolume(VolumeFromSetting(g_settings.soundVolume));
  Pause(pauseSeconds);
}
