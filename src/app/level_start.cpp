#include "app/level_start.h"

#include <memory>
#include <cmath>
#include <mutex>
#include <thread>

#include "app/app_globals.h"
#include "app/game_events.h"
#include "app/level_picker.h"
#include "app/start_up.h"
#include "engine/k_app_lock.h"
#include "engine/k_app_state.h"
#include "engine/k_engine.h"
#include "engine/k_logger.h"
#include "engine/k_music_fader.h"
#include "engine/k_preloader.h"
#include "engine/k_resource_manager.h"
#include "engine/k_profile_store.h"
#include "engine/k_restart_modes.h"
#include "engine/k_settings.h"
#include "engine/k_user_profile.h"
#include "engine/k_utils.h"
#include "engine/k_window_manager.h"
#include "engine/k_window_ops.h"
#include "game/k_game.h"
#include "game/k_mini_game.h"
#include "screens/k_tutorial_wnd.h"

K_Game* g_mainGame = nullptr;
K_IGame* g_miniGame = nullptr;
std::atomic<bool> g_freshLevelStart{true};
std::atomic<bool> g_isMainGameLevel{true};
std::atomic<bool> g_workerRunning{false};

namespace {
constexpr int kLastLevel = 122;
constexpr int kMusicMenu = 0;
constexpr int kMusicGame = 1;

// A replayed level stored in the profile counts only when it is one the picker could draw.
bool StoredReplayLevel(float stored, int* level) {
  if (!std::isfinite(stored) || stored != std::floor(stored)) return false;
  int n = int(stored);
  if (!K_LevelPicker::IsReplayLevel(n)) return false;
  *level = n;
  return true;
}
}  // namespace

int ChooseLevelNumber() {
  int n = g_profileRecord.level;
  if (n <= kLastLevel) return n;
  int stored = 0;
  if (g_profileRecord.continueSaved && StoredReplayLevel(g_profileRecord.randomLevel, &stored)) {
    n = stored;
    g_levelPicker.Keep(n);
  } else
    n = g_levelPicker.GetLevel();
  g_profileRecord.randomLevel = float(n);
  return n;
}

std::string LevelPath(int level) {
  return GetWorkingDirectory() + "/source/maps/level" + std::to_string(level) + ".kelplvl";
}

K_IGame* GameForLevel(int level) {
  if (level % 15 == 0 && g_miniGame) return g_miniGame;
  return g_mainGame;
}

void StartLevelLoad() {
  // The frame holds g_appLock, which a running worker may be waiting for: joining a worker
  // that has not finished would never return. A start while a level loads is dropped.
  if (g_workerRunning) {
    GetLogger()->Write("A level is already loading");
    return;
  }
  if (g_musicFader) g_musicFader->FadeOut(kMusicMenu);
  if (g_threadHandle.joinable()) g_threadHandle.join();  // finished: returns at once
  g_workerRunning = true;
  g_threadHandle = std::thread(LevelLoadThread);
}

int LevelLoadThread() {
  struct Done {
    ~Done() { g_workerRunning = false; }
  } done;
  {
    std::lock_guard<std::recursive_mutex> hold(g_appLock);
    if (g_preloader) g_preloader->PickRandomBird();
    if (g_windowManager) g_windowManager->SetOverlayOpaque();  // windows come back out of black
    if (g_preloader) g_preloader->FadeIn();
    g_windowsReady = false;  // the frame now draws only the loading screen
  }
  StartLevel();
  // The loading screen stays 2 s by the engine's clock, which a headless run steps itself.
  if (g_hge) g_hge->Timer_Wait(2.0f);
  std::lock_guard<std::recursive_mutex> hold(g_appLock);
  if (g_preloader)
    g_preloader->FadeOut();
  else
    g_windowsReady = true;
  ShowLevelWindows();
  if (g_resources) {
    g_resources->StopMusic(kMusicGame);
    g_resources->StopMusic(kMusicMenu);
  }
  if (g_musicFader) g_musicFader->FadeIn(kMusicGame, true);
  return 0;
}

void ShowLevelWindows() {
  if (!g_windowManager) return;
  if (g_freshLevelStart && g_isMainGameLevel) g_windowManager->Show(WND_THREE);
  if (g_freshLevelStart) {
    g_windowManager->Show(WND_START_GAME);
    return;
  }
  // Asked only now, with the level's other windows: behind the loading screen it could be
  // answered unseen. The window must not ask the last question it was set.
  if (auto* question = WindowOps<K_RestartWndOps>(g_windowManager->GetWindow(WND_RESTART)))
    question->SetMode(ASK_CONTINUE);
  g_windowManager->Show(WND_RESTART);
}

void StartLevel() {
  g_freshLevelStart = true;
  g_isMainGameLevel = true;
  const int n = ChooseLevelNumber();
  const std::string path = LevelPath(n);
  if (!g_mainGame) {
    g_mainGame = new K_Game();
    g_mainGame->SetEventCallback(OnGameEvent);
    // The tutorial bird that speaks for the lessons.
    g_mainGame->spotlight.SetBird(std::make_unique<K_TutorialWnd>());
  }
  if (!g_miniGame) {
    g_miniGame = new K_MiniGame();
    g_miniGame->SetEventCallback(OnGameEvent);
  }
  {
    // The bar starts empty before the level loads: a restored game's progress event, run on
    // the main thread, comes later. The intro shows the player's own number, also past the list.
    std::lock_guard<std::recursive_mutex> hold(g_appLock);
    if (auto* face = HeadUpDisplay()) face->SetProgress(0.0f);
    if (g_windowManager)
      if (auto* intro = WindowOps<K_StartGameWndOps>(g_windowManager->GetWindow(WND_START_GAME)))
        intro->SetLevel(g_profileRecord.level);
  }
  K_IGame* game = GameForLevel(n);
  g_isMainGameLevel = game == g_mainGame;
  {
    std::lock_guard<std::recursive_mutex> hold(g_appLock);
    g_game = game;
  }
  game->LoadLevel(path.c_str());
  game->SetLevel(n);
  {
    std::lock_guard<std::recursive_mutex> hold(g_appLock);
    ResetStatistics();
  }

  bool restored = false;
  if (g_profileRecord.continueSaved) {
    K_ProfileStore* store = K_ProfileStore::GetInstance();
    const std::string saved = store->SavedGamePathOf(g_settings.lastUser);
    K_ProfileStore::Release();
    restored = !saved.empty() && game->LoadGame(saved.c_str());
    if (restored) {
      std::lock_guard<std::recursive_mutex> hold(g_appLock);
      // The continue question comes after the wait, with the level's windows.
      g_freshLevelStart = false;
      for (int i = 0; i < K_UserProfile::kCounters; ++i)
        g_statColourCounts[i] = g_profileRecord.levelBirds[i];
      g_statLevelScore = g_profileRecord.levelScore;
      g_statCombos = g_profileRecord.levelCombos;
      g_statTotalScore = g_profileRecord.totalScore;
    }
    g_profileRecord.continueSaved = 0;
  }
  // A fresh start, also when a saved game would not load: the earlier attempt's counters go,
  // so they are never banked twice.
  if (!restored) g_profileRecord.OnLevelLost();
  {
    // Counted once the profile is settled, so an unfinished attempt's score never shows.
    std::lock_guard<std::recursive_mutex> hold(g_appLock);
    if (auto* face = HeadUpDisplay()) face->UpdateCounters(g_profileRecord);
  }
  // Mouse input reaches the game only now that the level is wholly loaded.
  g_inLevel = true;
}
