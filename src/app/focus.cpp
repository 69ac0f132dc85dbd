/*
 * Losing focus pauses the level and zeroes both volumes; gaining it sets them again from
 * g_settings, which the muting leaves unchanged. g_appLock has to be recursive, since
 * FocusLostFunc holds it while PauseRunningLevel locks it again.
 */
#include <mutex>

#include "app/app_globals.h"
#include "app/frame.h"
#include "engine/k_app_lock.h"
#include "engine/k_app_state.h"
#include "engine/k_resource_manager.h"
#include "engine/k_settings.h"
#include "engine/k_window_manager.h"
#include "game/k_igame.h"

namespace {
bool WindowVisible(int id) {
  K_IWindow* window = g_windowManager ? g_windowManager->GetWindow(id) : nullptr;
  return window && window->IsVisible();
}
}  // namespace

void PauseRunningLevel() {
  std::lock_guard<std::recursive_mutex> hold(g_appLock);
  // A visible WND_GAME_FACE also proves g_windowManager is set, so the Show below needs no check.
  // The IsPaused test keeps a second focus loss from showing WND_PAUSE again.
  if (g_inLevel && g_game && g_windowsReady && WindowVisible(WND_GAME_FACE) &&
      !WindowVisible(WND_LOOS) && !g_game->IsPaused()) {
    g_game->SetPaused(true);
    g_windowManager->Show(WND_PAUSE);
  }
}

bool FocusLostFunc() {
  std::lock_guard<std::recursive_mutex> hold(g_appLock);
  PauseRunningLevel();
  if (g_resources) {
    g_resources->SetMusicVolume(0);
    g_resources->SetSoundVolume(0);
  }
  return true;
}

bool FocusGainFunc() {
  std::lock_guard<std::recursive_mutex> hold(g_appLock);
  if (g_resources) {
    g_resources->SetMusicVolume(VolumeFromSetting(g_settings.musicVolume));
    g_resources->SetSoundVolume(VolumeFromSetting(g_settings.soundVolume));
  }
  return true;
}
