// What the games report about a level: booked into the current profile and the statistics
// copies, shown by the head-up display, and ending the level with its window.
#pragma once

#include "game/k_game_event.h"

class K_GameInterfaceOps;

// Installed in both game objects. Events raised off the main thread (a restored saved game's
// progress) are handed to the main thread.
void OnGameEvent(K_GameEvent* event);
// The booking itself, on the main thread.
void HandleGameEvent(const K_GameEvent& event);
// The head-up display's operations; none before the windows exist.
K_GameInterfaceOps* HeadUpDisplay();
