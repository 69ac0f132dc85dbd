// Coins and gems in the air and their catch: items fall under gravity, bounce off the side
// walls and are caught by the launcher; each catch reports its pieces to the level's
// counters and shows its points where it was caught.
#include <cmath>
#include <cstddef>

#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "engine/k_particle_list.h"
#include "engine/k_resource_ids.h"
#include "engine/k_utils.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_launcher.h"

namespace {

constexpr int kCoinCounter = 9;
constexpr int kGemCounter = 8;
constexpr float kGravity = 300;  // px/s^2
constexpr float kCatchReach = 47;
constexpr int kAnimGemFirst = 28;  // + gem kind 1..5

}  // namespace

void K_Game::UpdateFallingItems(float dt, bool tick) {
  for (size_t i = 0; i < fallingItems.size();) {
    // Motion fields of an item: direction factor in timer, vertical speed in speed,
    // horizontal speed in flightSpeed.
    K_ChainBird* item = fallingItems[i];
    if (!paused) {
      if (tick) {
        item->StepAnimation();
        item->StepAnimation();
      }
      item->speed += kGravity * dt;
      item->x += dt * static_cast<float>(item->flightSpeed) * item->timer;
      item->y += dt * item->speed;
      item->ScreenX() = item->x * zoom + cameraX;
      item->ScreenY() = item->y * zoom + cameraY;
      item->ScaleX() = zoom * item->scale;
      item->ScaleY() = zoom * item->scale;
      if (K_Emitter* e = item->effect) {
        e->x = item->ScreenX();
        e->y = item->ScreenY();
      }
    }
    item->Render();
    if (item->x < 10) item->timer = 1;
    if (item->x > 790) item->timer = -1;

    // What the item is and where it was is read before it goes back to the pool.
    const int kind = item->GetKind();
    const int gemKind = item->GetAnimationId() - kAnimGemFirst;
    const float x = item->x;
    const float y = item->y;
    const bool caught = PointDistance(launcher->GetX(), launcher->GetY(), item->ScreenX(),
                                      item->ScreenY()) <= kCatchReach;
    if (caught) {
      ReleaseBird(item);
      fallingItems.erase(fallingItems.begin() + static_cast<long>(i));
      const bool gem = kind == BIRD_GEM;
      if (gem) {
        CollectGem(x, y);
      } else {
        CollectCoin(x, y);
      }
      if (K_Emitter* e = particles->Spawn(gem ? FX_EGGE_CATCH_1 - 1 + gemKind : FX_EGGE_CATCH_1,
                                          EngineTime())) {
        e->x = x;
        e->y = y;
        AddTimedEffect(e);
      }
    } else if (y > 650) {
      ReleaseBird(item);  // below the field, uncounted
      fallingItems.erase(fallingItems.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

void K_Game::CollectCoin(float x, float y) {
  PlaySound(SND_COIN);
  RaiseProgress(GoalProgress(), 5, 0, kCoinCounter);
  ShowText(0, 1, 5, x, y - 50);
}

void K_Game::CollectGem(float x, float y) {
  RaiseProgress(GoalProgress(), 1, 10, kGemCounter);
  PlaySound(SND_GEM);
  if (!lesson3.IsDone()) {
    lesson3.SetDone();
    CloseSpotlight();
  }
  ShowText(0, 1, 100, x, y - 50);
}
