// Placing chain birds on the sampled path and drawing the chain, lower birds over higher ones.
#include <cmath>

#include "engine/k_path_points.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"

namespace {
constexpr int kHiddenCell = 3;
}

void K_Game::PlaceOnPath(K_ChainBird* bird, K_Point& out) {
  const int i = static_cast<int>(bird->pathPosition);
  const K_Point& p0 = pathPoints->GetPoint(i);
  const K_Point& p1 = pathPoints->GetPoint(i + 1);
  const float f = bird->pathPosition - static_cast<float>(i);
  // A bird walking to the right faces right.
  bird->ScaleX() = p0.x < p1.x ? zoom * -0.5f : zoom * 0.5f;
  bird->ScaleY() = zoom * 0.5f;
  // A jump between segments that do not meet hides the bird standing on it.
  bird->visible = std::hypot(p1.x - p0.x, p1.y - p0.y) < 4;
  out = K_Point(p0.x + (p1.x - p0.x) * f, p0.y + (p1.y - p0.y) * f);
}

void K_Game::DrawChain() {
  visibleBirds.clear();
  for (K_ChainBird* bird : chain) {
    K_Point q;
    PlaceOnPath(bird, q);
    if (!bird->landing || notInPlay) {
      bird->x = q.x;
      bird->y = q.y;
    }
    bird->ScreenX() = bird->x * zoom + cameraX;
    bird->ScreenY() = bird->y * zoom + cameraY;
    const int cell = cellGrid.Get(static_cast<int>(bird->x / 20), static_cast<int>(bird->y / 20));
    if (cell != kHiddenCell && bird->visible) {
      visibleBirds.emplace(bird->y, bird);
    } else {
      bird->visible = false;
    }
  }
  for (auto& [y, bird] : visibleBirds) {
    bird->Render();
    if (!bird->HasBonusIcon()) bird->RenderBadge(true, paused);
  }
}
