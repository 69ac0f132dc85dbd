// The yes/no question (window 8, "restart_wnd"): its mode, set by whoever opens it, picks
// the question (restart the level, save and leave, delete a player, continue a saved game).
// A press on yes or no (Enter or Esc on release) stores the answer and sends MSG_PLAY; the
// router hides the window, which flies out and sends MSG_CLOSED, and the router then acts on
// the mode and the answer. Once answered (or hidden) the buttons do nothing: a second press
// on the leaving panel cannot change the answer.
#pragma once

#include "engine/k_menu_btn.h"
#include "engine/k_object.h"
#include "engine/k_text_object.h"
#include "engine/k_window.h"
#include "engine/k_window_ops.h"
#include "screens/k_fly_in.h"
#include "screens/k_screen_parts.h"

class K_RestartWnd : public K_IWindow, public K_RestartWndOps {
 public:
  K_RestartWnd();
  ~K_RestartWnd() override;

  void OnMouseDown(float x, float y) override;
  void OnMouseMove(float x, float y) override;
  void OnMouseUp(float x, float y) override;
  void OnKeyUp(uint8_t key, uint8_t chr) override;
  void OnKeyDown(uint8_t, uint8_t) override {}
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent* event) override;

  void SetMode(int newMode) override;
  int GetMode() const override { return mode; }
  int GetAnswer() const override { return answer; }

  // The question's language slot for a mode.
  static int QuestionText(int mode);

  float GetFlyProgress() const { return fly_.GetProgress(); }
  float GetDimAlpha() const { return fly_.GetDimAlpha(); }
  const K_TextObject& GetQuestion() const { return *question; }
  const K_Button& GetYesButton() const { return *yesButton; }
  const K_Button& GetNoButton() const { return *noButton; }

 private:
  void Layout(float px, float py);

  K_LangHold lang_;
  K_FlyIn fly_;
  K_Object* panel;
  K_MenuPlayBtn* yesButton;
  K_MenuBtn* noButton;
  K_TextObject* question;
  int answer = 0;
  int mode = 0;
  bool answered = false;  // this showing's question has its answer
};
