// Entry points of the main mode whose rules are not written yet. The frame, the input and the
// level load already call them in their places; each body below is empty (or answers "no")
// until its rules arrive, and says which rules those are.
#include "game/k_game.h"

// Tutorial lessons and the spotlight: no lesson is open yet, so none blocks or steers.
bool K_Game::LessonBlocksClick() { return false; }
bool K_Game::LessonSteersLauncher() { return false; }
void K_Game::SteerByLessons() {}
void K_Game::EnableEggLesson(bool /*enabled*/) {}
void K_Game::UpdateSpotlight(float /*rawDt*/) {}
void K_Game::CloseSpotlight() {}
void K_Game::HideSpotlight() {}

// The big bird beside the cage.
void K_Game::UpdateBigBird(float /*rawDt*/) {}
void K_Game::ResetBigBird() {}

// The photo card of the winning shot.
void K_Game::PhotoCardSkipHold() {}
void K_Game::PhotoCardStart(int /*kind*/) {}
void K_Game::RenderPhotoCard(float /*rawDt*/) {}
void K_Game::PhotoCardReset() {}

// The saved game.
void K_Game::SaveGame() {}
bool K_Game::LoadGame(const char* /*path*/) { return false; }
