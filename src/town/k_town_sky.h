// The town's backdrop picture over a strip of clouds that drifts slowly to the left.
#pragma once

#include "engine/k_object.h"

class K_TownSky {
 public:
  K_TownSky();
  ~K_TownSky();
  K_TownSky(const K_TownSky&) = delete;
  K_TownSky& operator=(const K_TownSky&) = delete;

  // Moves the clouds, then draws them and the backdrop over them.
  void Render();
  void Update();
  float GetScrollX() const { return scrollX_; }

 private:
  K_Object* clouds_;
  K_Object* backdrop_;
  float scrollX_ = 0;
};
