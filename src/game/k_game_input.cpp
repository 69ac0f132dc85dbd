// The main mode's mouse input: the left button fires, any other swaps the launcher's colours,
// moves steer the launcher once the level has opened.
#include "engine/k_effect_ids.h"
#include "engine/k_particle_list.h"
#include "engine/k_resource_ids.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_launcher.h"

void K_Game::OnMouseDown(float /*x*/, float /*y*/, int button) {
  // An open lesson takes the click first.
  if (LessonBlocksClick()) return;
  if (button != 1) {
    // Also while paused or during the intro.
    PlaySound(SND_BIRDS_CHANGE);
    launcher->SwapColours();
    return;
  }
  PhotoCardSkipHold();
  if (shot != nullptr || notInPlay || paused) return;
  CloseSpotlight();
  shot = launcher->Shoot();
  if (shot == nullptr) return;  // cooling down
  shot->inFlight = 1;
  shot->x = launcher->GetX();
  shot->y = launcher->GetY();
  shot->timer = shot->y;  // its previous y
  shot->ScreenX() = shot->x * zoom + cameraX;
  shot->ScreenY() = shot->y * zoom + cameraY;
  if (shot->GetFrame() == kCannonballFrame) {
    PlaySound(SND_YADRO_BONUS);
    if (K_Emitter* trail = particles->Spawn(FX_CORE_SHOT, EngineTime())) {
      trail->x = shot->x;
      trail->y = shot->y;
      trail->active = 0;  // moved and drawn with the shot
      shot->effect = trail;
    }
  }
  PlaySound(SND_LAUNCH);
}

void K_Game::OnMouseUp(float /*x*/, float /*y*/, int /*button*/) {}

void K_Game::OnMouseMove(float x, float /*y*/) {
  if (LessonSteersLauncher()) return;
  if (birdsToCome <= 0 && chain.empty() && pendingList.empty()) return;
  if (launcher == nullptr || paused || startCountdown > -0.5f) return;
  launcher->MoveTo(x, kLauncherY);
}
