// The application's own globals: the current game, the worker thread slot and the input latch.
#pragma once

#include <cstdint>
#include <thread>

class K_IGame;

extern K_IGame* g_game;         // the game playing the current level; none before the first
extern std::thread g_threadHandle;  // the most recently started worker (loading, level load)

// Main thread only (input dispatch).
extern uint8_t g_keyDown[256];  // 1 while the key is held: a held key reaches the windows once
extern uint8_t g_leftButtonDown;
extern uint8_t g_rightButtonDown;
