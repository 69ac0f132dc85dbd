/*
 * Defines the shared engine pointer, null until start-up code assigns it.
 */
#include "engine/k_engine.h"

HGE* g_hge = nullptr;
