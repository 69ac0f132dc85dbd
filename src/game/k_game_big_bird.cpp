// The big bird's place in the main mode's frame: beside the cage, on the side the cage faces,
// with the mood the chain update left.
#include "engine/k_engine.h"
#include "engine/k_object_ex.h"
#include "game/k_game.h"

namespace {

constexpr float kBesideCage = 230;
constexpr float kAboveCage = 40;

}  // namespace

void K_Game::UpdateBigBird(float /*rawDt*/) {
  // The cage keeps its level-file place and scale in its spare values.
  const float baseX = cage->spareFloat[0];
  const float baseY = cage->spareFloat[1];
  const float baseScale = cage->spareFloat[2];
  const float x = cage->ScaleX() > 0 ? baseX + kBesideCage : baseX - kBesideCage;
  bigBird.SetMood(bigBirdMood);
  bigBird.Place(x, baseY - kAboveCage, baseScale, cameraX, cameraY, zoom);
  bigBird.Update(g_hge != nullptr ? g_hge->Timer_GetDelta() : 0.0f, paused);
}

void K_Game::ResetBigBird() { bigBird.Reset(0); }
