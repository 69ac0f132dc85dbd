/*
 * Owns the town's objects and runs its frame: sky, roots in map order with the hall among them,
 * then ambient birds and effects on top. owned_ holds the map objects for deletion while roots_
 * and groups_ point to the same ones, so all three are cleared together. QueueBuild only stores an
 * upgrade; Update starts the next one when the flock has finished, and switches its group on when
 * the flock turns inactive. The constructor reads the costs but no map, so there are no buildings
 * until LoadMap or ParseMap has run.
 */
#include "town/k_town.h"

#include "engine/k_engine.h"
#include "engine/k_memory_reader.h"
#include "engine/k_user_profile.h"
#include "engine/k_utils.h"
#include "town/k_ambient_birds.h"
#include "town/k_builder_flock.h"
#include "town/k_town_hall.h"
#include "town/k_town_sky.h"

K_Town* g_town = nullptr;

K_Town* GetTown() {
  if (!g_town) g_town = new K_Town;
  return g_town;
}

void ReleaseTown() {
  delete g_town;
  g_town = nullptr;
}

namespace {

// Row n - 1 belongs to upgrade n: upgrade 3 is built at (535, 455).
constexpr float kBuildSites[35][2] = {
    {135, 480}, {677, 500}, {535, 455}, {360, 462}, {471, 516}, {109, 139}, {157, 193},
    {299, 170}, {215, 165}, {300, 136}, {630, 151}, {612, 129}, {594, 193}, {463, 179},
    {770, 251}, {50, 253},  {274, 222}, {223, 293}, {209, 322}, {283, 336}, {112, 292},
    {583, 281}, {546, 317}, {640, 310}, {434, 296}, {118, 464}, {350, 465}, {330, 553},
    {297, 330}, {432, 275}, {354, 357}, {463, 362}, {457, 504}, {60, 182},  {432, 275}};

constexpr K_GroupRect kGroupRects[35] = {
    {301, 212, 0},   {249, 181, 551}, {162, 130, 450}, {160, 127, 265}, {203, 61, 373},
    {256, 112, 0},   {163, 121, 52},  {106, 124, 246}, {147, 84, 140},  {189, 169, 205},
    {180, 81, 537},  {329, 175, 487}, {272, 162, 448}, {108, 238, 404}, {450, 128, 650},
    {81, 130, 0},    {190, 105, 179}, {192, 123, 130}, {183, 115, 89},  {150, 78, 222},
    {135, 480, 100}, {128, 74, 524},  {160, 114, 465}, {135, 100, 598}, {105, 73, 385},
    {294, 230, 0},   {223, 189, 235}, {234, 62, 226},  {216, 172, 193}, {150, 155, 359},
    {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {378, 310, 245}};

// (replaced, replacing): the later building takes the earlier one's place.
constexpr int kReplacements[4][2] = {{1, 26}, {4, 27}, {20, 29}, {25, 30}};

int CurrentUpgrades(int fallback) { return g_profile ? g_profile->upgradesBought : fallback; }

// Without an engine the delta is 0, so no time passes for the town.
float FrameDelta() { return g_hge ? g_hge->Timer_GetDelta() : 0.0f; }

}  // namespace

K_Town::K_Town() : sky_(new K_TownSky) {
  LoadUpgrades();
  flock_ = new K_BuilderFlock;
  flock_->SetPoint(400, 300);
  flock_->SetParticles(&particles_);
  for (int i = 0; i < 35; ++i) {
    buildSites_[i][0] = kBuildSites[i][0];
    buildSites_[i][1] = kBuildSites[i][1];
    groupRects_[i] = kGroupRects[i];
  }
  birds_ = new K_AmbientBirds;
  hall_ = new K_TownHall;
  hall_->SetParticles(&particles_);
}

K_Town::~K_Town() {
  delete sky_;
  // ClearMap still calls the flock, so flock_ has to be deleted after it.
  ClearMap();
  delete flock_;
  delete birds_;
  delete hall_;
}

void K_Town::ClearMap() {
  for (K_TownObject* object : owned_) delete object;
  owned_.clear();
  roots_.clear();
  for (auto& group : groups_) group.clear();
  // A build in progress loses its building with the old map; the flock finishes without it.
  flock_->SetTarget(nullptr);
  // The root that was running the flock is deleted by now, so an unfinished flock passes to
  // Update, which runs it until its salutes are over. The build queue is kept, and what is left in
  // it is built on the next map.
  flockRunsAlone_ = !flock_->IsFinished();
}

void K_Town::LoadUpgrades() { LoadUpgrades(GetWorkingDirectory() + "/source/maps/upgrades.txt"); }

void K_Town::LoadUpgrades(const std::string& path) {
  K_MemoryReader reader(path.c_str());
  const uint8_t* data = reader.GetData();
  // Exactly the file's bytes: no terminating zero is assumed.
  const std::string text = data ? std::string(reinterpret_cast<const char*>(data), reader.GetSize())
                                : std::string();
  upgradeCosts_ = ParseUpgradeCosts(text);
}

void K_Town::Update() {
  const float dt = FrameDelta();
  sky_->Render();
  StartNextBuild();
  ApplyReplacements();
  // Read before the roots run, because one of them may update the flock. Comparing it with the
  // state afterwards catches the single frame in which the flock's 4 s are up.
  const bool wasActive = flock_->IsActive();
  for (size_t i = 0; i < roots_.size(); ++i) {
    K_TownObject* root = roots_[i];
    if (root->shown) root->UpdateDraw(dt);
    // Outside the test for shown: the root of a new building can still be hidden while the flock
    // it carries flies in.
    root->UpdateBuilder(dt);
    if (i == kHallAfterRoot) hall_->UpdateDraw(dt);
  }
  // A map with fewer roots still has its hall, drawn over them all, so its flock can finish.
  if (roots_.size() <= kHallAfterRoot) hall_->UpdateDraw(dt);
  // A build with no root to carry its flock (bad map data) is run here, after the town.
  if (flockRunsAlone_) {
    flock_->Update(dt);
    if (flock_->IsFinished()) flockRunsAlone_ = false;
  }
  if (wasActive && !flock_->IsActive()) ShowGroup(flock_->GetUpgrade());
  birds_->UpdateDraw(dt);
  particles_.Update(dt);
}

void K_Town::StartNextBuild() {
  // The flock counts as finished only after both salutes, so queued builds follow one another and
  // do not overlap.
  if (buildQueue_.empty() || !flock_->IsFinished()) return;
  const int c = buildQueue_.front();
  buildQueue_.pop_front();
  // Of the numbers QueueBuild lets in, only 0 ends up here. The base town has no build site, and
  // BuildSiteX(0) would read before the start of the table.
  if (c < 1 || c > 35) {
    ShowGroup(c);
    return;
  }
  flock_->SetUpgrade(c);
  flock_->Start(BuildSiteX(c), BuildSiteY(c));
  const std::vector<K_TownObject*>& group = groups_[static_cast<size_t>(c)];
  K_TownObject* target = group.empty() ? nullptr : group.front();
  flock_->SetTarget(target);
  // Only roots run a flock: a target hanging under another object is built from its root,
  // and one outside the tree (or none at all) by the town itself.
  K_TownObject* carrier = target;
  while (carrier && carrier->Parent()) carrier = carrier->Parent();
  if (carrier && carrier->inTree) {
    carrier->flock = flock_;
    flockRunsAlone_ = false;
  } else {
    flockRunsAlone_ = true;
  }
  // The whole group is switched on at once when the 4 s are up; alpha 0 keeps fading buildings
  // from appearing at full strength at that moment.
  if (IsFadeInUpgrade(c))
    for (K_TownObject* object : group) object->SetAlpha(0);
}

// Runs on each frame because SetUpgradeCount switches on the replaced groups along with the rest.
// The old building stays until the first object of the new group is complete, so the site is not
// empty during the construction: group 1 goes only once group 26 stands.
void K_Town::ApplyReplacements() {
  for (const auto& pair : kReplacements) {
    const std::vector<K_TownObject*>& old = groups_[pair[0]];
    const std::vector<K_TownObject*>& replacing = groups_[pair[1]];
    if (old.empty() || replacing.empty()) continue;
    if (old.front()->shown && replacing.front()->shown && replacing.front()->IsShown())
      for (K_TownObject* object : old) object->shown = false;
  }
}

void K_Town::OnMouseDown(float x, float y) { birds_->Flee(x, y, false); }

void K_Town::SetUpgradeCount(int count) {
  if (count < 0 || count > 35) return;
  // Hidden first, so that going to a smaller number of upgrades also takes buildings away.
  for (auto& group : groups_)
    for (K_TownObject* object : group) object->shown = false;
  // A loaded profile's own count decides the groups; the argument is used for them only when there
  // is no profile.
  const int bought = CurrentUpgrades(count);
  for (int i = 0; i <= bought; ++i) ShowGroup(i);
  // Whole-number division: 14 upgrades give stage 2, 15 give stage 3.
  hall_->SetStage(count / 5, false);
}

void K_Town::UpdateHallStage() { hall_->SetStage(CurrentUpgrades(0) / 5, true); }

void K_Town::QueueBuild(int n) {
  if (n < 0 || n >= kGroupCount) return;
  buildQueue_.push_back(n);
}

void K_Town::ShowGroup(int n) {
  if (n < 0 || n >= kGroupCount) return;
  for (K_TownObject* object : groups_[static_cast<size_t>(n)]) object->shown = true;
}

int K_Town::GetHallStage() const { return hall_->GetStage(); }
bool K_Town::IsHallIdle() const { return hall_->IsIdle(); }
bool K_Town::IsFlockIdle() const { return flock_->IsFinished(); }

void K_Town::ClearParticles() {
  particles_.Clear();
  // The dust the buildings kept went with the effects.
  for (K_TownObject* object : owned_) object->ForgetDust();
}
