// The lessons' spotlight: two dark bands over the field with a clear gap, 150 px wide, around
// the launcher, soft at its borders, and the tutorial bird telling what to do. The bands fade
// in to at most alpha 150 and out again at 400 alpha per second; the bird comes on the third
// update after a lesson is shown, from the side away from the bird to shoot at.
#pragma once

#include <cstdint>
#include <memory>

#include "game/k_speech_bird.h"
#include "platform/hge.h"
#include "platform/hge_sprite.h"

class K_TutorialSpotlight {
 public:
  static constexpr float kHalfGap = 85;      // from the launcher to each band
  static constexpr float kEdgeWidth = 10;    // the soft border inside each band
  static constexpr float kFadeRate = 400;    // alpha per second, in and out
  static constexpr float kFadeInUntil = 200;
  static constexpr int kMaxBandAlpha = 150;
  static constexpr int kFramesBeforeBird = 2;
  static constexpr int kFirstLessonText = 49;  // lesson n's text is 49 + n

  K_TutorialSpotlight();
  K_TutorialSpotlight(const K_TutorialSpotlight&) = delete;
  K_TutorialSpotlight& operator=(const K_TutorialSpotlight&) = delete;

  // The bird that speaks for the lessons; none (the bands alone) until one is given.
  void SetBird(std::unique_ptr<K_SpeechBird> speaker) { bird = std::move(speaker); }
  K_SpeechBird* GetBird() const { return bird.get(); }

  // Lesson 0, 1 or 2 with its text; nothing while a lesson is shown.
  void Show(int lesson);
  // Gone at once: no fade.
  void Hide();
  // The bands fade out and the bird leaves.
  void Close();
  // Once a frame (0 while paused): the bird's arrival, the fade, and the drawing.
  void Update(float dt);

  bool IsShown() const { return shown; }
  bool IsBirdPending() const { return birdPending; }
  int GetFramesToBird() const { return framesToBird; }
  float GetAlpha() const { return alpha; }
  // The colour the bands and the edges' outer corners take.
  uint32_t GetBandColour() const { return leftBand.GetColor(); }

 private:
  void ApplyAlpha();
  void DrawEdge(float x, float y, float width, float height, float dx, float dy);

  int framesToBird = 0;
  bool shown = true;
  bool birdPending = false;
  float alpha = 0;
  uint32_t rgb = 0;  // black
  hgeSprite leftBand;   // ends at the x it is drawn at
  hgeSprite rightBand;  // starts there
  hgeQuad edge;
  std::unique_ptr<K_SpeechBird> bird;
};
