// The fixed ids of the game's windows and their registered names.
#pragma once

enum K_WindowId {
  WND_MENU = 0,
  WND_GAME_FACE = 1,
  WND_PAUSE = 2,
  WND_OPTIONS = 3,
  WND_STATISTICS = 4,
  WND_TOWN_INTERFACE = 5,
  WND_ENTER_NAME = 6,
  WND_START_GAME = 7,
  WND_RESTART = 8,
  WND_WINNER = 9,
  WND_CHANGE = 10,
  WND_DIALOG = 11,
  WND_HISTORY = 12,
  WND_SEL_LVL = 13,
  WND_THREE = 14,
  WND_FOTO = 15,
  WND_TUTORIAL = 16,
  WND_THANKS = 17,
  WND_HINT_GAME = 18,
  // 19 has no window.
  WND_LOGO = 20,
  WND_LOOS = 21,
  WND_CREDITS = 22,
};

constexpr int WND_COUNT = 23;

// The registered name of a window id; nullptr for 19 and ids outside 0..22.
const char* WindowName(int id);
