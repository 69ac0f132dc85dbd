// The record a game hands to the shell's event handler for every level event.
#pragma once

#include <cstdint>

// Level event ids. They share the MSG_ naming of the window-flow codes but travel only in a
// K_GameEvent, never as a window message.
enum K_GameEventId : int32_t {
  MSG_LEVEL_COMPLETE = 2001,
  MSG_LEVEL_LOST = 2002,
  MSG_GAME_PROGRESS = 2004,
  MSG_PLAY_STARTED = 2009,
  MSG_LEVEL_CLEARED = 2011,
};

struct K_GameEvent {
  int32_t id = 0;
  float progress = 0.0f;     // 0..1: share of the goal destroyed, or of the time left
  int32_t count = 0;         // pieces counted by the event
  int32_t multiplier = 0;    // score multiplier (the combo of a matched run)
  int32_t counterIndex = 0;  // 0..7 bird colour - 1, 8 gems, 9 coins

  void Clear() { *this = K_GameEvent(); }
};

using K_GameEventCallback = void (*)(K_GameEvent* event);
