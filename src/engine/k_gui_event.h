// The message record that controls send to their window and windows send to the manager.
#pragma once

#include <string>

// Notifications of a control to its owner window; the sender name is the control's name.
enum K_ControlCode {
  CTL_HOVER_IN = 0,
  CTL_HOVER_OUT = 1,
  CTL_PRESSED = 2,
  CTL_RELEASED = 3,  // a completed click; also a slider's value change
};

// Built on the stack by its sender; a new record has every field zero and an empty text.
struct K_GuiEvent {
  void* sender = nullptr;
  int code = 0;
  const char* senderName = nullptr;  // points at the sender's own name
  float floatValue = 0.0f;
  int intValue = 0;
  std::string text;
};
