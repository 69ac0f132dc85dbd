// The chrome the sliding dialogs share (name entry, message box, level entry, player list,
// yes/no question, pause and options): the panel flies in along a cubic Bezier path at
// 4 units of progress per second while a black 800x600 dimmer rises to alpha 200 at 700 per
// second; once the window is hidden the panel flies back along the same path while the dimmer
// falls (400 per second, the player list 700), and when both are out the window reports
// MSG_CLOSED, every frame until the router takes it off the stack.
//
// A window keeps one K_FlyIn, calls Start in its Show, Update first in its Render with its own
// visible flag and layout, and draws the dimmer under its panel.
#pragma once

#include "engine/k_bezier_path.h"
#include "engine/k_object.h"
#include "engine/k_point.h"

class K_IWindow;

class K_FlyIn {
 public:
  static constexpr float kFlyRate = 4.0f;       // progress per second, both ways
  static constexpr float kDimAlpha = 200.0f;    // the dimmer's alpha when fully in
  static constexpr float kDimRise = 700.0f;     // alpha per second while open
  static constexpr float kDimFall = 400.0f;     // alpha per second while closing

  // The path from start (above the screen) to end (fully in), by its two control points.
  K_FlyIn(const K_Point& start, const K_Point& control1, const K_Point& control2,
          const K_Point& end, float dimFall = kDimFall);
  K_FlyIn(const K_FlyIn&) = delete;
  K_FlyIn& operator=(const K_FlyIn&) = delete;

  // Back to the top of the path with the dimmer clear (a window's Show).
  void Start();

  struct Step {
    bool moved = false;   // the progress changed: lay the window out at GetPoint()
    bool closed = false;  // flown out and undimmed: the window sends MSG_CLOSED
  };
  // One frame of dt seconds: an open window flies in and dims, a hidden one flies back from
  // wherever it stands and clears the dimmer.
  Step Advance(bool open, float dt);

  // Advance by the engine's frame delta; lays the window out through place(x, y) when it has
  // moved and sends MSG_CLOSED as `window` once it is out. Returns whether it is out.
  template <class Place>
  bool Update(K_IWindow& window, bool open, Place&& place) {
    const Step step = Advance(open, EngineDelta());
    if (step.moved) {
      const K_Point& at = GetPoint();
      place(at.x, at.y);
    }
    if (step.closed) SendClosed(window);
    return step.closed;
  }

  float GetProgress() const { return progress_; }
  // The path point at the current progress.
  const K_Point& GetPoint() { return path_.Evaluate(progress_); }
  float GetDimAlpha() const { return dimmer_.GetAlpha(); }
  void RenderDimmer() { dimmer_.Render(); }

  static float EngineDelta();
  // Sends a MSG_CLOSED record with the window's own name.
  static void SendClosed(K_IWindow& window);

 private:
  K_BezierPath path_;
  K_Object dimmer_;
  float dimFall_;
  float progress_ = 0.0f;
};
