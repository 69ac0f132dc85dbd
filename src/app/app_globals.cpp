/*
 * Defines the application's shared state, which starts empty or zero.
 */
#include "app/app_globals.h"

K_IGame* g_game = nullptr;
std::thread g_threadHandle;
uint8_t g_keyDown[256] = {};
uint8_t g_leftButtonDown = 0;
uint8_t g_rightButtonDown = 0;
