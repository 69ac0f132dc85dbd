// The head-up display: the bar across the top of the screen during a level, with the menu
// button, the progress bar (the share of the goal, or of the time left in a time trial), the
// level score and one counter per colour of the level. It slides in from above when shown and
// out when hidden. The menu button's click (or Esc) is its one message, sent as
// "game_face_wnd"; the router turns it into a pause. The level start and the game events feed
// it through SetProgress and UpdateCounters.
#pragma once

#include <memory>

#include "engine/k_bezier_path.h"
#include "engine/k_counter.h"
#include "engine/k_menu_btn.h"
#include "engine/k_object.h"
#include "engine/k_particle_list.h"
#include "engine/k_slider.h"
#include "engine/k_text_object.h"
#include "engine/k_window.h"
#include "engine/k_window_ops.h"

class K_GameInterface : public K_IWindow, public K_GameInterfaceOps {
 public:
  static constexpr int kMaxCounters = 7;
  static constexpr int kMaxCount = 99;  // the colour counters have two digits
  static constexpr int kMaxScore = 999999;
  static constexpr int kMenuTextSlot = 6;
  static constexpr int kTimeLeftSlot = 32;
  static constexpr float kSlideSpeed = 4.0f;  // of the whole slide per second
  static constexpr int kBurstEffects = 10;
  static constexpr float kBurstStep = 0.01f;  // s between the burst's effects

  K_GameInterface();
  ~K_GameInterface() override;

  void OnMouseDown(float px, float py) override { menuButton->OnMouseDown(px, py); }
  void OnMouseMove(float px, float py) override { menuButton->OnMouseMove(px, py); }
  void OnMouseUp(float px, float py) override { menuButton->OnMouseUp(px, py); }
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t key, uint8_t chr) override;
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent* event) override;

  void SetProgress(float value) override;
  void UpdateCounters(const K_UserProfile& profile) override;
  void SetPosition(float px, float py);

  float GetX() const { return x; }
  float GetY() const { return y; }
  float GetProgress() const { return slider->GetValue(); }
  int GetScore() const { return score; }
  int GetCountersShown() const { return countersShown; }
  float GetCounterSpacing() const { return counterSpacing; }
  float GetSlideProgress() const { return slideProgress; }
  bool IsBurstActive() const { return burstActive; }
  int GetBurstCount() const { return burstCount; }
  // Whether the last frame drew the time-trial label over the bar.
  bool ShowsTimeLabel() const { return labelShown; }
  const K_Counter& ColourCounter(int i) const { return colourCounters[i]; }
  const K_Counter& ScoreCounter() const { return *scoreCounter; }
  const K_SliderEx& Slider() const { return *slider; }
  const K_Button& MenuButton() const { return *menuButton; }
  const K_ParticleList& Particles() const { return particles; }

 private:
  void UpdateBurst(float dt);
  void UpdateSlide(float dt);

  std::unique_ptr<K_Object> bar;
  std::unique_ptr<K_MenuBtn> menuButton;
  std::unique_ptr<K_SliderEx> slider;
  std::unique_ptr<K_BezierPath> slidePath;
  std::unique_ptr<K_Counter> scoreCounter;
  K_Counter colourCounters[kMaxCounters];
  std::unique_ptr<K_TextObject> levelLabel;
  K_ParticleList particles;
  int score = 0;
  int burstCount = 0;
  int countersShown = kMaxCounters;
  float counterSpacing = 65.0f;
  float slideProgress = 0.0f;
  float burstTimer = 0.0f;
  bool burstActive = false;
  bool labelShown = false;
};
