// The bird launcher at the bottom of the field: it rolls after the mouse, holds the loaded bird
// above it, shows the next colour on a small icon, hands the loaded bird out as a shot (with a
// muzzle flash and a 0.5-s cooldown) and can show the aim beam. It decides nothing about the
// game: its owner places it, loads it and moves the shot itself.
#pragma once

#include <cstdint>

#include "engine/k_animation_desc.h"
#include "engine/k_object.h"

class K_ChainBird;
class K_ObjectEx;
class K_ParticleList;

class K_Launcher {
 public:
  static constexpr float kRollRate = 10.0f;     // progress per second: a roll lasts 0.1 s
  static constexpr float kCooldown = 0.5f;      // seconds between two shots
  static constexpr float kBeamTime = 20.0f;     // seconds of aim beam per bonus
  static constexpr float kBeamBottom = 550.0f;  // logical y of the beam's lower end
  static constexpr int kCannonballFrame = 65;   // body frame of the cannonball look

  K_Launcher();
  ~K_Launcher();
  K_Launcher(const K_Launcher&) = delete;
  K_Launcher& operator=(const K_Launcher&) = delete;

  void SetView(float offsetX, float offsetY, float zoom);
  // Position and start of the roll on one axis; the target stays.
  void SetX(float v);
  void SetY(float v);
  float GetX() const { return x; }
  float GetY() const { return y; }
  // Starts a roll to (tx, ty); the current target restarts nothing.
  void MoveTo(float tx, float ty);

  void LoadBird(int kind);
  int GetLoadedColour() const;  // -1 when no bird is loaded
  void SetNextColour(int colour);
  int GetNextColour() const { return nextColour; }
  void RecolourLoaded(int colour);
  void SwapColours();
  // The loaded bird, now the caller's; null while cooling down or with no bird loaded.
  K_ChainBird* Shoot();
  void LoadCannonball();

  void ShowAimBeam(bool on);
  bool IsAimBeamOn() const { return beamOn; }
  float GetBeamTime() const { return beamTime; }
  void RestoreBeamTime(float seconds) { beamTime = seconds; }
  void SetBeamTop(float top) { beamTop = top; }
  void SetPaused(bool p);

  // Per-frame update and draw of the playing launcher (reads the engine's raw delta).
  void Render();
  // Per-frame draw of a standing launcher turning its wheel towards `side` (+1 or -1).
  void RenderIdle(int side);

  // Read by owners and tests.
  K_ChainBird* GetLoadedBird() const { return loadedBird; }
  bool IsFlashPlaying() const { return flashPlaying; }
  float GetCooldown() const { return cooldown; }
  bool IsGlowPending() const { return glowPending; }
  float GetRollProgress() const { return progress; }
  float GetTargetX() const { return targetX; }
  float GetTargetY() const { return targetY; }
  int GetBodyFrame() const;
  int GetBodyStep() const { return bodyAnimation.step; }
  bool IsNextIconShown() const;
  const K_Object& GetNextIcon() const { return *nextIcon; }
  const K_Object& GetAimBeam() const { return aimBeam; }
  uint32_t GetBeamColour() const { return beamColour; }
  K_ParticleList* GetParticles() const { return particles; }

  void UpdateMove(float dt, bool apply);
  void RenderAimBeam(float dt);

 private:
  void InitIconTable();
  void SetBodyStep(int step);
  void PlaceParts();
  void AdvanceCooldownAndFlash(float dt);
  void DrawBirdAndIcon(float t, float dt);
  bool IsCannonball() const;

  K_ObjectEx* body;
  K_ObjectEx* shotFlash;
  K_ChainBird* loadedBird = nullptr;
  K_Object* nextIcon;
  K_Object aimBeam;
  K_AnimationDesc flashAnimation;
  K_AnimationDesc bodyAnimation;
  K_AnimationDesc iconTable[10];
  K_ParticleList* particles;
  float flashTimer = 0;
  float bodyTimer = 0;
  float x = 0, y = 0;
  float targetX = 0, targetY = 0;
  float deltaX = 0, deltaY = 0;
  float progress = 1;
  float startX = 0, startY = 0;
  float cameraX = 0, cameraY = 0;
  float zoom = 1;
  float blinkDirection = 1;
  bool flashPlaying = false;
  bool glowPending = false;
  bool beamOn = true;
  bool paused = false;
  float beamTime = 0;
  float cooldown = 0;
  float rollRate = kRollRate;
  float beamTop = 100;
  int nextColour = 0;
  uint32_t beamColour = 0xFFFFFFFF;
};
