// The upgrade cost table on any text: 35 rows of whole (resource, amount) pairs with known
// resources and amounts of at least 0, and paying a row never takes a bank below 0.
#include <string>

#include "engine/k_user_profile.h"
#include "fuzz_support.h"
#include "town/k_upgrade_cost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const K_UpgradeTable table = ParseUpgradeCosts(std::string(reinterpret_cast<const char*>(data), size));
  K_UserProfile rich;
  for (int i = 0; i < K_UserProfile::kCounters; ++i) rich.bankedBirds[i] = 1000 + i;
  rich.totalScore = 5000;
  for (const K_UpgradeRow& row : table) {
    FUZZ_PROMISE(row.size() % 2 == 0);
    for (const K_UpgradeCost& c : CostPairs(row)) {
      FUZZ_PROMISE(c.resource >= 0 && c.resource < kCostResources);
      FUZZ_PROMISE(c.amount >= 0);
    }
    K_UserProfile p = rich;
    const bool affordable = IsCostAffordable(row, p);
    PayUpgradeCost(row, p);
    long long paid = 0, asked = 0;
    for (int r = 0; r < kCostResources; ++r) {
      FUZZ_PROMISE(ResourceAmount(p, r) >= 0);
      paid += ResourceAmount(rich, r) - ResourceAmount(p, r);
    }
    for (const K_UpgradeCost& c : CostPairs(row)) asked += c.amount;
    // What the player could afford is taken whole; what he could not never goes below 0.
    if (affordable) FUZZ_PROMISE(paid == asked);
    FUZZ_PROMISE(paid <= asked);
  }
  return 0;
}
