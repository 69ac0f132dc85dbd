// The tutorial bird: a large bird that slides in from one side of the screen with a speech
// bubble, plays small animations while the player reads, and leaves after a click or a key.
// Registered as "tutorial", but its working uses are embedded: the town window owns one for
// its first-visit explanation (with the town bird's sheet), the main mode's lessons another.
// The owner sets side and text, shows it, renders it every frame and hides it when its lesson
// ends; a click or key passed to it makes the bird leave and hide itself (IsVisible turns
// false). It sends no messages. It is also the speech bird the game's lessons drive.
#pragma once

#include "engine/k_object.h"
#include "engine/k_text_object.h"
#include "engine/k_window.h"
#include "game/k_speech_bird.h"

class K_TutorialWnd : public K_IWindow, public K_SpeechBird {
 public:
  // Animation kinds: 2..6 idle (6 also greets), 7 leaves.
  static constexpr int kGreet = 6;
  static constexpr int kLeave = 7;
  static constexpr float kFrameTime = 0.05f;  // 20 frames per second

  K_TutorialWnd();

  void OnMouseDown(float x, float y) override;
  void OnMouseMove(float, float) override {}
  void OnMouseUp(float, float) override {}
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t key, uint8_t chr) override;
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent*) override {}

  // 0: the bird enters from the right; any other value: from the left.
  void SetSide(int s) override { side = s; }
  void SetText(const char* t) override { text.SetText(t); }
  // The town bird's sheet, from the next animation on.
  void UseTownBird() { townBird = true; }

  // Frame counts of the kinds 2..7; 0 outside.
  static int FrameCount(int kind);

  int GetKind() const { return kind; }
  int GetFrame() const { return frame; }
  int GetRepeats() const { return repeats; }
  bool IsLeaving() const { return leaving; }
  bool IsDismissed() const { return dismissed; }
  const K_Object& Bird() const { return bird; }
  const K_Object& Bubble() const { return bubble; }
  const K_TextObject& Text() const { return text; }

 private:
  void SetAnimation(int newKind);
  void StepFrame(float dt);
  void RenderFromRight(float dt);
  void RenderFromLeft(float dt);
  void FadeBubble(float delta);

  K_Object bubble{350.0f, 288.0f};
  K_Object bird{150.0f, 150.0f};
  K_TextObject text;
  int frame = 0;
  int side = 1;
  int frames = 0;
  int repeats = 0;
  bool dismissed = false;
  bool leaving = false;
  bool townBird = false;
  float frameTimer = 0.0f;
  int kind = 0;
};
