// The town of the meta-game, one for the whole run: the sky, the buildings and decorations of
// the town map grouped by the upgrade that brings them, the town hall, the ambient birds and
// the effects, the 35 upgrade cost rows, and the builder flock that builds each bought upgrade
// in front of the player. Upgrade n is the n-th bought; a profile with b bought shows groups
// 0..b. The main menu, the how-to-play and credits windows and the town window draw it as
// their backdrop by calling Update first in their render.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "town/k_town_object.h"
#include "town/k_town_particles.h"
#include "town/k_upgrade_cost.h"

class K_AmbientBirds;
class K_BuilderFlock;
class K_TownHall;
class K_TownSky;

class K_Town {
 public:
  static constexpr int kGroupCount = 36;  // group 0 is the base town, always shown
  static constexpr int kMaxObjectId = 199;
  static constexpr int kHallAfterRoot = 27;  // the hall is drawn right after this root

  K_Town();
  ~K_Town();
  K_Town(const K_Town&) = delete;
  K_Town& operator=(const K_Town&) = delete;

  // Reads the town map and builds the objects, groups and tree; a bad file leaves no objects.
  void LoadMap(const std::string& path);
  // The same from the file's bytes.
  void ParseMap(const uint8_t* data, size_t size);

  // One frame of the town at the engine's frame delta: update and draw everything.
  void Update();
  // Scares the ambient birds near the point.
  void OnMouseDown(float x, float y);
  void OnMouseMove(float, float) {}
  void OnMouseUp(float, float) {}

  // Shows the town of a player with `count` upgrades bought, without any construction.
  void SetUpgradeCount(int count);
  // The hall's stage from the current player's upgrades, built by the hall's flock.
  void UpdateHallStage();
  void QueueBuild(int n);
  void ShowGroup(int n);
  const K_UpgradeTable& GetUpgradeCosts() const { return upgradeCosts_; }
  int GetHallStage() const;
  bool IsHallIdle() const;
  bool IsFlockIdle() const;
  // Every town effect gone at once (the town window does it when it opens).
  void ClearParticles();

  // Reads the cost rows of source/maps/upgrades.txt (the constructor does it).
  void LoadUpgrades();
  void LoadUpgrades(const std::string& path);

  // For the windows that follow a build, and for tests.
  const std::vector<K_TownObject*>& Roots() const { return roots_; }
  const std::vector<K_TownObject*>& Group(int n) const { return groups_[static_cast<size_t>(n)]; }
  size_t ObjectCount() const { return owned_.size(); }
  size_t QueuedBuilds() const { return buildQueue_.size(); }
  K_BuilderFlock& Flock() { return *flock_; }
  K_TownHall& Hall() { return *hall_; }
  K_AmbientBirds& Birds() { return *birds_; }
  K_TownParticles& Particles() { return particles_; }
  float BuildSiteX(int n) const { return buildSites_[static_cast<size_t>(n - 1)][0]; }
  float BuildSiteY(int n) const { return buildSites_[static_cast<size_t>(n - 1)][1]; }
  // The construction footprint of group g (group 0 takes group 1's).
  const K_GroupRect& GroupRect(int g) const { return groupRects_[g > 0 ? g - 1 : 0]; }

 private:
  void ClearMap();
  void StartNextBuild();
  void ApplyReplacements();

  K_TownSky* sky_;
  K_BuilderFlock* flock_;
  float buildSites_[35][2];
  K_GroupRect groupRects_[35];
  std::vector<K_TownObject*> roots_;
  K_TownHall* hall_;
  std::vector<K_TownObject*> groups_[kGroupCount];
  std::deque<int> buildQueue_;
  K_TownParticles particles_;
  K_AmbientBirds* birds_;
  K_UpgradeTable upgradeCosts_;
  // Every object read from the map, in or out of the tree: the town deletes each once.
  std::vector<K_TownObject*> owned_;
  // The build in progress has no root to run its flock (bad map data): the town runs it.
  bool flockRunsAlone_ = false;
};

extern K_Town* g_town;

// The town, made on the first call.
K_Town* GetTown();
// Deletes the town; safe to call again.
void ReleaseTown();
