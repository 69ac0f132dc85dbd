// The colour bags of the main mode and the launcher's colours: every level colour comes once
// before any comes again.
#include <cstddef>
#include <vector>

#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_launcher.h"

namespace {

constexpr int kFirstSpecialKind = 10001;

// Takes a random element out of the bag and refills a bag that has become empty. The index
// the element had is returned in `index`; 0 for an empty level.
int DrawFromBag(std::vector<int>& bag, const std::vector<int>& colours, std::size_t& index) {
  index = 0;
  if (bag.empty()) bag = colours;
  if (bag.empty()) return 0;
  index = static_cast<std::size_t>(K_Game::RandomInt(0, static_cast<int>(bag.size()) - 1));
  const int colour = bag[index];
  bag.erase(bag.begin() + static_cast<long>(index));
  if (bag.empty()) bag = colours;
  return colour;
}

}  // namespace

int K_Game::RandomLevelColour() {
  if (levelColours.empty()) return 0;
  return levelColours[static_cast<std::size_t>(RandomInt(0, static_cast<int>(levelColours.size()) - 1))];
}

int K_Game::DrawColour() {
  std::size_t index = 0;
  return DrawFromBag(spawnColourBag, levelColours, index);
}

int K_Game::DrawLauncherColour() {
  std::size_t index = 0;
  const int colour = DrawFromBag(launcherColourBag, levelColours, index);
  if (colour != launcher->GetNextColour() || launcherColourBag.empty()) return colour;
  // Not the same colour twice in a row: the element after the drawn one, which stays.
  if (index >= launcherColourBag.size()) index = 0;
  return launcherColourBag[index];
}

void K_Game::NextLauncherColour() {
  int c = DrawLauncherColour();  // the bag advances even when c is replaced
  if (!chain.empty() && birdsToCome <= 0) {
    c = chain[static_cast<std::size_t>(RandomInt(0, static_cast<int>(chain.size()) - 1))]->GetKind();
  }
  if (c >= kFirstSpecialKind) c = RandomLevelColour();
  launcher->LoadBird(launcher->GetNextColour());
  if (c > 0) launcher->SetNextColour(c);  // a level without colours has none to offer
  FixLauncherColours();
}

void K_Game::FixLauncherColours() {
  if (birdsToCome > 0 || chain.empty()) return;
  const int loaded = launcher->GetLoadedColour();
  const int next = launcher->GetNextColour();
  int a = loaded;
  int b = next;
  bool loadedSeen = false;
  bool nextSeen = false;
  int scanned = 0;
  for (K_ChainBird* bird : chain) {
    const int kind = bird->GetKind();
    if (kind >= 9) continue;  // specials and the bomb bird
    ++scanned;
    if (scanned == 1) {
      a = b = kind;
    } else if (scanned % 2 == 1) {
      b = kind;
    } else {
      a = kind;
    }
    loadedSeen = loadedSeen || kind == loaded;
    nextSeen = nextSeen || kind == next;
    if (loadedSeen && nextSeen) break;
  }
  // A chain of specials only leaves nothing to copy (an empty launcher would read -1).
  if (!loadedSeen && a > 0) launcher->LoadBird(a);
  if (!nextSeen && b > 0) launcher->SetNextColour(b);
}
