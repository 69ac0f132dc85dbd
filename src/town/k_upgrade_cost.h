// What the town upgrades cost: per upgrade a row of (resource, amount) pairs, resources 0..7
// the banked birds of colours 1..8, 8 the banked gems, 9 the coins (the total score).
#pragma once

#include <array>
#include <string>
#include <vector>

struct K_UserProfile;

struct K_UpgradeCost {
  int resource = 0;
  int amount = 0;
};

constexpr int kUpgradeRows = 35;
constexpr int kCostResources = 10;
constexpr int kCoinResource = 9;

// A row holds its pairs flattened in file order: resource, amount, resource, amount, ...
using K_UpgradeRow = std::vector<int>;
using K_UpgradeTable = std::array<K_UpgradeRow, kUpgradeRows>;

// The rows of the text, line i for upgrade i + 1. A pair naming a resource outside 0..9 is
// dropped (it has no place in a profile) and a negative amount becomes 0; a line is read
// whole however long it is.
K_UpgradeTable ParseUpgradeCosts(const std::string& text);

std::vector<K_UpgradeCost> CostPairs(const K_UpgradeRow& row);

// How much of a resource the profile holds.
int ResourceAmount(const K_UserProfile& profile, int resource);
// Every resource covers what the row asks of it in total (a resource named twice counts twice).
bool IsCostAffordable(const K_UpgradeRow& row, const K_UserProfile& profile);
// Takes the row's amounts from the profile; no bank falls below 0.
void PayUpgradeCost(const K_UpgradeRow& row, K_UserProfile& profile);
