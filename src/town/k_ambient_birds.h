// Seven birds that now and then cross the town's sky. A click near one scares it off; two
// that meet scatter and drop a coin, which adds one to the current player's coins.
#pragma once

#include <vector>

#include "engine/k_object_ex.h"
#include "engine/k_particle_list.h"

class K_ChainBird;
class K_Emitter;

class K_AmbientBirds {
 public:
  static constexpr int kBirdCount = 7;

  struct Bird {
    K_ObjectEx* sprite = nullptr;
    int speed = 0;         // px per second
    float pauseTimer = 0;  // waits at the edge while above 0
    float fleeX = 1, fleeY = 1;
    float flying = 1;      // above 0 flying, -1 fleeing
    float direction = 1;   // +1 to the right, -1 to the left
  };

  K_AmbientBirds();
  ~K_AmbientBirds();
  K_AmbientBirds(const K_AmbientBirds&) = delete;
  K_AmbientBirds& operator=(const K_AmbientBirds&) = delete;

  void UpdateDraw(float dt);
  // Scares every bird within 8 px of the point; a sound for each unless silent.
  void Flee(float x, float y, bool silent);

  Bird& GetBird(int i) { return birds_[static_cast<size_t>(i)]; }
  size_t CoinCount() const { return coins_.size(); }
  const std::vector<K_ChainBird*>& Coins() const { return coins_; }
  size_t FleeEffectCount() const { return fleeEffects_.size(); }

 private:
  struct FleeEffect {
    K_Emitter* emitter;
    float lifetime;
  };

  void UpdateBird(size_t i, float dt);
  void DropCoin(float x, float y);

  std::vector<Bird> birds_;
  std::vector<FleeEffect> fleeEffects_;
  std::vector<K_ChainBird*> coins_;
  K_ParticleList* effects_;
  float frameTimer_ = 0;
};
