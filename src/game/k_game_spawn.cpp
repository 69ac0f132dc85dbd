// New birds at the path start: pending birds first, then colours in runs from the spawn bag,
// runs of eggs and chained birds on their schedules; the gem bag; and the level-end test.
#include <cstddef>

#include "engine/k_effect_ids.h"
#include "engine/k_music_fader.h"
#include "engine/k_path_points.h"
#include "engine/k_resource_ids.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_object_pools.h"
#include "game/k_game_event.h"

namespace {

constexpr int kSpecialChained = 1;
constexpr int kSpecialEgg = 0;
constexpr int kStateWalking = 0;
constexpr int kStateEntryRun = 110;
constexpr float kSpacing = 40;
constexpr float kQuietAfterReverse = 3;  // s: a chain that ran back re-enters without a rush
constexpr int kGameMusic = 1;

}  // namespace

bool K_Game::CanSpawn() {
  if (startCountdown > 0 || pathSegments.empty() || pathPoints->GetCount() < 2 || notInPlay) {
    return false;
  }
  if (birdsToCome <= 0 && pendingList.empty()) return false;
  if (chain.empty()) return true;
  const K_ChainBird* tail = chain.back();
  if (tail->direction < 0) return false;
  return tail->pathPosition >= kSpacing;  // birds enter 40 px apart
}

void K_Game::SpawnBird() {
  if (!CanSpawn()) return;

  K_ChainBird* bird = nullptr;
  const bool fromPending = !pendingList.empty();
  if (fromPending) {
    bird = pendingList.front();  // keeps its kind, bonus and look
    pendingList.pop_front();
  } else {
    int kind = 0;
    if (sameColourRunLeft > 0) {
      kind = chain.empty() ? DrawColour() : chain.back()->GetKind();
    } else {
      kind = DrawColour();
      if (sameColourRunLeft < -3) sameColourRunLeft = RandomInt(2, 4);
    }
    --sameColourRunLeft;
    if (kind <= 0) return;  // a level without colours has nothing to send
    bird = TakeBird();
    if (kind == BIRD_CHAINED) {
      bird->SetSpecial(kSpecialChained);
    } else if (kind >= BIRD_EGG) {
      bird->SetSpecial(kSpecialEgg);
    } else {
      bird->SetColour(kind);
    }
  }

  if (const K_AnimationDesc* walk = LookupAnimation(1)) bird->SetAnimation(*walk);
  bird->pathPosition = 0;
  bird->flightSpeed = 0;
  bird->direction = 1;
  bird->landing = false;
  bird->ScaleX() = 0.5f;
  bird->ScaleY() = 0.5f;
  bird->scale = 0.5f;

  if (chain.empty()) {
    if (EngineTime() - lastReverseTime <= kQuietAfterReverse) {
      bird->state = kStateWalking;
      bird->speed = chainSpeed;
    } else {
      PlaySound(SND_BIRDS_WALK);
      bird->state = kStateEntryRun;
      bird->speed = 5 * chainSpeed;
    }
  } else {
    K_ChainBird* tail = chain.back();
    const float d = tail->pathPosition;
    if (d <= 2 * kSpacing) {
      bird->pathPosition = d - kSpacing;
      bird->state = tail->state;
      bird->direction = tail->direction;
      bird->speed = tail->speed;
      bird->timer2 = tail->timer2;
    } else {
      bird->state = kStateWalking;
      bird->speed = chainSpeed;
      // A tail of the new bird's kind walks back to meet it.
      if (tail->GetKind() == bird->GetKind() && tail->direction >= 0) {
        tail->state = kStateWalking;
        tail->direction = -1;
        PushBird(static_cast<int>(chain.size()) - 1, kStateWalking, -1, 0, tail->speed);
      }
    }
  }

  K_Point q;
  PlaceOnPath(bird, q);
  bird->x = q.x;
  bird->y = q.y;
  bird->ScreenX() = q.x * zoom + cameraX;
  bird->ScreenY() = q.y * zoom + cameraY;
  bird->timer = 0;
  bird->strikeMark = -1;

  if (!fromPending) {
    ++birdsSpawned;
    if (chainedEveryN > 0 && birdsSpawned % chainedEveryN == 0 && chainedRunLength > 0) {
      sameColourRunLeft = RandomInt(1, chainedRunLength);
      bird->SetSpecial(kSpecialChained);
      --sameColourRunLeft;
    } else if (eggEveryN > 0 && birdsSpawned % eggEveryN == 0 && eggRunLength > 0) {
      sameColourRunLeft = RandomInt(1, eggRunLength);
      bird->SetSpecial(kSpecialEgg);
      --sameColourRunLeft;
    }
  }
  ApplyLessonBirds(bird);
  chain.push_back(bird);
}

int K_Game::DrawGemKind() {
  if (gemBag.empty()) gemBag = {1, 2, 3, 4, 5};
  const int i = RandomInt(0, static_cast<int>(gemBag.size()) - 1);
  const int kind = gemBag[static_cast<size_t>(i)];
  gemBag.erase(gemBag.begin() + i);
  return kind;
}

float K_Game::GoalProgress() const {
  if (goal <= 0) return 1;  // a level without a goal counts as done
  return static_cast<float>(goal - birdsToCome) / static_cast<float>(goal);
}

void K_Game::CheckLevelEnd(float pathPosition, bool stillAlive) {
  if (!stillAlive) {
    notInPlay = true;
    RaiseEvent(MSG_LEVEL_LOST);
    return;
  }
  if (birdsToCome > 0 || !chain.empty() || !pendingList.empty() || notInPlay) return;
  notInPlay = true;
  if (g_musicFader != nullptr) g_musicFader->FadeOut(kGameMusic);
  RaiseEvent(MSG_LEVEL_CLEARED);
  // The outro sweep starts where the last bird of the goal was destroyed.
  StartSweep(FX_END, pathPosition);
}
