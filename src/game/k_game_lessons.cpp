// The tutorial lessons in the main mode: what they block and steer, the birds they ask for,
// their holds on the chain, and their spotlight.
#include "engine/k_user_profile.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_game_globals.h"
#include "game/k_launcher.h"

namespace {

constexpr int kBraking = 105;
constexpr int kEntryRun = 110;
constexpr int kPlainEgg = 0;
constexpr int kLessons = 3;

bool IsPlainColour(int kind) { return kind >= 1 && kind <= 8; }

}  // namespace

bool K_Game::LessonBlocksClick() {
  return (!lesson1.IsDone() && lesson1.BlocksClick()) ||
         (!lesson2.IsDone() && lesson2.BlocksClick()) ||
         (!lesson3.IsDone() && lesson3.IsActive());
}

bool K_Game::LessonSteersLauncher() {
  return (!lesson1.IsDone() && lesson1.IsActive()) ||
         (!lesson2.IsDone() && lesson2.IsActive()) ||
         (!lesson3.IsDone() && lesson3.IsActive());
}

void K_Game::SteerByLessons() {
  const auto steer = [this](float focusX) {
    if (focusX != -1) launcher->MoveTo(focusX, kLauncherY);
    g_tutorialFocus = K_Point(launcher->GetX(), focusX);
  };
  if (!lesson1.IsDone() && lesson1.IsActive()) steer(lesson1.FocusX());
  if (!lesson2.IsDone() && lesson2.IsActive()) steer(lesson2.FocusX());
  if (!lesson3.IsDone() && lesson3.IsActive()) steer(lesson3.Steer());
}

bool K_Game::LessonHoldsChain() const {
  return !lesson1.IsDone() || (lesson2.IsEnabled() && !lesson2.IsDone()) ||
         (lesson3.IsActive() && !lesson3.IsDone());
}

void K_Game::ApplyLessonBirds(K_ChainBird* bird) {
  const bool chainLesson = !lesson1.IsDone();
  const bool eggLesson = lesson2.IsEnabled() && !lesson2.IsDone();
  if (!chainLesson && !eggLesson) return;
  if (chain.size() < 2) {
    // Two birds of the launcher's own colour to shoot at; a launcher without a plain bird
    // loaded leaves the bird as it was drawn.
    const int colour = launcher->GetLoadedColour();
    if (!IsPlainColour(colour)) return;
    bird->SetColour(colour);
    launcher->SetNextColour(colour);
    sameColourRunLeft = -1;
  } else if (chain.size() == 2 && eggLesson) {
    sameColourRunLeft = -1;
    bird->SetSpecial(kPlainEgg);
  }
}

bool K_Game::StopEntryRunForLessons() {
  const bool chainLesson = !lesson1.IsDone();
  const bool eggLesson = lesson2.IsEnabled() && !lesson2.IsDone();
  if (!chainLesson && !eggLesson) return false;
  for (K_ChainBird* b : chain) {
    if (b->state == kEntryRun) b->state = kBraking;
  }
  // The egg lesson comes second, so its text wins when both wait.
  if (chainLesson) {
    HideSpotlight();
    ShowLesson(0);
  }
  if (eggLesson) {
    HideSpotlight();
    ShowLesson(1);
  }
  return true;
}

void K_Game::MarkShotLessons() {
  if (!lesson1.IsDone()) lesson1.SetDone();
  if (lesson2.IsEnabled() && !lesson2.IsDone()) lesson2.SetDone();
}

void K_Game::EnableEggLesson(bool enabled) { lesson2.SetEnabled(enabled); }
bool K_Game::IsEggLessonEnabled() const { return lesson2.IsEnabled(); }

void K_Game::ShowLesson(int lesson) {
  if (lesson < 0 || lesson >= kLessons) return;
  const bool done[kLessons] = {lesson1.IsDone(), lesson2.IsDone(), lesson3.IsDone()};
  if (done[lesson]) return;
  spotlight.Show(lesson);
}

void K_Game::UpdateSpotlight(float rawDt) { spotlight.Update(rawDt); }
void K_Game::CloseSpotlight() { spotlight.Close(); }
void K_Game::HideSpotlight() { spotlight.Hide(); }
