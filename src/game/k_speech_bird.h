// The tutorial bird as the lessons' spotlight drives it: a side to come in from, a text for
// its bubble, show, hide and a per-frame render. The screens' tutorial bird window is the one
// the game uses; the application hands one to the game, so the game needs no screen.
#pragma once

class K_SpeechBird {
 public:
  virtual ~K_SpeechBird() = default;
  // 0: the bird comes in from the right; any other value: from the left.
  virtual void SetSide(int side) = 0;
  virtual void SetText(const char* text) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Render() = 0;  // per-frame update and draw; reads the frame delta itself
};
