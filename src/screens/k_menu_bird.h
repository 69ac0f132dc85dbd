// The bird of the main menu: now and then it flies in to perch on the logo, fidgets through
// its idle poses, and flies off to a random point above the screen; clicked, it takes one
// walk step away from the pointer, strikes a pose with a burst of its colour, and leaves
// within 0.7 s. Its position is its centre (100x100 cells, hot spot in the middle).
#pragma once

#include "engine/k_object_ex.h"
#include "engine/k_particle_list.h"

class K_MenuBird : public K_ObjectEx {
 public:
  enum State { kWaiting = 0, kFlying = 1, kPerched = 2 };
  // Animation ids of the shared table.
  enum Animation { kIdle = 0, kWalkStep = 10, kFlight = 12, kFirstPose = 18 };

  K_MenuBird();

  // One frame: moves, animates and draws the bird and its effects.
  void Update(float dt);
  void OnMouseDown(float px, float py);

  int GetState() const { return state; }
  float GetStateTimer() const { return stateTimer; }
  void SetStateTimer(float seconds) { stateTimer = seconds; }
  float GetFlightProgress() const { return flightProgress; }
  const K_ParticleList& Particles() const { return particles; }

 private:
  void StartFlight();
  void PickNextAnimation();
  void Animate(int animationId, int loops);

  float flightProgress = 0.0f;
  float startX = 0.0f, startY = 0.0f;
  float deltaX = 0.0f, deltaY = 0.0f;
  float walkDirection = 1.0f;
  float idleTimer = 0.0f;
  float frameTimer = 0.0f;
  float stateTimer = 0.0f;  // the first flight in comes at once
  int state = kWaiting;
  K_ParticleList particles;
};
