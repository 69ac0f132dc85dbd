// A short win celebration (window 9, "winner_wnd"): the title flies in letter by letter over
// the level while fireworks burst at random places; after five seconds it flies out
// downwards and the window sends MSG_CLOSED, which the router answers by unpausing and
// showing the statistics board. It takes no input.
#pragma once

#include "engine/k_window.h"
#include "screens/k_screen_parts.h"

class K_ParticleList;
class K_PointTextAnimator;

class K_WinnerWnd : public K_IWindow {
 public:
  enum State { kShowing = 0, kLeaving = 1, kDone = 3 };
  static constexpr float kShowTime = 5.0f;
  static constexpr float kLeaveTime = 2.5f;
  static constexpr float kFirstBurst = 2.0f;
  static constexpr float kBurstEvery = 0.5f;

  K_WinnerWnd();
  ~K_WinnerWnd() override;

  void OnMouseDown(float, float) override {}
  void OnMouseMove(float, float) override {}
  void OnMouseUp(float, float) override {}
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t, uint8_t) override {}
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent*) override {}

  int GetState() const { return state; }
  float GetStateTimer() const { return stateTimer; }
  const K_ParticleList& GetParticles() const { return *particles; }
  const K_PointTextAnimator& GetTitle() const { return *title; }

 private:
  // The title's letters from (fromX, fromY) to their places around the centre.
  void SetUpTitle(float fromY);

  K_LangHold lang_;
  K_PointTextAnimator* title;
  int state = kDone;
  float stateTimer = 0;
  float fireworkTimer = 0;
  K_ParticleList* particles;
};
