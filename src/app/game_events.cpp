#include "app/game_events.h"

#include <algorithm>
#include <cstdint>

#include "app/app_globals.h"
#include "app/frame.h"
#include "app/level_picker.h"
#include "engine/k_app_lock.h"
#include "engine/k_app_state.h"
#include "engine/k_engine.h"
#include "engine/k_music_fader.h"
#include "engine/k_profile_store.h"
#include "engine/k_restart_modes.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_manager.h"
#include "engine/k_window_ops.h"
#include "game/k_igame.h"

K_GameInterfaceOps* HeadUpDisplay() {
  if (!g_windowManager) return nullptr;
  return WindowOps<K_GameInterfaceOps>(g_windowManager->GetWindow(WND_GAME_FACE));
}

namespace {
constexpr int kMusicGame = 1;
constexpr int kCoins = 9;
constexpr int kGems = 8;

void SaveCurrentProfile() {
  K_ProfileStore* store = K_ProfileStore::GetInstance();
  store->Save(g_profileRecord, g_profileRecord.name);
  K_ProfileStore::Release();
}

// The town window reads the player's record from now on (it reads none before its first).
void RefreshTown() {
  if (!g_windowManager) return;
  K_IWindow* window = g_windowManager->GetWindow(WND_TOWN_INTERFACE);
  if (auto* town = WindowOps<K_TownIntrefaceWndOps>(window)) town->SetProfile(&g_profileRecord);
}

void BookProgress(const K_GameEvent& e) {
  K_UserProfile& p = g_profileRecord;
  const int i = e.counterIndex;
  // Saturated: a doctored profile or event must not overflow a counter.
  if (i == kCoins) {
    p.levelScore = AddCount(p.levelScore, e.count);
    p.totalScore = AddCount(p.totalScore, e.count);
  } else if (i >= 0 && i <= kGems) {
    const int64_t points = int64_t{e.count} * 10 * e.multiplier;
    p.levelBirds[i] = AddCount(p.levelBirds[i], e.count);
    p.levelScore = AddCount(p.levelScore, points);
    p.totalScore = AddCount(p.totalScore, points);
    if (e.multiplier > 1 && i != kGems) p.levelCombos = AddCount(p.levelCombos, 1);
    g_statColourCounts[i] = p.levelBirds[i];
  }
  // Other indices (a run of bomb birds) have no counter; the totals below still refresh.
  g_statTotalScore = p.totalScore;
  g_statCombos = p.levelCombos;
  g_statLevelScore = p.levelScore;
  if (auto* face = HeadUpDisplay()) {
    face->SetProgress(e.progress);
    face->UpdateCounters(p);
  }
}
}  // namespace

void HandleGameEvent(const K_GameEvent& e) {
  switch (e.id) {
    case MSG_LEVEL_COMPLETE:
      if (g_musicFader) g_musicFader->FadeOut(kMusicGame);
      g_levelPicker.Draw();  // a new replayed level for the next start past the last level
      g_profileRecord.level = std::min(g_profileRecord.level + 1, K_UserProfile::kMaxLevel);
      if (g_windowManager)
        if (K_IWindow* face = g_windowManager->GetWindow(WND_GAME_FACE)) face->Hide();
      if (g_game) g_game->SetPaused(true);
      if (g_windowManager) g_windowManager->Show(WND_STATISTICS);
      g_profileRecord.OnLevelWon();
      SaveCurrentProfile();
      RefreshTown();
      break;
    case MSG_LEVEL_LOST:
      if (g_musicFader) g_musicFader->FadeOut(kMusicGame);
      if (g_windowManager) {
        if (auto* question = WindowOps<K_RestartWndOps>(g_windowManager->GetWindow(WND_RESTART)))
          question->SetMode(ASK_LEVEL_LOST);
      }
      g_profileRecord.OnLevelLost();
      if (g_windowManager) g_windowManager->Show(WND_LOOS);
      if (g_game) g_game->SetPaused(true);
      SaveCurrentProfile();
      RefreshTown();
      break;
    case MSG_GAME_PROGRESS:
      BookProgress(e);
      break;
    case MSG_PLAY_STARTED:
      if (g_windowManager) g_windowManager->Show(WND_GAME_FACE);
      // The focus went while the level was loading or counting down (no pause was possible
      // then): the play that begins now waits for the player behind the pause window.
      if (g_hge && !g_hge->System_HasFocus()) PauseRunningLevel();
      break;
    case MSG_LEVEL_CLEARED:
      if (g_windowManager) g_windowManager->Hide(WND_GAME_FACE);
      break;
    default:
      break;
  }
}

void OnGameEvent(K_GameEvent* event) {
  if (!event) return;
  if (g_hge && !g_hge->System_IsMainThread()) {
    K_GameEvent copy = *event;
    RunOnMainThread([copy] { HandleGameEvent(copy); });
    return;
  }
  HandleGameEvent(*event);
}
