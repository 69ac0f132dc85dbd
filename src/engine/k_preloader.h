// The loading screen: a backdrop, an animated strip, a bird walking to and fro and three
// swaying decorations under a black overlay that fades the screen in and out. The worker
// threads show, hide and re-colour it while the main thread updates and draws it, so every
// operation takes the screen's own lock.
#pragma once

#include <mutex>

#include "engine/k_object.h"
#include "engine/k_object_ex.h"

class K_Preloader {
 public:
  // Textures 97, 72 and 1 must be loaded first.
  K_Preloader();

  void FadeIn();   // shown: the screen comes out of black
  void FadeOut();  // hidden: the screen fades to black
  bool IsFadedOut() const;
  void PickRandomBird();

  void Update();
  void Render();

  // For tests: where the walking bird is and which way it faces.
  float BirdX();
  float BirdDirection() const;
  float OverlayAlpha() const;
  int StripFrame() const;

 private:
  struct Pose {
    float x, y;
    float sway;       // radians
    float swayDirection;
    float scaleX, scaleY;
    float baseRotation;  // radians
  };
  void Animate(float now);

  mutable std::mutex lock_;
  float stripTime_ = 0;
  float birdTime_ = 0;
  bool showing_ = true;
  K_Object strip_;
  K_Object backdrop_;
  K_Object overlay_;
  K_ObjectEx decoration_;
  K_ObjectEx bird_;
  float birdDirection_ = 1;
  Pose poses_[3];
  int stripFrame_ = 0;  // shared by every showing: it runs on from where the last one stopped
};

extern K_Preloader* g_preloader;
