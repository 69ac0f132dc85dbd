/*
 * Defines the storage behind the externs that the header declares.
 */
#include "game/k_game_globals.h"

std::vector<int> g_levelColours;
int g_levelBonusKind = -1;
K_Point g_tutorialFocus;
