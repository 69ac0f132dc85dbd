/*
 * Plays a level without a person or a picture. PlayVariantLevel puts the game, the bot and the
 * result in file-level pointers, because the frame function and the event callback take no context
 * argument; so only one run can be under way at a time. Each frame the bot decides first and the
 * game then advances, while the events it raises fill in the result. The run ends at the first end
 * event, at the frame limit or when the engine stops.
 */
#include <cmath>
#include <cstddef>

#include "engine/k_bezier_path.h"
#include "game/k_chain_bird.h"
#include "game/k_game_event.h"
#include "game/k_launcher.h"
#include "game/k_mini_game.h"
#include "game/k_object_pools.h"
#include "support/chain_bot.h"

namespace {

constexpr float kShotSpeed = 600;  // px/s of a plain shot
constexpr float kRollTime = 0.1f;  // the launcher's roll to a new x
constexpr float kCover = 40;       // a lower bird this close to the line takes the shot first
// How far, in pixels, the launcher may stand from the aimed x and still fire.
constexpr float kAimSlack = 6;
// The greatest path distance at which neighbours of one kind count as joined.
constexpr float kRunReach = 45;

K_MiniGame* g_runGame = nullptr;
K_VariantBot* g_runBot = nullptr;
K_VariantRun* g_run = nullptr;

// The first end event stays: a later one finds endEvent set and changes nothing.
void OnRunEvent(K_GameEvent* e) {
  if (g_run == nullptr) return;
  if (e->id == MSG_LEVEL_COMPLETE && g_run->run.endEvent == 0) g_run->run.endEvent = e->id;
  if (e->id == MSG_LEVEL_LOST && g_run->run.endEvent == 0) g_run->run.endEvent = e->id;
  if (e->id == MSG_GAME_PROGRESS && e->counterIndex < 8 && e->count >= 3) ++g_run->runs;
  if (e->id == MSG_GAME_PROGRESS && e->counterIndex == 8 && e->count == 1) ++g_run->gems;
}

bool RunFrameUndrawn() {
  if (g_runBot != nullptr) g_runBot->Step();
  g_runGame->RunFrame();
  return false;
}

// Where a chain bird will stand `seconds` from now.
K_Point Ahead(const K_MiniGame& game, std::size_t q, const K_ChainBird* bird, float seconds) {
  // Assumes the bird keeps its present speed: from position 100 at 40 per second, half a second
  // ahead is path point 120.
  const float position = bird->pathPosition + seconds * game.ChainSpeed(q, bird->state != 0);
  return game.paths[q]->GetPoint(static_cast<int>(position));
}

// Only the direct neighbours in the chain are looked at, and a bird at either end has just one.
bool SameColourBeside(const std::vector<K_ChainBird*>& chain, std::size_t r) {
  const int kind = chain[r]->GetKind();
  auto same = [&](std::size_t i) {
    return chain[i]->GetKind() == kind && PathDistance(chain[i], chain[r]) <= kRunReach;
  };
  return (r > 0 && same(r - 1)) || (r + 1 < chain.size() && same(r + 1));
}

}  // namespace

// Returns the x to aim at, or -1 when no bird of the colour can be hit. A bird with a neighbour of
// its kind beats a single one wherever they are; between equals the greater y, nearer the
// launcher, wins.
float K_VariantBot::FindTarget(int colour) const {
  const float launcherY = game_->launcher->GetY();
  float bestX = -1;
  float bestY = -1;
  bool bestPaired = false;
  for (std::size_t q = 0; q < game_->chains.size(); ++q) {
    const std::vector<K_ChainBird*>& chain = game_->chains[q];
    for (std::size_t r = 0; r < chain.size(); ++r) {
      const K_ChainBird* bird = chain[r];
      if (bird->GetKind() != colour || bird->landing || bird->y < 0 || bird->y > launcherY - 40)
        continue;
      // Lead the bird by the roll and the flight, measured to where it will be.
      float flight = (launcherY - bird->y) / kShotSpeed;
      K_Point at = Ahead(*game_, q, bird, kRollTime + flight);
      // The flight time depends on where the bird will be, so it is worked out twice. With the
      // launcher at y 560 and a bird at 260 the first flight is 0.5 s; if the bird will then be at
      // 320, the second is 0.4 s.
      flight = (launcherY - at.y) / kShotSpeed;
      at = Ahead(*game_, q, bird, kRollTime + flight);
      if (at.x < 20 || at.x > 780) continue;
      bool covered = false;
      for (std::size_t q2 = 0; q2 < game_->chains.size() && !covered; ++q2) {
        for (const K_ChainBird* other : game_->chains[q2]) {
          if (other == bird || other->y < 0) continue;
          const K_Point o = Ahead(*game_, q2, other, kRollTime + flight);
          // Another bird covers the target when, at the same moment, it is nearer the launcher and
          // less than 40 px to the side.
          if (o.y > at.y && o.y < launcherY - 40 && std::fabs(o.x - at.x) < kCover) {
            covered = true;
            break;
          }
        }
      }
      if (covered) continue;
      const bool paired = SameColourBeside(chain, r);
      if ((paired && !bestPaired) || (paired == bestPaired && at.y > bestY)) {
        bestX = at.x;
        bestY = at.y;
        bestPaired = paired;
      }
    }
  }
  return bestX;
}

void K_VariantBot::Step() {
  if (game_->shot != nullptr || game_->IsPaused() || game_->startDelay > 0) return;
  K_Launcher* launcher = game_->launcher;
  const int loaded = launcher->GetLoadedColour();
  if (loaded < 0) return;
  const float x = FindTarget(loaded);
  // With no target for the loaded colour, the bot right-clicks only if the next colour has one,
  // then lets ten more steps without a target pass before it may do so again.
  if (x < 0) {
    if (swapWait_ > 0) {
      --swapWait_;
    } else if (FindTarget(launcher->GetNextColour()) >= 0) {
      game_->OnMouseDown(launcher->GetX(), 500, 2);
      swapWait_ = 10;
    }
    return;
  }
  game_->OnMouseMove(x, K_MiniGame::kLauncherY);
  // The launcher may need several frames to reach x, so the bot keeps moving it and fires once it
  // is close; the shot counts only if the game really made one.
  if (std::fabs(launcher->GetX() - x) <= kAimSlack) {
    game_->OnMouseDown(x, 500, 1);
    if (game_->shot != nullptr) ++shots_;
  }
}

K_VariantRun PlayVariantLevel(HGE* hge, K_MiniGame* game, const char* levelPath, bool shoot,
                              int maxFrames) {
  EnsureAnimationTable();
  K_VariantRun result;
  K_VariantBot bot(game);
  g_run = &result;
  g_runGame = game;
  g_runBot = shoot ? &bot : nullptr;
  // Set before LoadLevel, so that events raised during loading are recorded too.
  game->SetEventCallback(&OnRunEvent);
  game->LoadLevel(levelPath);
  hge->System_SetState(HGE_FRAMEFUNC, &RunFrameUndrawn);
  while (result.run.endEvent == 0 && result.run.frames < maxFrames) {
    if (!hge->System_RunFrames(1)) break;
    ++result.run.frames;
  }
  result.run.shots = bot.Shots();
  // The bot and the result are locals of this call, so the shared pointers to them must not
  // outlive it.
  g_run = nullptr;
  g_runBot = nullptr;
  g_runGame = nullptr;
  game->SetEventCallback(nullptr);
  return result;
}
