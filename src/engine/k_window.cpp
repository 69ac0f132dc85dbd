/*
 * Stores a window's name, cut to fit, and forwards its messages.
 */
#include "engine/k_window.h"

#include <cstring>

void K_IWindow::SetName(const char* newName) {
  std::memset(name, 0, sizeof(name));
  if (newName) std::strncpy(name, newName, sizeof(name) - 1);
}

void K_IWindow::SendEvent(K_GuiEvent* event) {
  if (sink_) sink_(event);
}
