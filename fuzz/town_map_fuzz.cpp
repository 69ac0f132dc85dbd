// The town map on any bytes: every object it keeps has a known id and group and a finite
// place, belongs to exactly one group, and the tree under the roots is a tree.
#include <cmath>
#include <set>

#include "engine/k_user_profile.h"
#include "fuzz_support.h"
#include "town/k_town.h"

namespace {

// Counts the objects under `o` (itself included); a cycle would run past every object made.
size_t CountTree(const K_TownObject* o, std::set<const K_TownObject*>& seen) {
  FUZZ_PROMISE(seen.insert(o).second);
  size_t n = 1;
  for (const K_TownObject* child : o->Children()) n += CountTree(child, seen);
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  static K_Town* town = new K_Town();  // one for the run, as in the game; each map replaces the last
  town->ParseMap(data, size);
  size_t grouped = 0;
  for (int g = 0; g < K_Town::kGroupCount; ++g) {
    for (const K_TownObject* o : town->Group(g)) {
      FUZZ_PROMISE(o->group == g);
      FUZZ_PROMISE(o->id >= 0 && o->id <= K_Town::kMaxObjectId);
      FUZZ_PROMISE(std::isfinite(o->GetBaseX()) && std::isfinite(o->GetBaseY()));
      ++grouped;
    }
  }
  FUZZ_PROMISE(grouped == town->ObjectCount());
  std::set<const K_TownObject*> seen;
  size_t inTree = 0;
  for (const K_TownObject* root : town->Roots()) {
    FUZZ_PROMISE(root->inTree);
    inTree += CountTree(root, seen);
  }
  FUZZ_PROMISE(inTree <= town->ObjectCount());
  town->SetUpgradeCount(K_UserProfile::kUpgradeCount);
  town->SetUpgradeCount(0);
  return 0;
}
