// The one engine interface, created at start-up; every layer draws, plays and reads input
// through it.
#pragma once

#include "platform/hge.h"

extern HGE* g_hge;
