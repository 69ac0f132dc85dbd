#include "engine/k_cursor.h"
#include <cstdint>

#include "app/app_globals.h"
#include "app/frame.h"
#include "engine/k_app_state.h"
#include "engine/k_engine.h"
#include "engine/k_window_manager.h"
#include "game/k_igame.h"

namespace {
// The pause button's corner: presses there never reach the game.
bool InTopRightCorner(float x, float y) { return y < 35.0f && x > 710.0f; }

void DispatchKey() {
  hgeInputEvent event;
  if (!g_hge->Input_GetEvent(&event)) return;
  const uint8_t key = static_cast<uint8_t>(event.key);
  const uint8_t chr = static_cast<uint8_t>(event.chr);
  if (event.type == INPUT_KEYDOWN) {
    // Key 0 is a character typed without a key of its own (an accented letter): it has no
    // key-up, so it is never held.
    if (key != 0 && g_keyDown[key]) return;  // auto-repeat of a held key
    g_keyDown[key] = 1;
    if (g_windowManager) g_windowManager->OnKeyDown(key, chr);
  } else if (event.type == INPUT_KEYUP) {
    g_keyDown[key] = 0;
    if (g_windowManager) g_windowManager->OnKeyUp(key, chr);
  }
}
}  // namespace

void ProcessInput() {
  DispatchKey();

  float x = 0.0f, y = 0.0f;
  g_hge->Input_GetMousePos(&x, &y);
  if (g_cursor) g_cursor->SetPosition(x, y);

  // One button number serves the frame: when both buttons change, 2 is used for both edges.
  bool pressed = false, released = false;
  int button = 0;
  const uint8_t left = g_hge->Input_GetKeyState(HGEK_LBUTTON) ? 1 : 0;
  if (left != g_leftButtonDown) {
    (left ? pressed : released) = true;
    button = 1;
    g_leftButtonDown = left;
  }
  const uint8_t right = g_hge->Input_GetKeyState(HGEK_RBUTTON) ? 1 : 0;
  if (right != g_rightButtonDown) {
    (right ? pressed : released) = true;
    button = 2;
    g_rightButtonDown = right;
  }

  // Outside a level this is null even if g_game still points to a game, so the mouse then reaches
  // only the windows.
  K_IGame* game = g_inLevel ? g_game : nullptr;
  if (pressed) {
    if (game && !InTopRightCorner(x, y)) game->OnMouseDown(x, y, button);
    if (button == 1 && g_windowManager) g_windowManager->OnMouseDown(x, y);
  }
  if (released) {
    if (game && y > 35.0f) game->OnMouseUp(x, y, button);
    if (button == 1 && g_windowManager) g_windowManager->OnMouseUp(x, y);
  }
  if (g_windowManager) g_windowManager->OnMouseMove(x, y);
  if (game) game->OnMouseMove(x, y);
}
