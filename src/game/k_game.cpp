// The main mode's record and lifecycle: construction, destruction, the level load around the
// level reader, clearing a level and the decoration layers.
#include "game/k_game.h"

#include <cmath>

#include "engine/k_app_state.h"
#include "engine/k_bezier_path.h"
#include "engine/k_engine.h"
#include "engine/k_object.h"
#include "engine/k_object_ex.h"
#include "engine/k_particle_list.h"
#include "engine/k_path_points.h"
#include "engine/k_photo_card.h"
#include "engine/k_resource_manager.h"
#include "engine/k_text_object.h"
#include "game/k_bonus_icon.h"
#include "game/k_chain_bird.h"
#include "game/k_floating_texts.h"
#include "game/k_object_pools.h"
#include "game/k_game_globals.h"
#include "game/k_launcher.h"
#include "game/k_level_background.h"
#include "game/k_level_data.h"

namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;
constexpr int kTextPoolSize = 10;
constexpr int kCageAnimation = 13;

}  // namespace

void K_Game::PlaySound(int id) {
  if (g_resources != nullptr) g_resources->PlaySound(id, false);
}

float K_Game::EngineTime() { return g_hge != nullptr ? g_hge->Timer_GetTime() : 0.0f; }

int K_Game::RandomInt(int low, int high) {
  // Without an engine, or with an empty or reversed range, the result is low.
  if (g_hge == nullptr || high <= low) return low;
  return g_hge->Random_Int(low, high);
}

float K_Game::RandomFloat(float low, float high) {
  if (g_hge == nullptr || high <= low) return low;
  return g_hge->Random_Float(low, high);
}

K_Game::K_Game() {
  levelColours.reserve(9);
  bonusBag.reserve(10);
  chain.reserve(200);
  bonusSymbols.reserve(40);
  shortEffects.reserve(50);
  cellGrid.Allocate(kGridColumns, kGridRows);

  background = new K_Object(800, 620);
  background->SetTexture(0);
  launcher = new K_Launcher();
  launcher->SetY(kLauncherY);
  launcher->SetX(400);
  pathPoints = new K_PathPoints();
  cage = new K_ObjectEx(200, 200, 100, 100);
  cage->SetTexture(TEX_OBJ_2);
  // The cage keeps its level-file place and scale: x, y, scale x, scale y.
  cage->spareFloat[2] = 1;
  cage->spareFloat[3] = 1;
  shakeCurve = new K_BezierPath();
  particles = new K_ParticleList();
  photoCard = new K_PhotoCard();
  photoCard->SetBasePosition(400, 300);
}

K_Game::~K_Game() {
  delete background;
  delete launcher;
  delete pathPoints;
  // Decorations go back to their pool, unlike the birds below.
  ClearDecorations();
  // Birds still held at exit are deleted here, not given back.
  delete shot;
  for (K_BezierPath* segment : pathSegments) delete segment;
  // The birds in unresolvedMatches are chain birds too, so that list is not walked here; deleting
  // through both would free them twice.
  for (K_ChainBird* bird : chain) delete bird;
  for (K_TextObject* text : textPool) delete text;
  for (K_TextObject* text : activeTexts) delete text;
  for (K_ChainBird* bird : dyingList) delete bird;
  for (K_ChainBird* bird : pendingList) delete bird;
  for (K_BonusIcon* icon : bonusSymbols) FreeBonusIcon(icon);
  for (K_ChainBird* bird : fallingItems) delete bird;
  for (K_ChainBird* bird : freedBirds) delete bird;
  // The effect lists hold only pointers to emitters of this particle list, so they need no deletes
  // of their own.
  delete particles;
  delete photoCard;
  delete cage;
  delete shakeCurve;
}

// A successful load leaves the countdown at 400000 and this cuts it to 0.1, so it has to be called
// after LoadLevel, or the load overwrites it.
void K_Game::BeginPlay() { startCountdown = 0.1f; }

void K_Game::SetPaused(bool p) {
  paused = p;
  // The launcher keeps its own paused flag, so the two must change together; SetUpAfterRecords
  // clears both as well.
  launcher->SetPaused(p);
}

void K_Game::LoadLevel(const char* path) {
  FillTextPool(textPool, FONT_JELLIBELLI_80, kTextPoolSize);
  ReadLevelFile(path);
}

void K_Game::ReadLevelFile(const char* path) {
  ResetForLevelLoad();
  K_LevelData data;
  // A file that does not open or whose header is wrong leaves the reset state: no path, no
  // chain, no launcher set-up.
  if (!ReadLevelData(path, K_LevelMode::Main, data)) return;
  ApplyLevelData(data);
}

// Goal, chain speed, background and cage are not assigned here, so a file without those records
// plays with the values of the level before.
void K_Game::ResetForLevelLoad() {
  g_levelBonusKind = -1;
  HideSpotlight();
  zoom = 3;
  zoomInPhase = true;
  outroDone = false;
  slowMotion = 1;
  // Hands back the old level's birds, texts and decorations; the lines after it reset the rules
  // and schedules that ClearLevel leaves alone.
  ClearLevel();
  cameraX = 0;
  cameraY = 0;
  PhotoCardReset();
  cellGrid.Clear();
  levelColours.clear();
  levelBonusKinds.clear();
  bonusEveryN = 0;
  eggEveryN = 0;
  eggRunLength = 0;
  // Only a level that schedules eggs opens the egg lesson, not the one played before it.
  EnableEggLesson(false);
  chainedRunLength = 0;
  chainedEveryN = 0;
  gemEggsPerPeriod = 0;
  coinEggsPerPeriod = 0;
  coinEggPeriod = 0;
  gemEggPeriod = 0;
  coinEggTimeLeft = 0;
  gemEggTimeLeft = 0;
  g_levelColours.clear();
  g_statPlayTime = 0;
  g_snapshotRequested = false;
  g_snapshotTaken = false;
  sweepEffect = nullptr;
  sweepActive = false;
  particles->Clear();
}

void K_Game::ApplyLevelData(const K_LevelData& data) {
  if (data.background >= 0) ApplyLevelBackground(background, data.background);
  for (const K_LevelDecoration& d : data.decorations) {
    K_Decoration decoration;
    decoration.object = TakeDecoration(d.texture, d.tile, d.x, d.y, d.rotation);
    // Kept apart from the object because PlaceDecorations overwrites the object's scale with base
    // times zoom on every draw.
    decoration.baseScaleX = d.scaleX;
    decoration.baseScaleY = d.scaleY;
    decoration.object->SetScale(d.scaleX, d.scaleY);
    if (d.layer > 0) {
      decorationsFront.push_back(decoration);
    } else {
      decorationsBehind.push_back(decoration);
    }
  }
  if (data.cage) {
    const K_LevelCage& c = *data.cage;
    cage->spareFloat[0] = c.x;
    cage->spareFloat[1] = c.y;
    cage->spareFloat[2] = c.scaleX;
    cage->spareFloat[3] = c.scaleY;
    cage->ScaleX() = c.scaleX;
    cage->ScaleY() = c.scaleY;
    // The file gives degrees and the sprite takes radians: 90 becomes about 1.571.
    cage->Rotation() = c.rotation * kDegToRad;
    if (const K_AnimationDesc* desc = LookupAnimation(kCageAnimation)) cage->SetAnimation(*desc);
    cage->SetPosition(c.x, c.y);
  }
  for (const K_LevelSegment& s : data.segments) {
    AddPathSegment(s.start.x, s.start.y, s.end.x, s.end.y, s.control1.x, s.control1.y,
                   s.control2.x, s.control2.y);
  }
  if (data.chainSpeed) chainSpeed = entrySpeed = *data.chainSpeed;
  for (int colour : data.colours) {
    levelColours.push_back(colour);
    // The global list holds colour - 1, so colour 3 is stored as 2, while levelColours keeps the
    // 3.
    g_levelColours.push_back(colour - 1);
  }
  // Every level starts with its whole goal to destroy; a file without a usable goal keeps the
  // last goal, never the count a won level left at or below 0 (its intro would run as an
  // outro and complete the level unplayed).
  if (data.goal) goal = *data.goal;
  // Equal at the start, so GoalProgress begins at 0 for a level with a goal.
  birdsToCome = goal;
  for (const K_LevelCell& cell : data.cells) cellGrid.Set(cell.column, cell.row, cell.value);
  for (int kind : data.bonusKinds) {
    levelBonusKinds.push_back(kind);
    // Ends up as the last kind listed, or stays at the reset's -1 when the file lists none.
    g_levelBonusKind = kind;
  }
  if (data.schedule) {
    bonusEveryN = data.schedule->bonusEveryN;
    eggEveryN = data.schedule->eggEveryN;
    eggRunLength = data.schedule->eggRunLength;
    EnableEggLesson(data.schedule->EnablesEggLesson());
  }
  if (data.upgrades) {
    const K_LevelUpgrades& u = *data.upgrades;
    chainedEveryN = u.chainedEveryN;
    chainedRunLength = u.chainedRunLength;
    // Fractions are dropped, 12.7 becoming 12, and the time left starts at one full period.
    coinEggPeriod = coinEggTimeLeft = std::trunc(u.coinEggPeriod);
    coinEggsPerPeriod = u.coinEggsPerPeriod;
    gemEggPeriod = gemEggTimeLeft = std::trunc(u.gemEggPeriod);
    gemEggsPerPeriod = u.gemEggsPerPeriod;
  }
  SetUpAfterRecords(!data.colours.empty());
}

void K_Game::SetUpAfterRecords(bool hadColours) {
  combo = 0;
  // Added after the file's colours on every level, so the global list is not empty even when the
  // file has none; the fallback below reaches only levelColours.
  g_levelColours.push_back(8);
  bonusBag = levelBonusKinds;
  // Has to precede the two bag copies, which would otherwise start empty for a file without
  // colours.
  if (!hadColours) levelColours = {3, 1, 2};
  spawnColourBag = levelColours;
  launcherColourBag = levelColours;
  paused = false;
  notInPlay = true;
  launcher->SetPaused(false);
  birdsSpawned = 0;
  birdsDestroyed = 0;
  // Replaces the plain speed set while the records were applied: a chain speed of 70 enters at
  // 350.
  entrySpeed = 5 * chainSpeed;
  SamplePath();
  startCountdown = 400000;
  sameColourRunLeft = RandomInt(2, 4);
  // Both draws need launcherColourBag, filled above. The next colour is drawn first and the bird
  // in hand second, so swapping the lines would swap the two draws.
  launcher->SetNextColour(DrawLauncherColour());
  launcher->LoadBird(DrawLauncherColour());
  launcher->ShowAimBeam(false);
  launcher->SetView(cameraX, cameraY, zoom);
  launcher->SetX(400);
  launcher->MoveTo(400, kLauncherY);
  ZoomOut(0);
  shakeProgress = 1;
  ResetBigBird();
}

void K_Game::AddPathSegment(float sx, float sy, float ex, float ey, float c1x, float c1y,
                            float c2x, float c2y) {
  // Owned by pathSegments until ClearLevel or the destructor deletes it. The sampled points do not
  // follow until SamplePath runs.
  K_BezierPath* segment = new K_BezierPath();
  segment->Set(K_Point(sx, sy), K_Point(ex, ey), K_Point(c1x, c1y), K_Point(c2x, c2y));
  pathSegments.push_back(segment);
}

void K_Game::SamplePath() { SampleSegments(pathSegments, *pathPoints); }

void K_Game::ReleaseBird(K_ChainBird* bird) {
  if (bird == nullptr) return;
  // The emitter is stopped and forgotten before the bird enters the pool, so its next life does
  // not start with a pointer to an old effect.
  if (bird->effect != nullptr) {
    particles->StopEmitter(bird->effect);
    bird->effect = nullptr;
  }
  ReturnBird(bird);
}

void K_Game::ReleaseAllBirds(std::vector<K_ChainBird*>& birds) {
  for (auto it = birds.rbegin(); it != birds.rend(); ++it) ReleaseBird(*it);
  birds.clear();
}

void K_Game::ReleaseAllBirds(std::list<K_ChainBird*>& birds) {
  for (K_ChainBird* bird : birds) ReleaseBird(bird);
  birds.clear();
}

// Runs at the start of each level load and can also be called alone. It drops what is on the field
// but leaves the goal, the colours, the schedule and the cell grid.
void K_Game::ClearLevel() {
  ClearDecorations();
  runningIntoCage = false;
  cageClosed = false;
  g_statPlayTime = 0;
  g_snapshotRequested = false;
  g_snapshotTaken = false;
  ReleaseBird(shot);
  // ReleaseBird gets a copy of the pointer, so the member has to be nulled here, or the next clear
  // would give the same bird back again.
  shot = nullptr;
  for (K_BezierPath* segment : pathSegments) delete segment;
  pathSegments.clear();
  // Released before the particle list is cleared below, while the emitters travelling with the
  // birds can still be stopped one by one.
  ReleaseAllBirds(chain);  // tail first
  unresolvedMatches.clear();  // their birds have just gone back
  ReleaseAllBirds(fallingItems);
  for (K_BonusIcon* icon : bonusSymbols) FreeBonusIcon(icon);
  bonusSymbols.clear();
  // Their emitters are stopped by the list's clearing below.
  shortEffects.clear();
  timedEffects.clear();
  ReleaseAllBirds(dyingList);
  ReleaseAllBirds(pendingList);
  // Unfinished texts return to the pool rather than being deleted, so the next level reuses them.
  for (K_TextObject* text : activeTexts) textPool.push_back(text);
  activeTexts.clear();
  for (K_ChainBird* bird : freedBirds) ReturnBird(bird);
  freedBirds.clear();
  particles->Clear();
  // The list just took every emitter back: the sweep has nothing left to run with.
  sweepEffect = nullptr;
  sweepActive = false;
}

void K_Game::PlaceDecorations(std::vector<K_Decoration>& layer) {
  for (K_Decoration& d : layer) {
    d.object->SetScale(d.baseScaleX * zoom, d.baseScaleY * zoom);
    // The home position is logical and stays unchanged, so repeated draws do not drift: home x 300
    // at zoom 2 with camera x -400 lands at 200.
    d.object->SetPosition(d.object->homeX * zoom + cameraX, d.object->homeY * zoom + cameraY);
    d.object->Render();
  }
}

void K_Game::DrawDecorationsBehind() { PlaceDecorations(decorationsBehind); }

void K_Game::DrawDecorationsFront() { PlaceDecorations(decorationsFront); }

void K_Game::ClearDecorations() {
  for (K_Decoration& d : decorationsBehind) ReturnDecoration(d.object);
  for (K_Decoration& d : decorationsFront) ReturnDecoration(d.object);
  // Emptied once the objects are given back, so a second call, such as the destructor's after
  // ClearLevel, returns nothing twice.
  decorationsBehind.clear();
  decorationsFront.clear();
}
