// The how-to-play page, shown once after the comic intro and before the very first level:
// over the town, a paper panel with a title, a closing line and three small animated scenes,
// each with its own launcher and caption (shooting into a walking row, swapping the loaded and
// the next colour, catching falling gems). Any click or key closes it: the screen fades to
// black and the window sends MSG_CLOSED as "hint_game_wnd", every frame until the router hides
// it and starts the level.
//
// The scenes run whenever the window renders and go on where they stopped when it is shown
// again; the title and the closing line fly in once, the first time the window is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/k_object.h"
#include "engine/k_object_ex.h"
#include "engine/k_particle_list.h"
#include "engine/k_text_animator.h"
#include "engine/k_text_object.h"
#include "engine/k_window.h"
#include "game/k_launcher.h"

class K_ChainBird;
class K_Town;

class K_HintGameWnd : public K_IWindow {
 public:
  // A gem of the catching scene's row.
  struct RowGem {
    K_ObjectEx* sprite;
    bool caught;
    float visibility;  // 10 while caught (not drawn); below 1 it fades in
  };
  // A bird knocked out of the row (or the shot that hit it), flying off the top.
  struct FlyingBird {
    K_ChainBird* bird;
    float speedX, speedY;  // px/s, rightwards and upwards
  };

  static constexpr float kTick = 0.04f;        // seconds between animation steps
  static constexpr float kFadePerSecond = 400.0f;
  static constexpr float kSwapPeriod = 2.5f;
  static constexpr float kClickMarkTime = 0.3f;
  static constexpr float kRowY = 117.0f;
  static constexpr float kRowSpeed = 50.0f;
  static constexpr float kBirdSpacing = 35.0f;
  static constexpr float kShotSpeed = 100.0f;
  static constexpr float kHitDistance = 35.0f;
  static constexpr float kCatchWalkSpeed = 100.0f;
  static constexpr float kCatchReach = 30.0f;
  static constexpr float kGemFallSpeed = 350.0f;
  static constexpr float kCatchEffectScale = 0.5f;

  K_HintGameWnd();
  ~K_HintGameWnd() override;

  void OnMouseDown(float x, float y) override;
  void OnMouseMove(float, float) override {}
  void OnMouseUp(float, float) override {}
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t key, uint8_t chr) override;
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent*) override {}

  // Read by tests.
  const K_Launcher& ShootingLauncher() const { return shootingLauncher; }
  const K_Launcher& SwapLauncher() const { return swapLauncher; }
  const K_Launcher& CatchingLauncher() const { return catchingLauncher; }
  const K_ChainBird* Shot() const { return shot; }
  const std::vector<K_ChainBird*>& Row() const { return row; }
  const std::vector<FlyingBird>& FlyingBirds() const { return flyingBirds; }
  const std::vector<RowGem>& Gems() const { return gems; }
  const std::vector<K_ObjectEx*>& FallingGems() const { return fallingGems; }
  const K_ParticleList& Particles() const { return particles; }
  float GetDimmerAlpha() const { return dimmer.GetAlpha(); }
  int GetCatchDirection() const { return catchDirection; }

 private:
  void RunShootingScene(float dt, bool tick);
  void RunSwapScene(float dt);
  void RunCatchingScene(float dt, bool tick);
  void DrawPathEnd();
  void DrawGemRow(float dt, bool tick);
  void DrawCaptions();
  void DrawCurtains();
  void DrawClickMark(float rectX, float px, float py);
  void Shoot();
  void HitFront();
  void AddRowBird(int colour, float px);
  void ResetGems();

  K_Object curtain;
  K_Object panel;
  K_Object picture;
  K_Object dimmer;
  K_Object separator;
  K_Object pointer;
  K_Object clickMark;
  K_ObjectEx cage;
  K_Launcher swapLauncher;
  K_Launcher shootingLauncher;
  K_Launcher catchingLauncher;
  K_TextObject* caption;
  std::vector<RowGem> gems;
  std::vector<K_ObjectEx*> fallingGems;
  K_PointTextAnimator title;
  K_PointTextAnimator closingLine;
  K_ChainBird* shot = nullptr;
  std::vector<FlyingBird> flyingBirds;
  std::vector<K_ChainBird*> row;  // index 0 in front (rightmost)
  K_ParticleList particles;
  float tickTimer = 0.0f;
  float swayOffset = 60.0f;
  int swayDirection = +1;

  // Demo state kept for the whole run, not reset by Show.
  int rowColour = 5;
  int rowCount = 0;
  float shootMarkTime = 0.0f;
  float swapTimer = 0.0f;
  float swapMarkTime = 0.0f;
  int catchDirection = +1;
  float catchWait = 1.0f;

  K_Town* town;
};
