// The photo card of the winning shot: started once the snapshot has been drawn, run in the
// frame after the play field, hurried by a mouse press and gone with the level.
#include "engine/k_photo_card.h"
#include "game/k_game.h"

void K_Game::PhotoCardSkipHold() { photoCard->SkipHold(); }
void K_Game::PhotoCardStart(int kind) { photoCard->Start(kind); }
void K_Game::RenderPhotoCard(float rawDt) { photoCard->Render(rawDt); }
void K_Game::PhotoCardReset() { photoCard->Reset(); }
