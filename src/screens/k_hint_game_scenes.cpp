// The three demo scenes of the how-to-play page.
#include <algorithm>
#include <cmath>

#include "engine/k_effect_ids.h"
#include "engine/k_engine.h"
#include "engine/k_resource_ids.h"
#include "game/k_chain_bird.h"
#include "game/k_object_pools.h"
#include "screens/k_hint_game_wnd.h"

namespace {

constexpr int kAnimWalking = 1;
constexpr int kAnimShot = 8;
constexpr int kAnimFlying = 12;
constexpr int kAnimFirstGem = 29;
constexpr float kShootingLauncherX = 388.0f;
constexpr float kShootingLauncherY = 200.0f;
constexpr float kSwayLimit = 20.0f;
constexpr float kSwaySpeed = 50.0f;
constexpr float kSwapLauncherX = 550.0f;
constexpr float kSwapLauncherY = 325.0f;
constexpr float kCatchLeftTurn = 120.0f;
constexpr float kCatchRightTurn = 680.0f;
constexpr float kCatchTurnWait = 2.0f;

// The demo's colours run 1 to 7.
int NextDemoColour(int colour) { return colour + 1 > 7 ? 1 : colour + 1; }

int RandomInt(int low, int high) { return g_hge != nullptr ? g_hge->Random_Int(low, high) : low; }

void Look(K_ChainBird* bird, int animation) {
  if (const K_AnimationDesc* desc = LookupAnimation(animation)) bird->SetAnimation(*desc);
}

void Draw(K_ChainBird* bird) {
  bird->ScreenX() = bird->x;
  bird->ScreenY() = bird->y;
  bird->Render();
}

}  // namespace

// Appends a pooled bird, so the row runs from its leading, rightmost bird at the front to the
// newest at the back; the hit test and the refill rely on that order.
void K_HintGameWnd::AddRowBird(int colour, float px) {
  K_ChainBird* bird = TakeBird();
  bird->SetColour(colour);
  bird->x = px;
  bird->y = kRowY;
  bird->speed = kRowSpeed;
  Look(bird, kAnimWalking);
  bird->ScaleX() = -0.5f;  // facing right
  bird->ScaleY() = 0.5f;
  row.push_back(bird);
}

void K_HintGameWnd::RunShootingScene(float dt, bool tick) {
  title.Render();
  closingLine.Render();

  // The offset may pass 20 by part of a frame's step (0.8 at 0.016 s). Testing the direction with
  // the limit keeps it from turning again while still outside.
  swayOffset += kSwaySpeed * dt * static_cast<float>(swayDirection);
  if (swayDirection > 0 && swayOffset >= kSwayLimit) swayDirection = -1;
  if (swayDirection < 0 && swayOffset <= -kSwayLimit) swayDirection = +1;
  shootingLauncher.MoveTo(kShootingLauncherX + swayOffset, kShootingLauncherY);
  shootingLauncher.Render();
  pointer.SetScale(0.7f, 0.7f);
  pointer.SetPosition(shootingLauncher.GetX() + 80, 175);
  pointer.Render();
  if (shootMarkTime > 0) {
    shootMarkTime -= dt;
    DrawClickMark(700, pointer.GetX() + 7, pointer.GetY() + 13);
  }

  for (K_ChainBird* bird : row) {
    bird->x += bird->speed * dt;
    if (tick) bird->StepAnimation();
    Draw(bird);
  }

  // y grows downwards, so a positive speedY flies up. A bird at y = -50 or above goes back to the
  // pool and leaves the list; erase already yields the next entry, so only the other branch steps
  // on.
  for (auto it = flyingBirds.begin(); it != flyingBirds.end();) {
    K_ChainBird* bird = it->bird;
    bird->x += it->speedX * dt;
    bird->y -= it->speedY * dt;
    if (tick) bird->StepAnimation();
    Draw(bird);
    if (bird->y <= -50) {
      ReturnBird(bird);
      it = flyingBirds.erase(it);
    } else {
      ++it;
    }
  }

  // One shot at a time, fired once the row's leader is at most 15 short of the launcher: with the
  // launcher at 375, from 360 on.
  if (shot == nullptr && !row.empty() && shootingLauncher.GetX() <= row.front()->x + 15) Shoot();

  // The row grows from its last bird, at most one a frame, once that bird has reached x = 85;
  // after three of a colour the next colour starts.
  if (!row.empty() && row.back()->x - 50 >= 35) {
    AddRowBird(rowColour, row.back()->x - kBirdSpacing);
    if (++rowCount == 3) {
      rowColour = NextDemoColour(rowColour);
      rowCount = 0;
    }
  }

  if (shot != nullptr) {
    shot->y -= kShotSpeed * dt;
    Draw(shot);
    if (!row.empty() &&
        std::hypot(shot->x - row.front()->x, shot->y - row.front()->y) <= kHitDistance) {
      HitFront();
    }
  }
}

void K_HintGameWnd::Shoot() {
  K_ChainBird* bird = shootingLauncher.Shoot();
  if (bird == nullptr) return;  // still cooling down from the last shot
  shootMarkTime = kClickMarkTime;
  // The waiting colour is loaded and the one after it waits: with 7 waiting, 7 is loaded and 1
  // waits.
  const int colour = shootingLauncher.GetNextColour();
  shootingLauncher.LoadBird(colour);
  shootingLauncher.SetNextColour(NextDemoColour(colour));
  bird->x = shootingLauncher.GetX() + 2;
  bird->y = shootingLauncher.GetY() - 30;
  Look(bird, kAnimShot);
  shot = bird;
}

// Moves up to three birds from the head of the row, and the shot, into flyingBirds. None returns
// to the pool here; that happens once it has flown off the top. The row is erased only after the
// loop that still reads it.
void K_HintGameWnd::HitFront() {
  const size_t hit = std::min<size_t>(3, row.size());
  const auto flyOff = [this](K_ChainBird* bird, float speedX, float speedY) {
    bird->ScaleX() = speedX < 0 ? 0.5f : -0.5f;  // facing the way it flies
    bird->ScaleY() = 0.5f;
    Look(bird, kAnimFlying);
    flyingBirds.push_back({bird, speedX, speedY});
  };
  for (size_t i = 0; i < hit; ++i) {
    flyOff(row[i], static_cast<float>(RandomInt(-100, 100)),
           static_cast<float>(RandomInt(100, 200)));
  }
  row.erase(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(hit));
  flyOff(shot, static_cast<float>(RandomInt(-50, 50)), static_cast<float>(RandomInt(100, 200)));
  // Leaves flyingBirds as the bird's one holder and lets the next shot be fired.
  shot = nullptr;
}

void K_HintGameWnd::RunSwapScene(float dt) {
  if (swapTimer >= 2 * kSwapPeriod) {
    swapTimer = 0;
    swapLauncher.SwapColours();
    swapMarkTime = kClickMarkTime;
  }
  swapLauncher.SetX(kSwapLauncherX);
  swapLauncher.SetY(kSwapLauncherY);
  swapLauncher.Render();
  pointer.SetScale(0.7f, 0.7f);
  pointer.SetPosition(630, 290);
  pointer.Render();
  if (swapMarkTime > 0) {
    swapMarkTime -= dt;
    DrawClickMark(730, pointer.GetX() + 18, pointer.GetY() + 13);
  }
}

void K_HintGameWnd::RunCatchingScene(float dt, bool tick) {
  if (catchWait <= 0) {
    const float step = kCatchWalkSpeed * dt * static_cast<float>(catchDirection);
    catchingLauncher.SetX(catchingLauncher.GetX() + step);
  } else {
    catchWait -= dt;
  }
  // Tested again because the wait may have run out just above; walking then starts in the next
  // frame.
  if (catchWait <= 0) {
    catchingLauncher.RenderIdle(catchDirection);
  } else {
    catchingLauncher.Render();
  }
  const float launcherX = catchingLauncher.GetX();
  const float launcherY = catchingLauncher.GetY();

  for (RowGem& gem : gems) {
    if (gem.caught || std::fabs(gem.sprite->X() - launcherX) > kCatchReach) continue;
    gem.caught = true;
    gem.visibility = 10;
    gem.sprite->SetAlpha(0);
    // A pooled copy falls with the same animation and frame, while the row's own sprite turns
    // transparent and keeps its place.
    K_ObjectEx* falling = TakeSmallSprite();
    falling->SetTexture(TEX_DIAMONDS);
    falling->SetAnimation(*gem.sprite->GetAnimation());
    falling->SetFrame(gem.sprite->GetFrame());
    falling->SetPosition(gem.sprite->X(), gem.sprite->Y());
    fallingGems.push_back(falling);
  }

  for (auto it = fallingGems.begin(); it != fallingGems.end();) {
    K_ObjectEx* gem = *it;
    gem->Y() += kGemFallSpeed * dt;
    if (tick) gem->NextFrame();
    gem->Render();
    if (gem->Y() >= launcherY - 10) {
      // Gem animations and catch effects must be numbered in the same order: animation 31 gives
      // the effect 31 - 29 = 2 past the first.
      const int effect = FX_EGGE_CATCH_1 + (gem->GetAnimationId() - kAnimFirstGem);
      if (K_Emitter* e = particles.Spawn(effect, g_hge != nullptr ? g_hge->Timer_GetTime() : 0)) {
        // A scaled effect draws at its position times its scale.
        e->SetScale(kCatchEffectScale);
        // At a scale of 0.5, a gem at 300 would give 600, drawn at 600 * 0.5 = 300.
        e->x = gem->X() / kCatchEffectScale;
        e->y = gem->Y() / kCatchEffectScale;
      }
      ReturnSmallSprite(gem);
      it = fallingGems.erase(it);
    } else {
      ++it;
    }
  }

  // The direction is part of the test because the launcher stays past the limit during the wait:
  // at 119 it turns right, and the next frame, still at 119, must not turn it back. ResetGems then
  // lets the gems be caught again on the way back.
  if ((catchDirection < 0 && launcherX < kCatchLeftTurn) ||
      (catchDirection > 0 && launcherX > kCatchRightTurn)) {
    catchDirection = -catchDirection;
    catchWait = kCatchTurnWait;
    particles.Clear();
    ResetGems();
  }
}

void K_HintGameWnd::ResetGems() {
  for (RowGem& gem : gems) {
    gem.caught = false;
    gem.visibility = 0;
  }
}
