// The sweeps along the path: the intro sweep opens play when it reaches the path end, the outro
// sweep runs from the last destroyed bird to the end and then completes the level. Their
// positions are the game's own; the effect only shows where they are, so a missing effect
// cannot keep a level from starting or ending.
#include "engine/k_engine.h"
#include "engine/k_particle_list.h"
#include "engine/k_path_points.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_game_event.h"
#include "game/k_launcher.h"

namespace {

constexpr float kIntroSpeed = 1300;  // px/s
constexpr float kOutroSpeed = 1000;
constexpr float kOutroBurstEvery = 100;  // px between the outro's coins

}  // namespace

void K_Game::StartSweep(int effectId, float pathPosition) {
  sweepActive = true;
  sweepPosition = pathPosition;
  sweepBurstPosition = pathPosition;
  sweepEffect = particles->Spawn(effectId, EngineTime());
  if (sweepEffect != nullptr) {
    const K_Point& p = pathPoints->GetPoint(static_cast<int>(pathPosition));
    sweepEffect->x = p.x * zoom + cameraX;
    sweepEffect->y = p.y * zoom + cameraY;
  }
}

void K_Game::UpdateSweep(float dt) {
  if (sweepActive) {
    const bool intro = birdsToCome > 0;
    if (!paused) {
      if (intro) {
        sweepPosition += kIntroSpeed * dt;
      } else if (chain.empty() && pendingList.empty() && launcher->GetX() <= -1000) {
        // The outro waits until the launcher has left the field.
        sweepPosition += kOutroSpeed * dt;
      }
    }
    if (sweepPosition > static_cast<float>(pathPoints->GetCount())) {
      if (sweepEffect != nullptr) sweepEffect->x = 1000;  // off screen
      if (fallingItems.empty()) {
        if (sweepEffect != nullptr) particles->StopEmitter(sweepEffect);
        sweepEffect = nullptr;
        sweepActive = false;
        if (intro) {
          notInPlay = false;
          RaiseEvent(MSG_PLAY_STARTED);
        } else {
          outroDone = true;
        }
      } else {
        // The items still in the air fade out first.
        float a = fallingItems.front()->GetAlpha() - 400 * dt;
        if (a < 0) a = 0;
        for (K_ChainBird* item : fallingItems) {
          item->SetAlpha(a);
          if (a == 0) item->y = 700;
        }
      }
    } else {
      const K_Point& p = pathPoints->GetPoint(static_cast<int>(sweepPosition));
      if (sweepEffect != nullptr) {
        sweepEffect->x = p.x * zoom + cameraX;
        sweepEffect->y = p.y * zoom + cameraY;
      }
      if (!intro && sweepPosition - sweepBurstPosition > kOutroBurstEvery) {
        sweepBurstPosition = sweepPosition;
        BurstTreasure(-1, 1, p.x, p.y);
        CollectCoin(p.x, p.y);
      }
    }
  }

  if (outroDone && notInPlay && birdsToCome <= 0 && chain.empty() && pendingList.empty() &&
      dyingList.empty() && activeTexts.empty()) {
    particles->Clear();
    sweepEffect = nullptr;
    outroDone = false;
    RaiseEvent(MSG_LEVEL_COMPLETE);
  }
}
