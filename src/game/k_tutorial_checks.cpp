/*
 * Answers for each of three lessons whether it is done, whether it applies now and which x to
 * point at. Lessons 1 and 2 only read the chain, while lesson 3 changes the items and birds it
 * watches. The done flags live in the global profile, so every instance shares them.
 */
#include "game/k_tutorial_checks.h"

#include <algorithm>

#include "engine/k_user_profile.h"
#include "game/k_chain_bird.h"

namespace {

constexpr int kStanding = 104;
constexpr int kEntryRun = 110;
constexpr float kLessonFallSpeed = 70;  // px/s, slow enough to follow
constexpr float kFastFall = 100;

bool IsLessonDone(int lesson) {
  return g_profile == nullptr || g_profile->lessonDone[lesson - 1] != 0;
}

void SetLessonDone(int lesson) {
  if (g_profile != nullptr) g_profile->lessonDone[lesson - 1] = 1;
}

// An empty chain gives false here but true in HeadNotStanding, so without birds lesson 1 is
// inactive yet still blocks clicks.
bool HeadLeftEntryRun(const K_BirdList& chain) {
  return !chain.empty() && chain.front()->state != kEntryRun;
}

bool HeadNotStanding(const K_BirdList& chain) {
  return chain.empty() || chain.front()->state != kStanding;
}

// One size check covers both indexes in use, 0 and 1, so a lone bird yields -1 even for index 0.
float XOfBird(const K_BirdList& chain, size_t index) {
  return chain.size() < 2 ? -1 : chain[index]->x;
}

}  // namespace

bool K_TutorialCheck1::IsDone() { return IsLessonDone(1); }
void K_TutorialCheck1::SetDone() { SetLessonDone(1); }
bool K_TutorialCheck1::IsActive() const { return HeadLeftEntryRun(*chain); }
bool K_TutorialCheck1::BlocksClick() const { return HeadNotStanding(*chain); }
float K_TutorialCheck1::FocusX() const { return XOfBird(*chain, 0); }

bool K_TutorialCheck2::IsDone() { return IsLessonDone(2); }
void K_TutorialCheck2::SetDone() { SetLessonDone(2); }
bool K_TutorialCheck2::IsActive() const { return enabled && HeadLeftEntryRun(*chain); }
bool K_TutorialCheck2::BlocksClick() const { return enabled && HeadNotStanding(*chain); }
float K_TutorialCheck2::FocusX() const { return XOfBird(*chain, 1); }

bool K_TutorialCheck3::IsDone() { return IsLessonDone(3); }
void K_TutorialCheck3::SetDone() { SetLessonDone(3); }
bool K_TutorialCheck3::IsActive() const { return !fallingItems->empty(); }

float K_TutorialCheck3::Steer() {
  if (fallingItems->empty()) return -1;
  // Falling items keep their vertical speed in speed and their direction factor in timer.
  for (K_ChainBird* item : *fallingItems) {
    // An item at 120 drops to 70, one at 90 keeps its speed, and a repeated call slows nothing
    // further.
    if (item->speed > kFastFall) item->speed = kLessonFallSpeed;
    item->x = std::clamp(item->x, 0.0f, 800.0f);
  }
  fallingItems->front()->timer = 0;
  for (K_ChainBird* bird : *chain) {
    // Birds already standing keep their direction and speed.
    if (bird->state == kStanding) continue;
    bird->state = kStanding;
    bird->direction = 0;
    bird->speed = 0;
  }
  return fallingItems->front()->x;
}
