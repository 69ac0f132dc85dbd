// The classes of the game's windows, by window id, for the window manager to create.
#pragma once

#include "engine/k_window_manager.h"

const K_WindowFactories& GameWindowFactories();
