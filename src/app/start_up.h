// Bringing the game up: the engine's states, the loading thread and what it loads.
#pragma once

// Sets the engine's states from the settings (before System_Initiate).
void SetEngineStates();
// Main thread, once the engine is up: seeds the random numbers, creates the window manager,
// logs "StartLoaded" and starts the loading thread into g_threadHandle.
void StartLoading();
int LoadingThread();
// The loading sequence, on the loading thread.
void InitGame();
// Zeroes the statistics, creates the 800x600 photo target and clears both snapshot flags.
void CreatePhotoTarget();
void ResetStatistics();
