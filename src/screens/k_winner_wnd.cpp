/*
 * Runs a timed win celebration: a title flies in, bursts appear at random places, the title flies
 * out and a closing message is sent. Show restarts the timers and Render moves the states from
 * showing to leaving to done. Particles are updated in every state, so bursts already started go
 * on after new ones stop.
 */
#include "screens/k_winner_wnd.h"

#include "engine/k_effect_ids.h"
#include "engine/k_engine.h"
#include "engine/k_particle_list.h"
#include "engine/k_text_animator.h"
#include "screens/k_fly_in.h"

namespace {
constexpr int kTitleText = 37;
constexpr float kTitleShownAt = 4.5f;  // state timer: the title shows 0.5 s after Show

float EngineTime() { return g_hge != nullptr ? g_hge->Timer_GetTime() : 0.0f; }
int RandomInt(int low, int high) { return g_hge != nullptr ? g_hge->Random_Int(low, high) : low; }
}  // namespace

K_WinnerWnd::K_WinnerWnd() : title(new K_PointTextAnimator()), particles(new K_ParticleList()) {}

K_WinnerWnd::~K_WinnerWnd() {
  delete particles;
  delete title;
}

void K_WinnerWnd::SetUpTitle(float fromY) {
  title->Setup(400, 300, 0.7f, 400, fromY, 2, 0.05f, -5);
  title->SetText(lang_.Text(kTitleText));
  title->Start();
}

void K_WinnerWnd::Show() {
  particles->Clear();
  state = kShowing;
  SetUpTitle(-100);
  stateTimer = kShowTime;
  fireworkTimer = kFirstBurst;
  visible = 1;
}

void K_WinnerWnd::Hide() {
  particles->Clear();
  visible = 0;
}

void K_WinnerWnd::Render() {
  const float dt = K_FlyIn::EngineDelta();
  particles->Update(EngineTime(), dt);
  fireworkTimer -= dt;
  if (state == kShowing) {
    stateTimer -= dt;
    if (stateTimer <= 0) {
      // The letters fly from their places down and out.
      state = kLeaving;
      SetUpTitle(700);
      title->Reverse();
      stateTimer = kLeaveTime;
    }
    // Also true in the frame that switches to leaving, as the timer is then 2.5, so the title has
    // no gap.
    if (stateTimer <= kTitleShownAt) title->Render();
  } else if (state == kLeaving) {
    stateTimer -= dt;
    if (stateTimer <= 0) {
      // Set before sending, so the message goes out once per Show and a Show called in response
      // would not be overwritten.
      state = kDone;
      K_FlyIn::SendClosed(*this);
    }
    title->Render();
  }
  if (state == kShowing && fireworkTimer <= 0) {
    if (K_Emitter* burst = particles->Spawn(FX_FLOWERS, EngineTime())) {
      burst->x = float(RandomInt(50, 800));
      burst->y = float(RandomInt(100, 400));
    }
    fireworkTimer = kBurstEvery;
  }
}
