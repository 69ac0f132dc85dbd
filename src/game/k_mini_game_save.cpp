// The variant's saved game: every chain's birds head first (each names its chain), the gems
// in the air, the birds flying off, then the trailer with the launcher, the shot and the time
// left. A restore comes right after the level load and starts paused, without the start delay.
#include <cstddef>
#include <vector>

#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "engine/k_logger.h"
#include "engine/k_particle_list.h"
#include "game/k_chain_bird.h"
#include "game/k_launcher.h"
#include "game/k_mini_game.h"
#include "game/k_object_pools.h"
#include "game/k_save_record.h"

namespace {

constexpr int kAnimGemFirst = 29;  // gem kinds 1..5
constexpr int kAnimGemLast = 33;
constexpr float kGemFade = 0.35f;

}  // namespace

bool K_MiniGame::SaveGame() {
  K_SaveWriter file;
  for (const auto& c : chains) file.AddBirds(SAVE_CHAIN_BIRD, c);
  file.AddBirds(SAVE_FALLING_ITEM, fallingGems);
  file.AddBirds(SAVE_DYING_BIRD, flyingBirds);
  K_SaveRecord& trailer = file.StartTrailer(*launcher, shot);
  trailer.timer = timeLeft;
  return file.Write();
}

bool K_MiniGame::LoadGame(const char* path) {
  std::vector<K_SaveRecord> records;
  if (!ReadSaveFile(path, records)) return false;
  // A file without a usable trailer is no saved game of this level: the level starts fresh.
  auto trailerFits = [this](const K_SaveRecord& r) {
    return IsValidTrailer(r) && r.timer <= totalTime;
  };
  bool hasTrailer = false;
  for (const K_SaveRecord& r : records) hasTrailer = hasTrailer || trailerFits(r);
  if (!hasTrailer) {
    LogLine("Saved game refused: no usable trailer");
    return false;
  }

  SetPaused(true);
  startDelay = 0;
  int dropped = 0;
  for (const K_SaveRecord& r : records) {
    if (r.type == SAVE_CHAIN_BIRD || r.type == SAVE_DYING_BIRD || r.type == SAVE_FALLING_ITEM) {
      bool usable = IsValidBirdRecord(r);
      if (r.type == SAVE_CHAIN_BIRD)
        usable = usable && r.strikeMark >= 0 && std::size_t(r.strikeMark) < chains.size() &&
                 r.kind != BIRD_GEM && r.kind != BIRD_COIN;
      if (r.type == SAVE_FALLING_ITEM)
        usable = usable && r.kind == BIRD_GEM && r.animation >= kAnimGemFirst &&
                 r.animation <= kAnimGemLast;
      if (!usable) {
        ++dropped;
        continue;
      }
      K_ChainBird* bird = TakeBird();
      LoadBirdFromRecord(r, *bird);
      bird->ScreenX() = bird->x;
      bird->ScreenY() = bird->y;
      if (r.type == SAVE_CHAIN_BIRD) {
        chains[std::size_t(r.strikeMark)].push_back(bird);
      } else if (r.type == SAVE_DYING_BIRD) {
        flyingBirds.push_back(bird);
      } else {
        bird->SetSize(32, 16, 16);
        bird->scale = 0.9f;
        bird->ScaleX() = bird->ScaleY() = 0.9f;
        bird->StepAnimation();
        bird->effect = particles->Spawn(FX_DIAMOND1 + r.animation - kAnimGemFirst, EngineTime());
        if (K_Emitter* e = bird->effect) {
          e->x = bird->x;
          e->y = bird->y;
          e->SetFadeTime(kGemFade);
        }
        fallingGems.push_back(bird);
      }
    } else if (r.type == SAVE_TRAILER && trailerFits(r)) {
      RestoreLauncher(r, *launcher);
      if (r.frame >= 0) {
        ReleaseBird(shot);
        shot = ShotFromTrailer(r);
      }
      timeLeft = r.timer;
    } else {
      ++dropped;
    }
  }
  if (dropped > 0) LogLine("Saved game: records that could not be taken were dropped");
  return true;
}
