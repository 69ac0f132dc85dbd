// The builder flock: seven birds that fly in to a gathering point, work there with a building
// sound and effects, start the construction of their target after 4 s, fly off once it is
// complete and fire two salute bursts. The town has one for the upgrades, the hall its own.
//
// States: 0 set up a flight, 1 fly in, 2 work, 3 fly off, 4 gone.
#pragma once

#include "game/k_chain_bird.h"

class K_TownObject;
class K_TownParticles;

class K_BuilderFlock {
 public:
  static constexpr int kBirdCount = 7;

  K_BuilderFlock();
  ~K_BuilderFlock() = default;
  K_BuilderFlock(const K_BuilderFlock&) = delete;
  K_BuilderFlock& operator=(const K_BuilderFlock&) = delete;

  void Start(float x, float y);
  // The gathering point alone, without starting a build.
  void SetPoint(float x, float y) {
    x_ = x;
    y_ = y;
  }
  void SetUpgrade(int n) { upgrade_ = n; }
  void SetTarget(K_TownObject* object) { target_ = object; }
  void SetParticles(K_TownParticles* particles) { particles_ = particles; }
  bool IsActive() const { return active_; }
  bool IsFinished() const { return !active_ && saluteCount_ >= 2; }
  // One frame; also draws the birds.
  void Update(float dt);

  int GetUpgrade() const { return upgrade_; }
  K_TownObject* GetTarget() const { return target_; }
  int GetState() const { return state_; }
  int GetSaluteCount() const { return saluteCount_; }
  float GetX() const { return x_; }
  float GetY() const { return y_; }
  K_ChainBird& Bird(int i) { return birds_[i].bird; }

 private:
  struct Builder {
    K_ChainBird bird;
    float fx = 0, fy = 0;  // place in the formation
    float sx = 0, sy = 0;  // start point above the screen
    int dx = 0, dy = 0;    // whole-number flight offsets
  };

  // The target is complete, or there is none to wait for.
  bool TargetDone() const;
  void Salute(float dt);
  void SetUpFlight();
  void FlyIn(float dt);
  void Work(float dt);
  void FlyOff(float dt);
  void PlaceFlying(float t);

  float x_ = 0, y_ = 0;
  float stepTimer_ = 0;
  float activeTimer_ = 0;
  float saluteTimer_ = 0;
  float startDelay_ = 0;
  float flightTimer_ = 0;
  float flightProgress_ = 0;
  float constructionTimer_ = 0;
  bool active_ = false;
  int upgrade_ = -1;
  int saluteCount_ = 10;  // a flock that never ran counts as finished
  int state_ = 0;
  bool started_ = false;
  Builder birds_[kBirdCount];
  float walk_ = 0;
  int walkDirection_ = 1;
  K_TownParticles* particles_ = nullptr;
  K_TownObject* target_ = nullptr;
};

// Upgrades whose buildings fade in rather than grow (the hall's flock builds as upgrade 21).
bool IsFadeInUpgrade(int n);
