// The variant's record and lifecycle: construction, the level load around the level reader,
// clearing a level, the mouse, and its colour and gem bags.
#include "game/k_mini_game.h"

#include <cmath>

#include "engine/k_bezier_path.h"
#include "engine/k_emitter.h"
#include "engine/k_engine.h"
#include "engine/k_logger.h"
#include "engine/k_object.h"
#include "engine/k_particle_list.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_text_object.h"
#include "game/k_chain_bird.h"
#include "game/k_floating_texts.h"
#include "game/k_game_globals.h"
#include "game/k_launcher.h"
#include "game/k_level_background.h"
#include "game/k_level_data.h"
#include "game/k_object_pools.h"

namespace {

constexpr int kTextPoolSize = 10;
constexpr int kTextFont = 3;
// Level colours run from 1 to 8 and are counted as colour - 1, so they take slots 0 to 7 and the
// gems get the next one.
constexpr int kGemCounter = 8;

}  // namespace

void K_MiniGame::PlaySound(int id) {
  if (g_resources != nullptr) g_resources->PlaySound(id, false);
}

float K_MiniGame::EngineTime() { return g_hge != nullptr ? g_hge->Timer_GetTime() : 0.0f; }

// Both ends are included, which is why the callers that pick an index pass size - 1. Without an
// engine, or with an empty range, the result is low.
int K_MiniGame::RandomInt(int low, int high) {
  if (g_hge == nullptr || high <= low) return low;
  return g_hge->Random_Int(low, high);
}

K_MiniGame::K_MiniGame() {
  cellGrid.Allocate(kGridColumns, kGridRows);
  background = new K_Object(800, 620);
  background->SetTexture(0);
  launcher = new K_Launcher();
  launcher->SetView(0, 0, 1);
  launcher->SetY(kLauncherY);
  launcher->SetX(400);
  particles = new K_ParticleList();
}

K_MiniGame::~K_MiniGame() {
  // Birds still held at exit are deleted here, not given back.
  delete shot;
  // A bird is held by one place at a time: shot, a chain, flyingBirds or fallingGems. One listed
  // in two of them would be deleted twice here.
  for (auto& c : chains)
    for (K_ChainBird* bird : c) delete bird;
  for (K_ChainBird* bird : flyingBirds) delete bird;
  for (K_ChainBird* bird : fallingGems) delete bird;
  for (K_BezierPath* path : paths) delete path;
  for (K_TextObject* text : textPool) delete text;
  for (K_TextObject* text : activeTexts) delete text;
  for (K_Object* d : decorationsBehind) ReturnDecoration(d);
  for (K_Object* d : decorationsFront) ReturnDecoration(d);
  delete particles;
  delete launcher;
  delete background;
}

void K_MiniGame::SetPaused(bool p) {
  paused = p;
  launcher->SetPaused(p);
}

void K_MiniGame::LoadLevel(const char* path) {
  FillTextPool(textPool, kTextFont, kTextPoolSize);
  ReadLevelFile(path);
}

void K_MiniGame::ReadLevelFile(const char* path) {
  ResetForLevelLoad();
  K_LevelData data;
  // A file that does not open or has no level header leaves the reset state: no path, no
  // chain, and no time to play.
  if (!ReadLevelData(path, K_LevelMode::Variant, data)) return;
  ApplyLevelData(data);
}

// ApplyLevelData appends to the lists and relies on this having emptied them.
void K_MiniGame::ResetForLevelLoad() {
  ClearLevel();
  cellGrid.Clear();
  levelColours.clear();
  paused = false;
  launcher->SetPaused(false);
  startDelay = kStartDelay;
  tickTimer = 0;
  totalTime = 0;
  // If the file cannot be read this stays 0. The field is then empty too, so the first unpaused
  // frame that takes any time raises MSG_LEVEL_COMPLETE.
  timeLeft = 0;
  // The variant hands out no bonuses: the head-up display must not show the last main level's.
  g_levelBonusKind = -1;
  g_levelColours.clear();
}

void K_MiniGame::ApplyLevelData(const K_LevelData& data) {
  for (const K_LevelCell& cell : data.cells) cellGrid.Set(cell.column, cell.row, cell.value);
  for (int colour : data.colours) levelColours.push_back(colour);
  if (data.chainSpeed) chainSpeed = *data.chainSpeed;
  if (data.background >= 0) ApplyLevelBackground(background, data.background);
  for (const K_LevelDecoration& d : data.decorations) {
    K_Object* object = TakeDecoration(d.texture, d.tile, d.x, d.y, d.rotation);
    object->SetScale(d.scaleX, d.scaleY);
    (d.layer > 0 ? decorationsFront : decorationsBehind).push_back(object);
  }
  for (const K_LevelSegment& s : data.segments) {
    AddPath(s.start.x, s.start.y, s.end.x, s.end.y, s.control1.x, s.control1.y, s.control2.x,
            s.control2.y);
  }

  // The fallback must be in place before the counters, the bag and the launcher draw on the list.
  // With {3, 1, 2, 4} the counters shown become 2, 0, 1, 3 and then 8 for the gems.
  if (levelColours.empty()) levelColours = {3, 1, 2, 4};
  // The head-up display counts the level's colours, then the gems.
  for (int colour : levelColours) g_levelColours.push_back(colour - 1);
  g_levelColours.push_back(kGemCounter);
  colourBag = levelColours;
  float minutes = data.timeLimit ? *data.timeLimit : 0.0f;
  // Written as a negated test so that a NaN would also take the default. The two default minutes
  // become 120 seconds below.
  if (!(minutes > 0)) {
    LogLine("Variant level without a time limit: plays %.0f minutes", double(kDefaultMinutes));
    minutes = kDefaultMinutes;
  }
  totalTime = minutes * 60;
  timeLeft = totalTime;
  launcher->SetNextColour(RandomLevelColour());
  launcher->LoadBird(RandomLevelColour());
  launcher->ShowAimBeam(false);
  launcher->SetX(400);
  launcher->MoveTo(400, kLauncherY);
}

// paths, chains and runCounters share one index, so an entry is added to all three or to none.
// UpdateChain and SpawnBirds use a chain's index on the other two without checking it.
void K_MiniGame::AddPath(float sx, float sy, float ex, float ey, float c1x, float c1y, float c2x,
                         float c2y) {
  K_BezierPath* path = new K_BezierPath();
  path->Set(K_Point(sx, sy), K_Point(ex, ey), K_Point(c1x, c1y), K_Point(c2x, c2y));
  path->Sample(K_Point(-100, -100), nullptr);
  if (!path->HasPath()) {
    // Birds on it would leave the moment they entered, one each frame.
    LogLine("Variant level: a path without length dropped");
    delete path;
    return;
  }
  paths.push_back(path);
  chains.emplace_back();
  runCounters.push_back(RandomInt(2, 5));
}

// The effect is stopped and forgotten before the bird goes back, so that its next user does not
// inherit an emitter. A null bird is ignored, which lets ClearLevel pass shot untested. The caller
// must drop its own pointer to the bird.
void K_MiniGame::ReleaseBird(K_ChainBird* bird) {
  if (bird == nullptr) return;
  if (bird->effect != nullptr) {
    particles->StopEmitter(bird->effect);
    bird->effect = nullptr;
  }
  ReturnBird(bird);
}

void K_MiniGame::ReleaseAll(std::vector<K_ChainBird*>& birds) {
  for (K_ChainBird* bird : birds) ReleaseBird(bird);
  birds.clear();
}

// The birds go before particles->Clear(), because releasing one may stop its emitter on that list.
// The dust and tracked lists only borrow emitters from it, so they are emptied without stopping
// each one.
void K_MiniGame::ClearLevel() {
  for (K_BezierPath* path : paths) delete path;
  paths.clear();
  // The chains, their run counters and the bags go with their paths.
  for (auto& c : chains) ReleaseAll(c);
  chains.clear();
  runCounters.clear();
  colourBag.clear();
  gemBag.clear();
  for (K_ChainBird* bird : flyingBirds) ReleaseBird(bird);
  flyingBirds.clear();
  ReleaseAll(fallingGems);
  ReleaseBird(shot);
  shot = nullptr;
  for (K_TextObject* text : activeTexts) textPool.push_back(text);
  activeTexts.clear();
  // Their emitters go back with the list's clearing.
  dustEffects.clear();
  trackedEffects.clear();
  particles->Clear();
  for (K_Object* d : decorationsBehind) ReturnDecoration(d);
  for (K_Object* d : decorationsFront) ReturnDecoration(d);
  decorationsBehind.clear();
  decorationsFront.clear();
}

void K_MiniGame::OnMouseDown(float /*x*/, float /*y*/, int button) {
  if (button != 1) {
    // Also while paused.
    PlaySound(SND_BIRDS_CHANGE);
    launcher->SwapColours();
    return;
  }
  // One shot at a time: UpdateShot must set shot back to null before the next can leave.
  if (shot != nullptr || paused) return;
  shot = launcher->Shoot();
  if (shot == nullptr) return;  // cooling down
  shot->inFlight = 1;
  shot->x = launcher->GetX();
  shot->y = launcher->GetY();
  // timer keeps the height the shot had before its latest move; at launch there has been none, so
  // it equals y.
  shot->timer = shot->y;
  shot->ScreenX() = shot->x;
  shot->ScreenY() = shot->y;
  PlaySound(SND_LAUNCH);
}

void K_MiniGame::OnMouseUp(float /*x*/, float /*y*/, int /*button*/) {}

void K_MiniGame::OnMouseMove(float x, float /*y*/) {
  if (!paused) launcher->MoveTo(x, launcher->GetY());
}

// Each draw is independent, so a colour can repeat at once. The result 0 means there are no
// colours, and callers test for it.
int K_MiniGame::RandomLevelColour() {
  if (levelColours.empty()) return 0;
  return levelColours[static_cast<std::size_t>(RandomInt(0, int(levelColours.size()) - 1))];
}

// Draws without putting back, so each entry of levelColours comes up once per round. From {3, 1,
// 2, 4}, index 2 returns 2 and leaves {3, 1, 4}. A colour listed twice is drawn twice a round.
int K_MiniGame::DrawBagColour() {
  if (colourBag.empty()) colourBag = levelColours;
  if (colourBag.empty()) return 0;
  const std::size_t i = static_cast<std::size_t>(RandomInt(0, int(colourBag.size()) - 1));
  const int colour = colourBag[i];
  colourBag.erase(colourBag.begin() + static_cast<long>(i));
  if (colourBag.empty()) colourBag = levelColours;
  return colour;
}

// Unlike the colour bag, this one is refilled at the next draw rather than when it runs empty.
// Five draws from a full bag give each kind once.
int K_MiniGame::DrawGemKind() {
  if (gemBag.empty()) gemBag = {1, 2, 3, 4, 5};
  const std::size_t i = static_cast<std::size_t>(RandomInt(0, int(gemBag.size()) - 1));
  const int kind = gemBag[i];
  gemBag.erase(gemBag.begin() + static_cast<long>(i));
  return kind;
}

// The waiting colour moves into the launcher and a fresh one takes its place. If the level has no
// colours, the waiting one is kept.
void K_MiniGame::NextLauncherColour() {
  const int c = RandomLevelColour();
  launcher->LoadBird(launcher->GetNextColour());
  if (c > 0) launcher->SetNextColour(c);
}

// 30 seconds left of 120 give 0.25. timeLeft goes on falling below zero while the field drains,
// hence the clamp.
float K_MiniGame::TimeFraction() const {
  if (!(totalTime > 0)) return 0;
  const float f = timeLeft / totalTime;
  return f < 0 ? 0 : f;
}

// RunFrame waits for this before it ends the level. The shot and the birds flying off are not
// asked about, so they do not hold the end back.
bool K_MiniGame::FieldEmpty() const {
  for (const auto& c : chains)
    if (!c.empty()) return false;
  return fallingGems.empty() && activeTexts.empty();
}
