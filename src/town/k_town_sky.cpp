#include "town/k_town_sky.h"

#include "engine/k_engine.h"
#include "engine/k_resource_ids.h"

namespace {
constexpr float kDrift = 3.5f;  // px per second
}

K_TownSky::K_TownSky() : clouds_(new K_Object(1024, 256)), backdrop_(new K_Object(800, 600)) {
  clouds_->SetTexture(TEX_CLOUDS);
  clouds_->SetPosition(0, -5);
  clouds_->SetScale(2.5566f, 0.585f);
  backdrop_->SetTexture(TEX_BACK);
  backdrop_->SetPosition(0, 0);
}

K_TownSky::~K_TownSky() {
  delete clouds_;
  delete backdrop_;
}

void K_TownSky::Update() {
  const float dt = g_hge ? g_hge->Timer_GetDelta() : 0.0f;
  scrollX_ = clouds_->GetX() - kDrift * dt;
  // The strip repeats itself, so it jumps back once its right edge reaches the screen's.
  const float span = clouds_->GetScaledWidth() - 800;
  if (scrollX_ < -span) scrollX_ += span;
  clouds_->SetPosition(scrollX_, clouds_->GetY());
}

void K_TownSky::Render() {
  Update();
  clouds_->Render();
  backdrop_->Render();
}
