#include "support/chain_bot.h"

#include <algorithm>

#include <cmath>

#include "engine/k_engine.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_game_event.h"
#include "game/k_game_globals.h"
#include "game/k_launcher.h"
#include "game/k_object_pools.h"

namespace {

constexpr float kReach = 35;      // a shot meets a bird this close to its line
constexpr float kAimSlack = 2.5f;  // fire once the launcher is this close under the target

K_Game* g_runGame = nullptr;
K_ChainBot* g_runBot = nullptr;
K_BotRun* g_run = nullptr;

void OnRunEvent(K_GameEvent* e) {
  if (g_run == nullptr) return;
  if (e->id == MSG_LEVEL_CLEARED) g_run->cleared = true;
  // The first end event is kept; a later one cannot overwrite the result.
  if ((e->id == MSG_LEVEL_COMPLETE || e->id == MSG_LEVEL_LOST) && g_run->endEvent == 0) {
    g_run->endEvent = e->id;
  }
}

// The frame of a headless run: no scene is begun, so nothing is drawn.
bool RunFrameUndrawn() {
  if (g_runBot != nullptr) g_runBot->Step();
  const size_t symbols = g_runGame->bonusSymbols.size();
  g_runGame->RunFrame();
  if (g_run != nullptr) {
    // Counted while in play: once the head reaches the cage the chain runs into it.
    if (!g_runGame->notInPlay) {
      g_run->birdsLeft = std::max(0, g_runGame->birdsToCome) + static_cast<int>(g_runGame->chain.size());
    }
    // A symbol lives far longer than a frame, so growth is the count of bonuses set off.
    if (g_runGame->bonusSymbols.size() > symbols) {
      g_run->bonusesSetOff += static_cast<int>(g_runGame->bonusSymbols.size() - symbols);
    }
    int specials = 0;
    for (const K_ChainBird* bird : g_runGame->chain) specials += bird->GetKind() >= BIRD_EGG;
    if (specials > g_run->mostSpecials) g_run->mostSpecials = specials;
  }
  return false;
}

}  // namespace

bool K_ChainBot::RunCarriesBonus(size_t index) const {
  const std::vector<K_ChainBird*>& chain = game_->chain;
  const int kind = chain[index]->GetKind();
  for (size_t j = index + 1; j-- > 0 && chain[j]->GetKind() == kind;) {
    if (chain[j]->GetBonus() >= 0) return true;
  }
  for (size_t j = index + 1; j < chain.size() && chain[j]->GetKind() == kind; ++j) {
    if (chain[j]->GetBonus() >= 0) return true;
  }
  return false;
}

float K_ChainBot::FindTarget(int colour) const {
  const float launcherY = game_->launcher->GetY();
  float bestX = -1;
  float bestY = -1;
  bool bestMatches = false;
  bool bestBonus = false;
  for (size_t i = 0; i < game_->chain.size(); ++i) {
    const K_ChainBird* target = game_->chain[i];
    if (target->GetKind() != colour || !target->visible || target->y >= launcherY - 40) continue;
    // The first visible bird a shot straight up at this x would meet.
    const K_ChainBird* first = nullptr;
    for (const K_ChainBird* bird : game_->chain) {
      if (!bird->visible || bird->y >= launcherY - 40) continue;
      if (std::fabs(bird->x - target->x) > kReach) continue;
      if (first == nullptr || bird->y > first->y) first = bird;
    }
    if (first == nullptr || first->GetKind() != colour) continue;
    const bool matches = game_->MakesMatch(static_cast<int>(i), colour);
    // Like a player, it goes for a match that sets a bonus off before any other match.
    const bool bonus = matches && RunCarriesBonus(i);
    const bool better = (matches && !bestMatches) ||
                        (matches == bestMatches && bonus && !bestBonus) ||
                        (matches == bestMatches && bonus == bestBonus && first->y > bestY);
    if (better) {
      bestX = first->x;
      bestY = first->y;
      bestMatches = matches;
      bestBonus = bonus;
    }
  }
  return bestX;
}

void K_ChainBot::Move(float x) {
  if (input_ == Input::Direct) {
    game_->OnMouseMove(x, 560);
  } else {
    g_hge->Input_InjectMouseMove(x, 560);
  }
}

void K_ChainBot::Click(int button) {
  if (input_ == Input::Direct) {
    game_->OnMouseDown(game_->launcher->GetX(), 500, button);
    if (button == 1 && game_->shot != nullptr) ++shots_;
    return;
  }
  g_hge->Input_InjectMouseButton(button == 1 ? HGEK_LBUTTON : HGEK_RBUTTON, true);
  held_ = button;
  if (button == 1) ++shots_;
}

void K_ChainBot::Step() {
  if (held_ != 0) {
    g_hge->Input_InjectMouseButton(held_ == 1 ? HGEK_LBUTTON : HGEK_RBUTTON, false);
    held_ = 0;
    return;
  }
  if (game_->shot != nullptr || game_->notInPlay || game_->IsPaused()) return;
  K_Launcher* launcher = game_->launcher;
  const int loaded = launcher->GetLoadedColour();
  if (loaded < 0) return;
  // A click while the launcher cools down would be lost on the way through the engine.
  if (input_ == Input::Engine && launcher->GetCooldown() > 0) return;
  if (game_->LessonSteersLauncher()) {
    // The lesson takes the launcher to its own bird and ignores the mouse: like a player
    // following the tutorial bird, fire there once the launcher has arrived and the lesson
    // lets a press through.
    if (std::fabs(launcher->GetX() - g_tutorialFocus.y) <= kAimSlack && !game_->LessonBlocksClick()) {
      Click(1);
    }
    return;
  }
  float x = FindTarget(loaded);
  if (x < 0) {
    if (swapWait_ > 0) {
      --swapWait_;
    } else if (FindTarget(launcher->GetNextColour()) >= 0) {
      Click(2);  // swap to the colour that has a target
      swapWait_ = 10;
    }
    return;
  }
  Move(x);
  if (std::fabs(launcher->GetX() - x) <= kAimSlack) Click(1);
}

void EnsureAnimationTable() {
  if (!g_animations.empty()) return;
  AddSharedAnimations();
}

K_BotRun PlayLevel(HGE* hge, K_Game* game, const char* levelPath, bool shoot, int maxFrames) {
  EnsureAnimationTable();
  K_BotRun run;
  K_ChainBot bot(game);
  g_run = &run;
  g_runGame = game;
  g_runBot = shoot ? &bot : nullptr;
  // Hooked up before loading, so events raised by LoadLevel or BeginPlay are recorded too.
  game->SetEventCallback(&OnRunEvent);
  game->LoadLevel(levelPath);
  game->BeginPlay();
  hge->System_SetState(HGE_FRAMEFUNC, &RunFrameUndrawn);
  while (run.endEvent == 0 && run.frames < maxFrames) {
    if (!hge->System_RunFrames(1)) break;
    ++run.frames;
  }
  run.shots = bot.Shots();
  // run and bot are locals, so the pointers to them must not outlive this call.
  g_run = nullptr;
  g_runBot = nullptr;
  g_runGame = nullptr;
  game->SetEventCallback(nullptr);
  return run;
}
