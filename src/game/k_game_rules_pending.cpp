// Entry points of the main mode whose rules are not written yet. The frame, the input and the
// level load already call them in their places; each body below is empty (or answers "no")
// until its rules arrive, and says which rules those are.
#include "game/k_game.h"

// Tutorial lessons and the spotlight: no lesson is open yet, so none blocks or steers.
bool K_Game::LessonBlocksClick() { return false; }
bool K_Game::LessonSteersLauncher() { return false; }
void K_Game::SteerByLessons() {}
void K_Game::EnableEggLesson(bool /*enabled*/) {}
bool K_Game::IsEggLessonEnabled() const { return false; }
void K_Game::ShowLesson(int /*lesson*/) {}
void K_Game::UpdateSpotlight(float /*rawDt*/) {}
void K_Game::CloseSpotlight() {}
void K_Game::HideSpotlight() {}
