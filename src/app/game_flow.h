// The game-flow handler, the window manager's application callback: quitting, players and
// profiles, level start, pause, leaving, restarting and saving a level, the logo and story.
#pragma once

#include "engine/k_gui_event.h"

void OnAppMessage(K_GuiEvent* event);
