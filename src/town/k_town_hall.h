// The town hall in the middle of the town: stage = upgrades bought / 5, from 0 (not there) to
// 7 (the finished town). Under it two birds, a plate and a green bar of the upgrades bought
// out of 35. A stage change in play brings the hall's own builder flock, which builds the new
// look; the hall is idle again once that flock has finished.
#pragma once

#include "engine/k_animation_desc.h"
#include "engine/k_object.h"
#include "engine/k_object_ex.h"
#include "game/k_chain_bird.h"

class K_BuilderFlock;
class K_TownObject;
class K_TownParticles;

class K_TownHall {
 public:
  static constexpr int kFinalStage = 7;

  K_TownHall();
  ~K_TownHall();
  K_TownHall(const K_TownHall&) = delete;
  K_TownHall& operator=(const K_TownHall&) = delete;

  void SetParticles(K_TownParticles* particles);
  void SetStage(int stage, bool animate);
  void UpdateDraw(float dt);
  bool IsIdle() const;
  int GetStage() const { return stage_; }

  bool IsComplete() const { return complete_ != 0; }
  const K_ObjectEx& Sheet() const { return *sheet_; }
  const K_Object& Bar() const { return bar_; }
  const K_TownObject& HallObject() const { return *hallObject_; }
  const K_BuilderFlock& Flock() const { return *flock_; }

 private:
  int stage_ = 0;
  K_AnimationDesc look_;
  float timer_ = 0;
  float stepTimer_ = 0;
  float complete_ = 0;
  K_TownObject* hallObject_;
  K_ObjectEx* sheet_;
  K_Object plate_;
  K_Object bar_;
  K_TownParticles* particles_ = nullptr;
  K_BuilderFlock* flock_;
  K_ChainBird birdA_;
  K_ChainBird birdB_;
};
