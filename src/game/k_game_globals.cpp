/*
 * Defines the values the games share and counts level play time, through the player's profile when
 * one exists.
 */
#include "game/k_game_globals.h"

#include "engine/k_app_state.h"
#include "engine/k_user_profile.h"

std::vector<int> g_levelColours;
int g_levelBonusKind = -1;
K_Point g_tutorialFocus;

void AddLevelPlayTime(float dt) {
  if (g_profile != nullptr) {
    g_profile->levelPlayTime += dt;
    g_statPlayTime = g_profile->levelPlayTime;
  } else {
    g_statPlayTime += dt;
  }
}
