// Runs of one kind: the match test, and the resolution of a run once a landed shot has reached
// its place or two parts of the chain have touched. A colour run leaves the chain with its
// counters, combo, progress event, texts, sound, combo gem and bonuses; a run of eggs or
// chained birds breaks in place; a shorter run only draws its neighbours together.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "engine/k_music_fader.h"
#include "engine/k_particle_list.h"
#include "engine/k_resource_ids.h"
#include "engine/k_user_profile.h"
#include "engine/k_utils.h"
#include "game/k_bonus_icon.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_object_pools.h"

namespace {

constexpr int kWalking = 0;
constexpr int kBraking = 105;
constexpr float kRunReach = 50;     // birds of a run stand at most this far apart
constexpr float kAttractFrom = 43;  // a neighbour this far away walks back to a lone bird
constexpr float kBreakReach = 45;   // a special this close to a removed run breaks
constexpr int kAnimMatched = 11;
constexpr int kAnimShell = 28;
constexpr int kAnimChainPiece = 39;
constexpr int kBonusKinds = 7;

bool IsSpecial(int kind) { return kind >= BIRD_EGG && kind <= BIRD_EGG_GEMS; }

}  // namespace

bool K_Game::MakesMatch(int index, int kind) {
  if (index < 0 || index >= static_cast<int>(chain.size())) return false;
  const bool ownKind = kind == -1;
  if (ownKind) kind = chain[static_cast<size_t>(index)]->GetKind();
  int n = 0;
  for (int j = index; j >= 0 && chain[static_cast<size_t>(j)]->GetKind() == kind; --j) ++n;
  for (size_t j = static_cast<size_t>(index) + 1; j < chain.size() && chain[j]->GetKind() == kind;
       ++j) {
    ++n;
  }
  return ownKind ? n >= 3 : n >= 2;
}

void K_Game::ResolveMatch(int a) {
  if (a >= 0 && a < static_cast<int>(chain.size())) {
    const int kind = chain[static_cast<size_t>(a)]->GetKind();
    int first = a;
    int last = a;
    while (static_cast<size_t>(last) + 1 < chain.size()) {
      K_ChainBird* next = chain[static_cast<size_t>(last) + 1];
      if (next->GetKind() != kind || PathDistance(next, chain[static_cast<size_t>(last)]) > kRunReach) {
        break;
      }
      ++last;
    }
    while (first > 0) {
      K_ChainBird* before = chain[static_cast<size_t>(first) - 1];
      if (before->GetKind() != kind || PathDistance(before, chain[static_cast<size_t>(first)]) > kRunReach) {
        break;
      }
      --first;
    }
    if (last - first + 1 < 3) {
      AttractNeighbours(a, kind);
    } else {
      const float firstPosition =
          static_cast<float>(static_cast<int>(chain[static_cast<size_t>(first)]->pathPosition));
      bool giveBonus = false;
      if (IsSpecial(kind)) {
        for (int k = first; k <= last; ++k) BreakSpecial(chain[static_cast<size_t>(k)]);
      } else {
        giveBonus = RemoveColourRun(first, last);
      }
      if (giveBonus) GiveBonus();
      CheckLevelEnd(firstPosition, true);
    }
  }
  FixLauncherColours();
}

void K_Game::AttractNeighbours(int a, int kind) {
  if (a <= 0 || a + 1 >= static_cast<int>(chain.size())) return;
  K_ChainBird* bird = chain[static_cast<size_t>(a)];
  K_ChainBird* ahead = chain[static_cast<size_t>(a) - 1];
  K_ChainBird* behind = chain[static_cast<size_t>(a) + 1];
  K_Point q;
  if (ahead->GetKind() == kind) {
    PlaceOnPath(bird, q);
    PlaceOnPath(ahead, q);
    if (PathDistance(bird, ahead) >= kAttractFrom) PushBird(a - 1, kWalking, -1, 0, ahead->speed);
  } else if (behind->GetKind() == kind) {
    PlaceOnPath(bird, q);
    PlaceOnPath(behind, q);
    if (PathDistance(bird, behind) >= kAttractFrom) PushBird(a, kWalking, -1, 0, behind->speed);
  }
}

void K_Game::BreakSpecial(K_ChainBird* bird) {
  const int kind = bird->GetKind();
  if (kind == BIRD_CHAINED) {
    // The chains fall off: a plain egg is left.
    PlaySound(SND_CHAINS_BREAKS);
    if (bird->visible) AddFreedPiece(bird, 1, kAnimChainPiece);
    bird->SetSpecial(0);
    return;
  }
  if (kind != BIRD_EGG && kind != BIRD_EGG_COINS && kind != BIRD_EGG_GEMS) return;
  if (bird->visible) AddFreedPiece(bird, 0, kAnimShell);
  if (kind == BIRD_EGG) PlaySound(SND_EGG_DESTROY);
  TurnIntoColourBird(bird);
  BurstTreasure(kind, 10, bird->x, bird->y);
}

void K_Game::TurnIntoColourBird(K_ChainBird* bird) {
  bird->ClearSpecial();
  if (bird->effect != nullptr) {
    particles->StopEmitter(bird->effect);
    bird->effect = nullptr;
  }
  const int colour = RandomLevelColour();
  if (colour > 0) bird->SetColour(colour);
}

void K_Game::AddFreedPiece(K_ChainBird* bird, int look, int animation) {
  K_ChainBird* piece = TakeBird();
  piece->SetSpecial(look);
  SetBirdAnimation(piece, animation, 1, 1);
  piece->x = bird->x;
  piece->y = bird->y;
  piece->scale = bird->scale;
  piece->ScaleX() = bird->ScaleX();
  freedBirds.push_back(piece);
}

bool K_Game::RemoveColourRun(int first, int last) {
  const int size = last - first + 1;
  bool giveBonus = false;
  bool bonusFlags[kBonusKinds] = {};
  int runColour = -1;
  K_Point matchPoint(0, 0);
  const float t = EngineTime();
  // A run that ends the level hands out nothing: judged by what is left after the whole run,
  // so the run's first birds do not release bonuses its last bird makes pointless.
  const bool leavesSomething = birdsToCome - size > 0 || size < static_cast<int>(chain.size());

  for (int k = first; k <= last; ++k) {
    K_ChainBird* bird = chain[static_cast<size_t>(k)];
    const int kind = bird->GetKind();
    SpawnScoreBurst(bird->x, bird->y + 15, kind);
    if (bird->effect != nullptr) particles->StopEmitter(bird->effect);
    bird->effect = particles->Spawn(FX_STAR, t);  // travels with the bird
    SetBirdAnimation(bird, kAnimMatched, 1, 1);
    dyingList.push_back(bird);
    --birdsToCome;
    ++birdsDestroyed;
    if (bonusEveryN != 0 && birdsDestroyed % bonusEveryN == 0) giveBonus = true;
    const int b = bird->GetBonus();
    if (b >= 0 && b < kBonusKinds && leavesSomething) {
      bonusFlags[b] = true;
      K_BonusIcon* icon = TakeBonusIcon();
      icon->SetBonusKind(b);
      icon->iconScaleX = icon->iconScaleY = 0.2f;
      icon->a = bird->x;
      icon->b = bird->y;
      icon->mirror = bird->ScaleX() > 0 ? -1.0f : 1.0f;
      icon->SetColor(kind == 8 ? 0xFFFFFFFFu : GetBirdColour(kind - 1));
      bonusSymbols.push_back(icon);
      matchPoint = K_Point(bird->x, bird->y);
      runColour = kind;
    }
  }

  ++combo;
  // Each combo match counts here and once more in the progress handler.
  if (combo > 1 && g_profile != nullptr) g_profile->levelCombos = AddCount(g_profile->levelCombos, 1);
  const int firstKind = chain[static_cast<size_t>(first)]->GetKind();
  RaiseProgress(GoalProgress(), size, combo, firstKind - 1);

  const K_ChainBird* middle = chain[static_cast<size_t>(first + size / 2)];
  if (leavesSomething) {
    ShowText(0, 1, 10 * size, middle->x, middle->y);
    if (combo > 1) ShowText(3, 3, combo, 400, 300);
    if (combo >= 5 || size >= 9) ShowText(4, 1, 0, 400, 300);
    if (combo > 1) DropComboGem(middle->x, middle->y);
  }

  // Eggs and chained birds right next to the run break.
  if (first > 0) {
    K_ChainBird* ahead = chain[static_cast<size_t>(first) - 1];
    const K_ChainBird* runFirst = chain[static_cast<size_t>(first)];
    if (IsSpecial(ahead->GetKind()) &&
        PointDistance(ahead->x, ahead->y, runFirst->x, runFirst->y) <= kBreakReach) {
      BreakSpecial(ahead);
    }
  }
  if (static_cast<size_t>(last) + 1 < chain.size()) {
    K_ChainBird* behind = chain[static_cast<size_t>(last) + 1];
    const K_ChainBird* runLast = chain[static_cast<size_t>(last)];
    if (IsSpecial(behind->GetKind()) &&
        PointDistance(behind->x, behind->y, runLast->x, runLast->y) <= kBreakReach) {
      BreakSpecial(behind);
    }
  }

  // The parts on both sides brake away from the gap, starting at the run's own end birds.
  const bool hasAhead = first > 0;
  const bool hasBehind = static_cast<size_t>(last) + 1 < chain.size();
  if (hasAhead && hasBehind) {
    K_ChainBird* runLast = chain[static_cast<size_t>(last)];
    K_ChainBird* runFirst = chain[static_cast<size_t>(first)];
    PullBird(last, kBraking, -1, 0, runLast->speed);
    PushBird(first, kBraking, runFirst->direction, 0, runFirst->speed);
  } else if (!hasBehind) {
    K_ChainBird* tail = chain.back();
    PushBird(last, kBraking, tail->direction, 0, tail->speed);
  }

  if (combo == 1) {
    PlaySound(SND_MATCH);
  } else if (combo <= 5) {
    PlaySound(29 + combo);  // SND_COMBO01..SND_COMBO04
  } else if (g_musicFader != nullptr) {
    g_musicFader->PlaySoundDelayed(SND_COMBO04, 0.25f);
  }

  // The run leaves the chain (its birds are in the dying list already).
  for (int k = first; k <= last; ++k) ForgetUnresolved(chain[static_cast<size_t>(k)]);
  chain.erase(chain.begin() + first, chain.begin() + last + 1);

  // The bonuses the run carried, each kind once, in their fixed order: a pause wins over a
  // reverse, and a colour bonus takes the birds a strike would have struck.
  const float x = matchPoint.x;
  const float y = matchPoint.y;
  if (bonusFlags[BONUS_AIM]) ApplyBonus(BONUS_AIM, -1, 0, 0, nullptr);
  if (bonusFlags[BONUS_PAUSE]) {
    ApplyBonus(BONUS_PAUSE, -1, 0, 0, nullptr);
  } else if (bonusFlags[BONUS_REVERSE]) {
    ApplyBonus(BONUS_REVERSE, -1, 0, 0, nullptr);
  }
  if (bonusFlags[BONUS_COLOUR]) ApplyBonus(BONUS_COLOUR, runColour, x, y, nullptr);
  if (bonusFlags[BONUS_BOMB]) ApplyBonus(BONUS_BOMB, -1, x, y, nullptr);
  if (bonusFlags[BONUS_CANNONBALL]) ApplyBonus(BONUS_CANNONBALL, -1, x, y, nullptr);
  if (bonusFlags[BONUS_STRIKE] && !bonusFlags[BONUS_COLOUR]) {
    ApplyBonus(BONUS_STRIKE, runColour, static_cast<float>(first), static_cast<float>(last),
               nullptr);
  }
  return giveBonus;
}

void K_Game::DropComboGem(float x, float y) {
  K_ChainBird* gem = AddFallingItem(BIRD_GEM, x, y);
  if (gem == nullptr) return;
  // Falling items keep their motion in the movement fields: direction factor in timer,
  // vertical speed in speed, horizontal speed in flightSpeed.
  gem->timer = static_cast<float>(RandomInt(0, 1) * 2 - 1);
  gem->speed = -200;
  gem->flightSpeed = RandomInt(20, 100);
  ShowLesson(2);  // the first combo gem opens the gem lesson
}
