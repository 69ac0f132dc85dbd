/*
 * Fills the single event object that a game mode owns and passes its address to the callback, or
 * to nobody when none is set.
 */
#include "game/k_igame.h"

void K_IGame::RaiseProgress(float progress, int count, int multiplier, int counterIndex) {
  event.id = MSG_GAME_PROGRESS;
  event.progress = progress;
  event.count = count;
  event.multiplier = multiplier;
  event.counterIndex = counterIndex;
  Deliver();
}

void K_IGame::RaiseEvent(int id) {
  event.id = id;
  Deliver();
}

void K_IGame::Deliver() {
  if (eventCallback != nullptr) eventCallback(&event);
}
