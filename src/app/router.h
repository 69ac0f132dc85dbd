// The window manager's router: every window's message arrives here with its registered name
// as the sender name and an MSG_ code; by sender and code it shows and hides windows, calls
// operations of particular windows and passes game-flow codes on to the application callback.
#pragma once

#include "engine/k_gui_event.h"

class K_WindowManager;

void RouteMessage(K_WindowManager* manager, K_GuiEvent* event);
