// Values the games share with the head-up display and the frame function.
#pragma once

#include <vector>

#include "engine/k_point.h"

// The level's bird colours as counter indexes (colour - 1), then 8, for the head-up display.
extern std::vector<int> g_levelColours;
// The bonus kind the level file named last; -1 when none.
extern int g_levelBonusKind;
// A frame of play: the player's level time grows, and the statistics copy follows it (with no
// player, the copy alone counts).
void AddLevelPlayTime(float dt);
// The launcher's x and the x a lesson steers it to (-1 when none).
extern K_Point g_tutorialFocus;
