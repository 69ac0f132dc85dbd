/*
 * Moves one progress value and one dimmer alpha towards open or closed, each at its own rate, and
 * reports when both are back at zero. Advance does the arithmetic alone; Update feeds it the
 * engine's delta and acts on the step it returns.
 */
#include "screens/k_fly_in.h"

#include <algorithm>

#include "engine/k_engine.h"
#include "engine/k_gui_event.h"
#include "engine/k_message_codes.h"
#include "engine/k_window.h"

K_FlyIn::K_FlyIn(const K_Point& start, const K_Point& control1, const K_Point& control2,
                 const K_Point& end, float dimFall)
    : dimmer_(800.0f, 600.0f), dimFall_(dimFall) {
  // Set takes both ends before the control points, unlike this constructor.
  path_.Set(start, end, control1, control2);
  dimmer_.SetPosition(0.0f, 0.0f);
  dimmer_.SetColor(0x000000);
  dimmer_.SetAlpha(0.0f);
}

void K_FlyIn::Start() {
  progress_ = 0.0f;
  dimmer_.SetAlpha(0.0f);
}

// Opening takes 1 / 4 = 0.25 s for the panel and 200 / 700 = 0.29 s for the dimmer. At the default
// fall of 400 a full dimmer needs 0.5 s to clear, so it outlasts the panel and decides when closed
// is set.
K_FlyIn::Step K_FlyIn::Advance(bool open, float dt) {
  Step step;
  float alpha = dimmer_.GetAlpha();
  if (open) {
    if (progress_ < 1.0f) {
      progress_ = std::min(1.0f, progress_ + kFlyRate * dt);
      step.moved = true;
    }
    if (alpha < kDimAlpha) dimmer_.SetAlpha(std::min(kDimAlpha, alpha + kDimRise * dt));
    return step;
  }
  if (progress_ > 0.0f) {
    progress_ = std::max(0.0f, progress_ - kFlyRate * dt);
    step.moved = true;
  }
  if (alpha > 0.0f) {
    alpha = std::max(0.0f, alpha - dimFall_ * dt);
    dimmer_.SetAlpha(alpha);
  }
  step.closed = progress_ <= 0.0f && alpha <= 0.0f;
  return step;
}

float K_FlyIn::EngineDelta() { return g_hge != nullptr ? g_hge->Timer_GetDelta() : 0.0f; }

void K_FlyIn::SendClosed(K_IWindow& window) {
  K_GuiEvent event;
  event.sender = &window;
  event.code = MSG_CLOSED;
  event.senderName = window.GetName();
  window.SendEvent(&event);
}
