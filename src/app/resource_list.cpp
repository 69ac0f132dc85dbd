#include "app/resource_list.h"

#include <mutex>

#include "engine/k_app_lock.h"
#include "engine/k_app_state.h"
#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_preloader.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "engine/k_settings.h"
#include "engine/k_utils.h"
#include "game/k_object_pools.h"
#include "town/k_town.h"

namespace {

// The loading screen's pauses run on the engine's clock, so a headless run steps through them.
void Pause(float seconds) {
  if (seconds > 0 && g_hge) g_hge->Timer_Wait(seconds);
}

}  // namespace

void LoadResources(float pauseSeconds) {
  if (g_resources == nullptr) return;
  K_ResourceManager& res = *g_resources;

  LoadLoadingScreenTextures(res);
  {
    // The frame draws the loading screen from now on.
    std::lock_guard<std::recursive_mutex> hold(g_appLock);
    g_preloader = new K_Preloader;
    g_preloader->FadeIn();
    g_preloaderActive = true;
    g_windowsReady = false;
  }
  Pause(pauseSeconds);

  LoadParticles();
  LoadGameResources(res);
  PreallocateBirds(130);
  AddSharedAnimations();
  // The town reads its cost table and map here, on the loading thread, before any window
  // that draws it exists.
  GetTown()->LoadMap(GetWorkingDirectory() + "/source/maps/nw.kelptwn");

  res.SetMusicVolume(VolumeFromSetting(g_settings.musicVolume));
  res.SetSoundVolume(VolumeFromSetting(g_settings.soundVolume));
  Pause(pauseSeconds);
}
