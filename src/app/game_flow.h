// The game-flow handler, the window manager's application callback: quitting, players and
// profiles, level start, pause, leaving, restarting and saving a level, the logo and story.
#pragma once

#include "engine/k_gui_event.h"

void OnAppMessage(K_GuiEvent* event);

// What starting a level runs: the level-load thread (StartLevelLoad) unless replaced, so the
// flow can be exercised without loading a level.
using K_LevelStarter = void (*)();
void SetLevelStarter(K_LevelStarter starter);
