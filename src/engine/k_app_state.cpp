/*
 * Defines the shared state with its start values: flags false, no render target, statistics zero.
 */
#include "engine/k_app_state.h"

std::atomic<bool> g_windowsReady{false};
std::atomic<bool> g_preloaderActive{false};
std::atomic<bool> g_inLevel{false};
std::atomic<bool> g_snapshotRequested{false};
std::atomic<bool> g_snapshotTaken{false};

HTARGET g_renderTarget = 0;

int g_statColourCounts[9] = {};
int g_statTotalScore = 0;
int g_statLevelScore = 0;
int g_statCombos = 0;
float g_statPlayTime = 0.0f;
