// The codes a window sends to the window manager (8 and 1000 to 1020) and the game-flow codes
// the router passes on to the application (2000 to 2008). The level events 2001, 2002, 2004,
// 2009 and 2011 travel in their own record (game/k_game_event.h).
#pragma once

enum K_MessageCode {
  MSG_QUIT = 8,
  MSG_PLAY = 1000,
  MSG_OPEN_OPTIONS = 1001,
  MSG_CLOSE = 1002,  // close, or confirm
  // 1003 is not used.
  MSG_RESUME = 1004,  // resume, or confirm
  MSG_TO_MENU = 1005,
  MSG_LEAVE = 1006,
  MSG_CLOSED = 1007,  // the sender's closing fade has ended: it may leave the stack
  MSG_ASK_RESTART = 1008,
  MSG_CREATE_USER = 1009,  // the text names the new player; the handler answers in the int value
  MSG_CHANGE_USER = 1010,  // from the menu: the user list; with a name: switch to it
  MSG_DELETE_USER = 1011,
  MSG_INTRO_DONE = 1012,
  MSG_SET_LEVEL = 1013,  // the int value is the level
  MSG_FINISHED = 1014,
  MSG_SHOW_THANKS = 1015,
  MSG_LOGO_DONE = 1016,
  MSG_SHOW_ENDING = 1017,
  MSG_OPEN_CREDITS = 1018,
  MSG_BEGIN_PLAY = 1019,
  MSG_FINAL_THANKS = 1020,

  MSG_START_LEVEL = 2000,
  MSG_TOGGLE_PAUSE = 2005,
  MSG_LEAVE_LEVEL = 2006,
  MSG_RESTART_LEVEL = 2007,
  MSG_SAVE_GAME = 2008,
};

// The game-flow handler's answer to MSG_CREATE_USER, in the record's int value.
constexpr int CREATE_USER_DONE = 1;
