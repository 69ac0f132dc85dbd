// The multi-chain variant of every fifteenth level: one chain per path, each path a single
// Bezier segment; birds enter at their path's start and simply leave at its end; play lasts
// the level's time limit and cannot be lost. Points come from matched runs and from the gems
// they throw up, caught by the launcher.
//
// The record is open like the main mode's: the saved game and the tests read and write its
// fields. This mode has no camera, so logical and screen positions are the same.
#pragma once

#include <cstddef>
#include <list>
#include <vector>

#include "engine/k_int_grid.h"
#include "engine/k_point.h"
#include "game/k_igame.h"

class K_BezierPath;
class K_ChainBird;
class K_Emitter;
class K_Launcher;
class K_Object;
class K_ParticleList;
class K_TextObject;
struct K_LevelData;

class K_MiniGame : public K_IGame {
 public:
  static constexpr float kLauncherY = 560;
  static constexpr int kGridColumns = 80;  // cells of 20 px
  static constexpr int kGridRows = 60;
  static constexpr float kStartDelay = 3;
  // A variant level is meant to carry its own time limit; one that does not plays this long.
  static constexpr float kDefaultMinutes = 2;

  K_MiniGame();
  ~K_MiniGame() override;
  K_MiniGame(const K_MiniGame&) = delete;
  K_MiniGame& operator=(const K_MiniGame&) = delete;

  // --- the game interface (BeginPlay stays empty: the start delay runs from the load) ---
  int GetType() override { return 2; }
  void SetPaused(bool p) override;
  void LoadLevel(const char* path) override;
  void RunFrame() override;
  void OnMouseDown(float x, float y, int button) override;
  void OnMouseUp(float x, float y, int button) override;
  void OnMouseMove(float x, float y) override;
  void ClearLevel() override;
  bool SaveGame() override;
  bool LoadGame(const char* path) override;

  // --- the level file ---
  void ReadLevelFile(const char* path);
  void ResetForLevelLoad();
  void ApplyLevelData(const K_LevelData& data);
  // One path with its own empty chain and run counter; a curve too short to walk is dropped.
  void AddPath(float sx, float sy, float ex, float ey, float c1x, float c1y, float c2x,
               float c2y);

  // --- the chains ---
  void UpdateChains(bool tick, float dt);
  // Gives the bird at `index` the state and direction and moves it by `advance`; the birds
  // ahead within 42 px follow.
  void PushChain(int chainIndex, int index, int state, int direction, float advance);
  void SpawnBirds();
  void OnShotHit(int chainIndex, int index);
  void ResolveMatch(int chainIndex, int index);
  // Walking speed of a chain's birds (pushed birds run four times the base).
  float ChainSpeed(std::size_t chainIndex, bool pushed) const;

  // --- the rest of the field ---
  void UpdateShot(bool tick, float dt);
  void UpdateFlyingBirds(bool tick, float dt);
  void UpdateFallingGems(bool tick, float dt);
  void ShowText(int value, float x, float y);
  void UpdateTexts(float dt);
  void UpdateDust(float t, float dt);
  void UpdateTrackedEffects(float t, float dt);
  void AddTrackedEffect(K_Emitter* emitter);
  void DrawDecorations(const std::vector<K_Object*>& layer);

  // --- colours and gems ---
  int DrawBagColour();
  int RandomLevelColour();
  int DrawGemKind();
  void NextLauncherColour();
  // Dresses a bird as a falling gem of kind 1..5 with its glitter (fading for `fade` s).
  void MakeGem(K_ChainBird* gem, int kind, float fade);

  // Time left / total time, 0 while no time limit is known.
  float TimeFraction() const;
  // No bird in any chain, no falling gem and no score text.
  bool FieldEmpty() const;
  // Stops the bird's effect on the game's list and gives the bird back to the pool.
  void ReleaseBird(K_ChainBird* bird);

  static void PlaySound(int id);
  static float EngineTime();
  static int RandomInt(int low, int high);

  // ------------------------------------------------------------------------------------------
  // The record.
  std::vector<K_BezierPath*> paths;
  std::vector<int> levelColours;
  std::vector<K_Object*> decorationsBehind;
  std::vector<K_Object*> decorationsFront;
  std::vector<int> runCounters;  // per chain: birds still to come in the current run
  std::vector<K_ChainBird*> fallingGems;
  std::vector<K_TextObject*> textPool;
  std::vector<K_TextObject*> activeTexts;
  std::vector<K_Emitter*> dustEffects;  // stopped after 3.5 s; the age is in their owner data
  std::vector<std::vector<K_ChainBird*>> chains;  // index 0 of each is its head
  std::list<K_ChainBird*> flyingBirds;
  std::vector<int> colourBag;
  std::vector<int> gemBag;
  std::vector<K_Emitter*> trackedEffects;  // drawn here for 1.5 s
  K_IntGrid cellGrid;  // [x / 20][y / 20]: 0 open, 2 blocked, 3 hidden
  K_Launcher* launcher;
  K_Object* background;
  K_ChainBird* shot = nullptr;
  float chainSpeed = 70;
  float tickTimer = 0;
  float startDelay = 0;
  float timeLeft = 0;
  float totalTime = 0;
  K_ParticleList* particles;

 private:
  void UpdateChain(std::size_t q, bool tick, float dt);
  void StepBirdAnimation(K_ChainBird* bird);
  void KnockShotAway();
  void ReleaseAll(std::vector<K_ChainBird*>& birds);
};
