// The application-wide flags through which the main thread and the worker threads hand over,
// the photo render target and the statistics copies. Flags are atomics: workers write them
// while the frame reads them.
#pragma once

#include <atomic>

#include "platform/hge.h"

extern std::atomic<bool> g_windowsReady;     // the loading screen has faded out: draw windows
extern std::atomic<bool> g_preloaderActive;  // the loading screen exists
extern std::atomic<bool> g_inLevel;          // a level is loaded and being played
extern std::atomic<bool> g_snapshotRequested;
extern std::atomic<bool> g_snapshotTaken;

extern HTARGET g_renderTarget;  // 800x600, for the photo snapshot

// Statistics copies shown by the statistics window (main thread only).
extern int g_statColourCounts[9];
extern int g_statTotalScore;
extern int g_statLevelScore;
extern int g_statCombos;
extern float g_statPlayTime;
