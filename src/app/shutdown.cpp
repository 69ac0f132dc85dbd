/*
 * Waits for the worker thread, saves the settings, then frees the global objects and clears their
 * pointers. The engine is released last because saving and freeing the render target still need
 * it.
 */
#include "app/shutdown.h"

#include "app/app_globals.h"
#include "app/level_start.h"
#include "app/settings_file.h"
#include "engine/k_app_state.h"
#include "engine/k_cursor.h"
#include "engine/k_effect_table.h"
#include "engine/k_preloader.h"
#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_profile_store.h"
#include "engine/k_resource_manager.h"
#include "engine/k_window_manager.h"
#include "game/k_game.h"
#include "game/k_object_pools.h"
#include "town/k_town.h"

void Shutdown() {
  // Nothing is deleted while the worker may still use it.
  if (g_threadHandle.joinable()) g_threadHandle.join();
  // Reads the windowed state from the engine and saves the profile, so both must still exist.
  SaveSettings();
  delete g_preloader;
  g_preloader = nullptr;
  delete g_cursor;
  g_cursor = nullptr;
  delete g_windowManager;  // and with it every window
  g_windowManager = nullptr;
  delete g_resources;
  g_resources = nullptr;
  delete g_mainGame;
  g_mainGame = nullptr;
  delete g_miniGame;
  g_miniGame = nullptr;
  // Pointed to one of the two games just deleted and owned nothing itself.
  g_game = nullptr;
  ReleaseParticles();
  ReleaseTown();
  K_LangTable::Release();
  K_ProfileStore::Release();
  FreeObjectPools();
  if (g_renderTarget) g_hge->Target_Free(g_renderTarget);
  g_renderTarget = 0;
  g_hge->System_Shutdown();
  g_hge->Release();
  g_hge = nullptr;
}
