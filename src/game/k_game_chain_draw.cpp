// Placing chain birds on the sampled path.
#include <cmath>

#include "engine/k_path_points.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"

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
