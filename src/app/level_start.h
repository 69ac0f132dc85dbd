// Starting a level on its own thread behind the loading screen, and the game objects that
// play it.
#pragma once

#include <atomic>
#include <string>

class K_Game;
class K_IGame;

extern K_Game* g_mainGame;     // made at the first level start, reused for every level
extern K_IGame* g_miniGame;    // the variant mode of every fifteenth level, made beside it
extern std::atomic<bool> g_freshLevelStart;  // false when a saved game was restored
extern std::atomic<bool> g_isMainGameLevel;
extern std::atomic<bool> g_workerRunning;  // a level-load thread has not yet finished

// Main thread: fades the menu music out and starts the level-load thread (joining the last
// one first); returns at once.
void StartLevelLoad();
int LevelLoadThread();
// On the level-load thread: picks the level and the game object and loads the level.
void StartLevel();
// On the level-load thread once the loading screen starts to fade: the level intro (with the
// corner decoration in the main mode), or the continue question after a restored game.
void ShowLevelWindows();

// The level file the profile's level stands for: past the last level, a replayed one.
int ChooseLevelNumber();
std::string LevelPath(int level);
// The game object for a level number (the variant for multiples of 15).
K_IGame* GameForLevel(int level);
