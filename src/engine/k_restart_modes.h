// The questions of the yes/no window, by who asks them: the window picks its text by the
// mode, and the router acts on the mode and the answer once the window has closed.
#pragma once

enum K_RestartMode {
  ASK_RESTART = 0,         // the pause window's restart button: yes restarts, no pauses again
  ASK_LEVEL_LOST = 1,      // set when a level is lost; the level-lost window asks instead
  ASK_SAVE_AND_LEAVE = 2,  // the pause window's menu button: yes saves and leaves
  ASK_DELETE_USER = 3,     // the player list's delete button
  ASK_CONTINUE = 4,        // a saved game was restored: yes plays on, no restarts
};
