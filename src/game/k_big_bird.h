// The large bird standing beside the cage. It never touches play: while the chain is far from
// the cage it idles, changes poses and now and then leans out sideways; once the head of the
// chain comes near (its mood, set by the chain every frame) it leans back in and trembles.
#pragma once

#include "engine/k_object.h"

class K_BigBird {
 public:
  K_BigBird();
  ~K_BigBird() = default;
  K_BigBird(const K_BigBird&) = delete;
  K_BigBird& operator=(const K_BigBird&) = delete;

  // At each level load: a new variant and its texture, calm idle, leaning out soon.
  void Reset(float unused);
  // 0 calm, 1 and 2 anxious. A new mood shows from the end of the current pose.
  void SetMood(int m) { mood = m; }
  // Beside the cage, mirrored against it, under the camera.
  void Place(float x, float y, float cageScale, float offsetX, float offsetY, float zoom);
  // Animates (not while paused) and draws.
  void Update(float dt, bool paused);
  void SetState(int s);

  int GetMood() const { return mood; }
  int GetState() const { return state; }
  int GetFrame() const { return frame; }
  int GetVariant() const { return variant; }
  int GetFacing() const { return facing; }
  float GetSlide() const { return slide; }
  float GetTremble() const { return tremble; }
  float GetPeekTimer() const { return peekTimer; }
  bool IsLeaningOut() const { return out; }
  const K_Object& Sprite() const { return sprite; }

 private:
  void Think(float dt, bool paused);
  void StepFrame(float dt);
  void Slide(float dt, bool leanOut);
  void ShowFrame();

  int mood = 0;
  int variant = 0;
  int facing = 0;
  int state = 0;
  int textureId = 0;
  K_Object sprite;
  int frame = 0;
  int firstFrame = 0, lastFrame = 0;
  int repeatsLeft = 0;
  float frameTimer = 0;
  float slide = 0;
  float tremble = 0;
  float peekTimer = 0;
  float lift = 0;
  bool out = false;        // calm: leaning out
  bool trembleUp = false;  // trembling: moving up next
};
