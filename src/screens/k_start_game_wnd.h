// The level intro: the level's caption flies in letter by letter to the middle of the screen,
// stays 2 s and flies out to the top-right corner; then the window sends MSG_CLOSED and
// MSG_INTRO_DONE as "start_game_wnd" and the router lets the game begin. Before the caption
// it may show the bonus introduction, which a click shortens. The level starter gives it the
// level number (SetLevel) and shows it after a fresh level load.
#pragma once

#include <memory>
#include <string>

#include "engine/k_text_animator.h"
#include "engine/k_window.h"
#include "engine/k_window_ops.h"
#include "screens/k_bonus_intro.h"

class K_StartGameWnd : public K_IWindow, public K_StartGameWndOps {
 public:
  static constexpr int kLevelSlot = 31;      // "Level"
  static constexpr int kTimeTrialSlot = 39;  // the caption of a variant level
  static constexpr float kSoundDelay = 0.1f;
  static constexpr float kHoldTime = 2.0f;  // caption in place
  static constexpr float kOutTime = 1.0f;   // caption flying out

  enum State { kIn = 0, kOut = 1, kDone = 2, kClosed = 3 };

  K_StartGameWnd();
  ~K_StartGameWnd() override;

  void OnMouseDown(float, float) override { bonusIntro.CutShort(); }
  void OnMouseMove(float, float) override {}
  void OnMouseUp(float, float) override {}
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t, uint8_t) override {}
  void Show() override;
  void Hide() override { visible = 0; }
  void Render() override;
  void OnMessage(K_GuiEvent*) override {}

  void SetLevel(int number) override { level = number; }

  // Text 31, "-" and the number; text 39 alone for the time-trial levels 15 to 120.
  static std::string CaptionFor(int levelNumber, const K_LangTable* texts);

  int GetLevel() const { return level; }
  int GetState() const { return state; }
  const std::string& GetCaption() const { return caption; }
  const K_BonusIntro& BonusIntro() const { return bonusIntro; }
  const K_PointTextAnimator& Animator() const { return *animator; }

 private:
  void UpdateCaption(float dt);
  void SetUpAnimator(float fromX, float fromY);
  void Send(int code);

  K_BonusIntro bonusIntro;
  std::unique_ptr<K_PointTextAnimator> animator;
  std::string caption;
  int level = 0;
  int state = kIn;
  float soundDelay = 0.0f;
  float timer = 0.0f;
};
