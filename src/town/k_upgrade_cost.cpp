/*
 * Turns the cost text into rows of pairs, then checks and pays a row against the profile's banks.
 * Parsing drops unknown resources and raises negative amounts to 0, but the later steps guard
 * against both again, so they also accept rows built elsewhere. Call IsCostAffordable before
 * PayUpgradeCost, which takes what it can without reporting a shortfall.
 */
#include "town/k_upgrade_cost.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "engine/k_user_profile.h"

namespace {

// The whole numbers at the start of the line, up to the first token that is not one.
std::vector<int> LineNumbers(const std::string& line) {
  std::vector<int> numbers;
  const char* p = line.c_str();
  while (true) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
    if (*p == '\0') break;
    char* end = nullptr;
    // strtol sets errno on overflow but does not reset it, so an old ERANGE would end the line
    // early.
    errno = 0;
    const long value = std::strtol(p, &end, 10);
    if (end == p || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) break;
    numbers.push_back(static_cast<int>(value));
    p = end;
  }
  return numbers;
}

// Being a template, it gives a pointer to const for a const profile and a writable one for
// payment; an unknown resource gives null.
template <typename Profile>
auto* Bank(Profile& profile, int resource) {
  decltype(&profile.totalScore) bank = nullptr;
  if (resource >= 0 && resource < K_UserProfile::kCounters) bank = &profile.bankedBirds[resource];
  if (resource == kCoinResource) bank = &profile.totalScore;
  return bank;
}

}  // namespace

K_UpgradeTable ParseUpgradeCosts(const std::string& text) {
  K_UpgradeTable rows;
  size_t start = 0;
  for (int i = 0; i < kUpgradeRows && start < text.size(); ++i) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // A blank line still uses up its row, so later upgrades keep their index. The line "1 50 12 7
    // 9 -3" becomes 1, 50, 9, 0, and a last number without a partner is ignored.
    const std::vector<int> numbers = LineNumbers(text.substr(start, end - start));
    start = end + 1;
    for (size_t k = 0; k + 1 < numbers.size(); k += 2) {
      const int resource = numbers[k];
      if (resource < 0 || resource >= kCostResources) continue;
      rows[static_cast<size_t>(i)].push_back(resource);
      rows[static_cast<size_t>(i)].push_back(std::max(0, numbers[k + 1]));
    }
  }
  return rows;
}

std::vector<K_UpgradeCost> CostPairs(const K_UpgradeRow& row) {
  std::vector<K_UpgradeCost> pairs;
  for (size_t k = 0; k + 1 < row.size(); k += 2) pairs.push_back({row[k], row[k + 1]});
  return pairs;
}

int ResourceAmount(const K_UserProfile& profile, int resource) {
  const int32_t* bank = Bank(profile, resource);
  return bank ? *bank : 0;
}

bool IsCostAffordable(const K_UpgradeRow& row, const K_UserProfile& profile) {
  // The sums are wider than int: two amounts of 2000000000 for one resource would overflow it.
  long long needed[kCostResources] = {};
  for (const K_UpgradeCost& c : CostPairs(row)) {
    if (c.resource < 0 || c.resource >= kCostResources) return false;
    needed[c.resource] += std::max(0, c.amount);
  }
  for (int r = 0; r < kCostResources; ++r)
    if (needed[r] > ResourceAmount(profile, r)) return false;
  return true;
}

void PayUpgradeCost(const K_UpgradeRow& row, K_UserProfile& profile) {
  for (const K_UpgradeCost& c : CostPairs(row)) {
    int* bank = Bank(profile, c.resource);
    if (!bank) continue;
    const long long left = static_cast<long long>(*bank) - std::max(0, c.amount);
    *bank = static_cast<int32_t>(std::max(0LL, left));
  }
}
