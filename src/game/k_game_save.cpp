// The main mode's saved game: the chain, falling coins and gems, the pending and dying birds,
// then the trailer with the launcher, the shot and the birds still to come. A restore runs
// right after the same level's file has been loaded, and leaves the game paused.
#include <vector>

#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "engine/k_logger.h"
#include "engine/k_particle_list.h"
#include "engine/k_user_profile.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_launcher.h"
#include "game/k_object_pools.h"
#include "game/k_save_record.h"

namespace {

// Writes the running level out as typed records and rebuilds it from them. SaveGame adds the bird
// lists first and closes with one trailer for the single values. LoadGame reads the records back
// in file order, takes a bird from the pool for each usable bird record and puts it in the list
// its type names. Game state stays untouched until a usable trailer has been found; after that a
// bad record costs only itself. ReopenLessons runs last, since it looks at the restored chain and
// items.
constexpr int kStanding = 104;
constexpr int kAnimGemFirst = 29;  // gem kinds 1..5
constexpr int kAnimGemLast = 33;
constexpr float kEffectFade = 1.5f;

}  // namespace

bool K_Game::SaveGame() {
  K_SaveWriter file;
  file.AddBirds(SAVE_CHAIN_BIRD, chain);
  file.AddBirds(SAVE_FALLING_ITEM, fallingItems);
  file.AddBirds(SAVE_PENDING_BIRD, pendingList);
  file.AddBirds(SAVE_DYING_BIRD, dyingList);
  K_SaveRecord& trailer = file.StartTrailer(*launcher, shot);
  // The trailer borrows bird fields: flightSpeed carries birdsToCome and state carries notInPlay
  // as 1 or 0. LoadGame unpacks the same fields, so change both together.
  trailer.flightSpeed = birdsToCome;
  trailer.strikeMark = 0;
  trailer.state = notInPlay ? 1 : 0;
  return file.Write();
}

// Restored birds are appended, so the lists must be empty beforehand or old and new birds would
// mix.
bool K_Game::LoadGame(const char* path) {
  std::vector<K_SaveRecord> records;
  if (!ReadSaveFile(path, records)) return false;
  // A file without a usable trailer is no saved game of this level: the level starts fresh.
  bool hasTrailer = false;
  // Scans everything before the first change, so a refusal leaves the level as loaded. With a goal
  // of 60, a trailer claiming 61 birds to come is refused.
  for (const K_SaveRecord& r : records)
    hasTrailer = hasTrailer || (IsValidTrailer(r) && r.flightSpeed <= goal);
  if (!hasTrailer) {
    LogLine("Saved game refused: no usable trailer");
    return false;
  }

  startCountdown = -10;
  notInPlay = false;
  zoom = 1;
  ZoomOut(0.1f);  // ends the zoom-in and puts the camera at (0, 0)
  const float t = EngineTime();
  int dropped = 0;
  for (const K_SaveRecord& r : records) {
    if (r.type >= SAVE_CHAIN_BIRD && r.type <= SAVE_PENDING_BIRD) {
      const bool gemLook = r.animation >= kAnimGemFirst && r.animation <= kAnimGemLast;
      // The gem's effect is computed from its animation below, so a gem outside 29..33 would pick
      // an unrelated effect.
      const bool gemWithoutLook = r.type == SAVE_FALLING_ITEM && r.kind == BIRD_GEM && !gemLook;
      if (!IsValidBirdRecord(r) || gemWithoutLook) {
        ++dropped;
        continue;
      }
      K_ChainBird* bird = TakeBird();
      LoadBirdFromRecord(r, *bird);
      switch (r.type) {
        case SAVE_CHAIN_BIRD:
          chain.push_back(bird);
          break;
        case SAVE_DYING_BIRD:
          // With zoom 1 and the camera at (0, 0), screen and field positions are the same.
          bird->ScreenX() = bird->x;
          bird->ScreenY() = bird->y;
          dyingList.push_back(bird);
          bird->effect = particles->Spawn(FX_STAR, t);
          if (K_Emitter* e = bird->effect) {
            e->x = bird->x;
            e->y = bird->y;
          }
          break;
        case SAVE_FALLING_ITEM: {
          bird->ScreenX() = bird->x;
          bird->ScreenY() = bird->y;
          fallingItems.push_back(bird);
          const bool gem = r.kind == BIRD_GEM;
          bird->SetSize(gem ? 32 : 50, gem ? 16 : 25, gem ? 16 : 25);
          bird->scale = gem ? 0.9f : 0.5f;
          bird->ScaleX() = bird->ScaleY() = bird->scale;
          if (gem) bird->StepAnimation();
          // Animation 31 gives FX_DIAMOND1 + 2.
          const int effect = gem ? FX_DIAMOND1 + r.animation - kAnimGemFirst : FX_STAR;
          bird->effect = particles->Spawn(effect, t);
          if (K_Emitter* e = bird->effect) {
            e->x = bird->x;
            e->y = bird->y;
            e->SetFadeTime(kEffectFade);
          }
          break;
        }
        default:
          pendingList.push_back(bird);
          break;
      }
    } else if (r.type == SAVE_TRAILER) {
      if (!IsValidTrailer(r) || r.flightSpeed > goal) {
        ++dropped;
        continue;
      }
      birdsToCome = r.flightSpeed;
      RestoreLauncher(r, *launcher);
      // A negative frame means no shot was saved, and the current one stays.
      if (r.frame >= 0) {
        ReleaseBird(shot);
        shot = ShotFromTrailer(r);
      }
      RaiseProgress(GoalProgress(), 0, 1, 0);
      notInPlay = r.state == 1;
    } else {
      ++dropped;
    }
  }
  if (dropped > 0) LogLine("Saved game: records that could not be taken were dropped");
  SetPaused(true);
  ReopenLessons();
  return true;
}

void K_Game::ReopenLessons() {
  const K_UserProfile* profile = g_profile;
  if (profile == nullptr) return;
  // The first two lessons return only if the front bird was saved standing; the gem lesson needs
  // just an item in the air.
  if (!chain.empty() && chain.front()->state == kStanding) {
    if (!profile->lessonDone[0]) {
      HideSpotlight();
      ShowLesson(0);
    }
    if (!profile->lessonDone[1] && IsEggLessonEnabled()) {
      HideSpotlight();
      ShowLesson(1);
    }
  }
  if (!fallingItems.empty() && !profile->lessonDone[2]) ShowLesson(2);
}
