#include "app/game_flow.h"

#include <algorithm>
#include <string>

#include "app/app_globals.h"
#include "app/level_start.h"
#include "app/settings_file.h"
#include "engine/k_app_state.h"
#include "engine/k_engine.h"
#include "engine/k_logger.h"
#include "engine/k_message_codes.h"
#include "engine/k_music_fader.h"
#include "engine/k_profile_store.h"
#include "engine/k_resource_ids.h"
#include "engine/k_settings.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_id.h"
#include "engine/k_window_manager.h"
#include "engine/k_window_ops.h"
#include "game/k_igame.h"
#include "town/k_town.h"

namespace {

K_LevelStarter g_levelStarter = StartLevelLoad;

void Show(int id) {
  if (g_windowManager) g_windowManager->Show(id);
}
void Hide(int id) {
  if (g_windowManager) g_windowManager->Hide(id);
}

// Writes the current player's record under the name it holds; no player, no file.
void SaveCurrentProfile() {
  K_ProfileStore* store = K_ProfileStore::GetInstance();
  store->Save(g_profileRecord, g_profileRecord.name);
  K_ProfileStore::Release();
}

bool LoadIntoCurrentProfile(const std::string& name) {
  K_ProfileStore* store = K_ProfileStore::GetInstance();
  const bool loaded = store->Load(g_profileRecord, name);
  K_ProfileStore::Release();
  return loaded;
}

// A player has become current: the menu greets them.
void OnProfileCurrent() {
  if (g_windowManager) {
    if (auto* menu = WindowOps<K_MenuWndOps>(g_windowManager->GetWindow(WND_MENU)))
      menu->SetUserName(g_profileRecord.name);
  }
  GetTown()->SetUpgradeCount(g_profileRecord.upgradesBought);
}

void FadeOutLevelMusic() {
  if (g_musicFader) g_musicFader->FadeOut(MUS_GAMEPLAY);
}

void LeaveLevel() {
  g_inLevel = false;
  if (g_game) g_game->ClearLevel();
}

// A player could not be created: the name entry stays open (or opens) with the message box
// saying so over it, and the player may try another name.
void ShowCreationFailed() {
  if (!g_windowManager) return;
  if (!g_windowManager->IsShown(WND_ENTER_NAME)) Show(WND_ENTER_NAME);
  if (auto* box = WindowOps<K_DialogWndOps>(g_windowManager->GetWindow(WND_DIALOG)))
    box->SetMode(DIALOG_SAVE_FAILED);
  Show(WND_DIALOG);
}

// The new player is saved before they become current, and only a record that reached the
// disk replaces the previous player; the previous player's unsaved progress is saved first.
bool CreateUser(const std::string& name) {
  K_ProfileStore* store = K_ProfileStore::GetInstance();
  store->Save(g_profileRecord, g_profileRecord.name);
  K_UserProfile fresh;
  fresh.SetName(name.c_str());
  const K_UserProfile previous = g_profileRecord;
  K_UserProfile* previousCurrent = g_profile;
  g_profileRecord.CopyFrom(fresh);
  // Saved from the current record itself, so g_profile ends up pointing at it.
  const bool saved = store->Save(g_profileRecord, name);
  K_ProfileStore::Release();
  if (!saved || name.empty()) {
    g_profileRecord.CopyFrom(previous);
    g_profile = previousCurrent;
    GetLogger()->Write(("Could not create the player " + name).c_str());
    ShowCreationFailed();
    return false;
  }
  g_settings.SetLastUser(name.c_str());
  SaveSettings();
  OnProfileCurrent();
  return true;
}

void ChangeUser(const std::string& name) {
  SaveCurrentProfile();
  if (!LoadIntoCurrentProfile(name)) {
    Show(WND_ENTER_NAME);
    return;
  }
  OnProfileCurrent();
  g_settings.SetLastUser(name.c_str());
}

void AfterLogo() {
  Hide(WND_LOGO);
  Show(WND_MENU);
  if (!g_settings.HasLastUser() || !LoadIntoCurrentProfile(g_settings.lastUser)) {
    Show(WND_ENTER_NAME);
    return;
  }
  OnProfileCurrent();
}

}  // namespace

void SetLevelStarter(K_LevelStarter starter) { g_levelStarter = starter ? starter : StartLevelLoad; }

void OnAppMessage(K_GuiEvent* event) {
  if (!event) return;
  switch (event->code) {
    case MSG_QUIT:
      if (g_hge) g_hge->System_PostQuit();
      break;
    case MSG_CREATE_USER:
      event->intValue = CreateUser(event->text) ? CREATE_USER_DONE : 0;
      break;
    case MSG_CHANGE_USER:
      ChangeUser(event->text);
      break;
    case MSG_SET_LEVEL:
      // Levels count from 1, as a loaded profile's do.
      g_profileRecord.level = std::max(1, event->intValue);
      break;
    case MSG_LOGO_DONE:
      AfterLogo();
      break;
    case MSG_SHOW_ENDING:
      SaveCurrentProfile();
      Show(WND_HISTORY);  // with six upgrades or more the comic plays the ending
      break;
    case MSG_BEGIN_PLAY:
      if (g_game) g_game->BeginPlay();
      break;
    case MSG_START_LEVEL:
      Hide(WND_MENU);
      g_levelStarter();
      break;
    case MSG_TOGGLE_PAUSE:
      if (g_game) g_game->SetPaused(!g_game->IsPaused());
      break;
    case MSG_LEAVE_LEVEL:
      FadeOutLevelMusic();
      LeaveLevel();
      break;
    case MSG_RESTART_LEVEL:
      // A restart while a level still loads could not start: the level, the head-up display
      // and the profile stay as they are.
      if (g_workerRunning) {
        GetLogger()->Write("A level is already loading");
        break;
      }
      FadeOutLevelMusic();
      g_profileRecord.OnLevelLost();
      LeaveLevel();
      Hide(WND_GAME_FACE);
      g_levelStarter();
      break;
    case MSG_SAVE_GAME:
      // The profile promises a saved game only when one reached the disk.
      g_profileRecord.continueSaved = g_game && g_game->SaveGame() ? 1 : 0;
      if (!g_profileRecord.continueSaved) GetLogger()->Write("The level could not be saved");
      SaveCurrentProfile();
      break;
    default:
      break;
  }
}
