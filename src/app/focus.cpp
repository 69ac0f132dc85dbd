#include <mutex>

#include "app/app_globals.h"
#include "app/frame.h"
#include "engine/k_app_lock.h"
#include "engine/k_app_state.h"
#include "engine/k_settings.h"
#include "engine/k_window_manager.h"
#include "game/k_igame.h"

namespace {
bool WindowVisible(int id) {
  K_IWindow* window = g_windowManager ? g_windowManager->GetWindow(id) : nullptr;
  return window && window->IsVisible();
}
}  // namespace

bool FocusLostFunc() {
  std::lock_guard<std::recursive_mutex> hold(g_appLock);
  if (g_inLevel && g_game && g_windowsReady && WindowVisible(WND_GAME_FACE) &&
      !WindowVisible(WND_LOOS) && !g_game->IsPaused()) {
    g_game->SetPaused(true);
    g_windowManager->Show(WND_PAUSE);
  }
  // Sound: when g_resources exists, its music and sound volumes go to 0.
  return true;
}

bool FocusGainFunc() {
  std::lock_guard<std::recursive_mutex> hold(g_appLock);
  // Sound: when g_resources exists, its volumes go back to (int)g_settings.musicVolume and
  // (int)g_settings.soundVolume.
  return true;
}
