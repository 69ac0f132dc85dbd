#include "app/start_up.h"

#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "app/app_globals.h"
#include "app/frame.h"
#include "app/game_flow.h"
#include "app/resource_list.h"
#include "app/router.h"
#include "app/window_table.h"
#include "engine/k_app_lock.h"
#include "engine/k_app_state.h"
#include "engine/k_cursor.h"
#include "engine/k_preloader.h"
#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_logger.h"
#include "engine/k_music_fader.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_settings.h"
#include "engine/k_utils.h"
#include "engine/k_window_manager.h"

void SetEngineStates() {
  g_hge->System_SetState(HGE_FRAMEFUNC, FrameFunc);
  g_hge->System_SetState(HGE_FOCUSGAINFUNC, FocusGainFunc);
  g_hge->System_SetState(HGE_FOCUSLOSTFUNC, FocusLostFunc);
  g_hge->System_SetState(HGE_RENDERFUNC, RenderFunc);
  // Read from g_settings here, so a stored value counts only if LoadSettings has run before.
  g_hge->System_SetState(HGE_WINDOWED, g_settings.windowed != 0);
  g_hge->System_SetState(HGE_SHOWSPLASH, false);
  g_hge->System_SetState(HGE_ZBUFFER, false);
  g_hge->System_SetState(HGE_USESOUND, true);
  g_hge->System_SetState(HGE_ICON, 107);
  // On this platform the icon is a picture beside the game's data.
  static const std::string icon = GetWorkingDirectory() + "/source/gui/icon.png";
  // The string is static, so this pointer stays valid after the function returns.
  g_hge->System_SetState(HGE_ICONFILE, icon.c_str());
  g_hge->System_SetState(HGE_TITLE, "Nestwick");
  g_hge->System_SetState(HGE_HIDEMOUSE, g_settings.ownCursor != 0);
  g_hge->System_SetState(HGE_TEXTUREFILTER, true);
  g_hge->System_SetState(HGE_FPS, 0);
}

void StartLoading() {
  g_hge->Random_Seed(static_cast<int>(
      std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1)));
  // Must exist before the thread starts, because InitGame uses g_windowManager without a null
  // test.
  g_windowManager = new K_WindowManager(GameWindowFactories());
  g_windowManager->SetRouter(RouteMessage);
  GetLogger()->Write("StartLoaded");
  g_threadHandle = std::thread(LoadingThread);
}

int LoadingThread() {
  InitGame();
  return 0;
}

void InitGame() {
  GetLogger()->Write("init func");
  {
    std::lock_guard<std::recursive_mutex> hold(g_appLock);
    std::memset(g_keyDown, 0, sizeof(g_keyDown));
  }
  {
    K_ResourceManager* resources = new K_ResourceManager(g_hge);
    std::lock_guard<std::recursive_mutex> hold(g_appLock);  // the focus callbacks read it
    g_resources = resources;
  }
  // This first reference to the language table is held until shutdown.
  K_LangTable::GetInstance((GetWorkingDirectory() + "/source/lang/lang.lng").c_str());
  GetLogger()->Write("load resources start");
  LoadResources();
  GetLogger()->Write("load resources end");
  {
    std::lock_guard<std::recursive_mutex> hold(g_appLock);
    g_windowManager->CreateWindows();
  }
  // The render target belongs to the renderer, which only the main thread may use.
  RunOnMainThread(CreatePhotoTarget);
  {
    std::lock_guard<std::recursive_mutex> hold(g_appLock);
    g_cursor = new K_Cursor;
  }
  {
    std::lock_guard<std::recursive_mutex> hold(g_appLock);
    g_windowManager->SetAppCallback(OnAppMessage);
  }
  {
    std::lock_guard<std::recursive_mutex> hold(g_appLock);
    g_windowManager->Show(WND_LOGO);
    if (g_musicFader) g_musicFader->FadeIn(MUS_THEME, true);
  }
  GetLogger()->Write("Game initialized....");
  g_hge->Timer_Wait(1.0f);  // on the engine's clock: a headless run does not sleep it out
  // The frame sets g_windowsReady once the loading screen has faded out.
  {
    std::lock_guard<std::recursive_mutex> hold(g_appLock);
    if (g_preloader) g_preloader->FadeOut();
  }
  // Without a loading screen the windows are ready as soon as loading has ended.
  if (!g_preloaderActive) g_windowsReady = true;
}

// Takes no lock itself: StartLevel calls it under g_appLock, and CreatePhotoTarget runs within the
// frame, which holds that lock.
void ResetStatistics() {
  std::memset(g_statColourCounts, 0, sizeof(g_statColourCounts));
  g_statCombos = 0;
  g_statPlayTime = 0.0f;
  g_statTotalScore = 0;
  g_statLevelScore = 0;
}

// InitGame only queues this call and does not wait for it, so g_renderTarget can still be 0 while
// the rest of InitGame runs.
void CreatePhotoTarget() {
  ResetStatistics();
  g_renderTarget = g_hge->Target_Create(800, 600, false);
  g_snapshotRequested = false;
  g_snapshotTaken = false;
}
