// The main mode's camera: the start-of-level zoom-out, the zoom towards the last shot during
// slow motion, and the screen shake.
#include <cmath>

#include "engine/k_bezier_path.h"
#include "engine/k_object.h"
#include "engine/k_object_ex.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_launcher.h"

void K_Game::ApplyCamera() {
  background->SetScale(zoom, zoom);
  background->SetPosition(cameraX, cameraY);
  launcher->SetView(cameraX, cameraY, zoom);
  cage->ScaleX() = cage->spareFloat[2] * zoom;
  cage->ScaleY() = cage->spareFloat[3] * zoom;
  cage->SetPosition(cage->spareFloat[0] * zoom + cameraX, cage->spareFloat[1] * zoom + cameraY);
}

void K_Game::ZoomOut(float rawDt) {
  if (!zoomInPhase) return;
  if (startCountdown <= 0) {
    zoom -= 3 * rawDt;
    if (zoom < 1) {
      zoom = 1;
      zoomInPhase = false;
    }
  }
  // The bottom centre of the field stays in place.
  cameraX = -(800 * zoom - 800) / 2;
  cameraY = -(600 * zoom - 600);
  ApplyCamera();
}

void K_Game::ZoomToShot(float /*rawDt*/) {
  if (slowMotion <= 1) return;
  zoom = slowMotion / 20 * 2.4f + 0.3f;
  if (zoom < 1) zoom = 1;
  if (zoom > 3) zoom = 3;
  if (shot != nullptr) {
    focusFractionX = shot->x / 800;
    focusFractionY = shot->y / 600;
  }
  cameraX = -(zoom * 800 - 800) * focusFractionX;
  cameraY = -(zoom * 600 - 600) * focusFractionY;
  ApplyCamera();
}

void K_Game::StartShake(float amplitude) {
  shakeProgress = 0;
  shakeCurve->Set(K_Point(0, 0), K_Point(0, 0), K_Point(0, amplitude), K_Point(0, -amplitude));
}

void K_Game::UpdateShake(float dt) {
  // A shake started during slow motion waits until the factor is back at 1.
  if (shakeProgress >= 1 || paused || slowMotion > 1) return;
  shakeProgress += 4 * dt;  // a swing lasts 0.25 s
  if (shakeProgress >= 1) {
    shakeProgress = 1;
    const float amplitude = shakeCurve->GetControl1().y;
    if (std::fabs(amplitude) >= 15) StartShake(amplitude / 2);
  }
  const K_Point& p = shakeCurve->Evaluate(shakeProgress);
  cameraX = p.x;
  cameraY = p.y;
  ApplyCamera();
}
