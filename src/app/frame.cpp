/*
 * Runs one frame under g_appLock: queued calls and input first, then drawing to the screen or, for
 * a requested snapshot, to g_renderTarget. While g_windowsReady is false only the preloader can be
 * drawn; its finished fade-out sets the flag, so the game and windows first appear in the next
 * frame.
 */
#include "app/frame.h"

#include <mutex>

#include "app/app_globals.h"
#include "engine/k_app_lock.h"
#include "engine/k_app_state.h"
#include "engine/k_cursor.h"
#include "engine/k_preloader.h"
#include "engine/k_engine.h"
#include "engine/k_logger.h"
#include "engine/k_music_fader.h"
#include "engine/k_settings.h"
#include "engine/k_window_manager.h"
#include "game/k_igame.h"

bool FrameFunc() {
  std::lock_guard<std::recursive_mutex> hold(g_appLock);
  RunMainThreadCalls();
  ProcessInput();
  if (g_musicFader) g_musicFader->Update(g_hge->Timer_GetDelta());

  const bool snapshot = g_snapshotRequested && !g_snapshotTaken;
  if (!g_hge->Gfx_BeginScene(snapshot ? g_renderTarget : 0)) return false;
  // Taken only once the scene has begun, so a failed frame does not swallow the photo.
  if (snapshot) g_snapshotTaken = true;
  g_hge->Gfx_Clear(0);

  if (g_windowsReady) {
    if (g_inLevel && g_game) g_game->RunFrame();
    // A snapshot shows the game alone: windows and cursor are skipped, and WND_FOTO is shown only
    // afterwards, so it is not in its own picture.
    if (snapshot)
      g_snapshotRequested = false;
    else if (g_windowManager)
      g_windowManager->Render();
    if (g_cursor && g_settings.ownCursor && !snapshot) g_cursor->Render();
  } else if (g_preloaderActive && g_preloader) {
    g_preloader->Update();
    g_preloader->Render();
    if (g_preloader->IsFadedOut()) {
      GetLogger()->Write("Preloder hide....");
      g_windowsReady = true;
    }
  }

  if (snapshot && g_game) {
    g_snapshotRequested = false;
    if (g_windowManager) g_windowManager->Show(WND_FOTO);
  }
  g_hge->Gfx_EndScene();
  return false;
}

bool RenderFunc() { return false; }
