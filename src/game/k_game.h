// The main game mode: one chain of birds walks along a path of Bezier segments towards a cage,
// the launcher at the bottom fires the bird it holds straight up into the chain, and runs of
// three or more of one colour vanish.
//
// The record is open: the chain rules, the saved game, the bonuses and the tests read and
// write its fields directly. Every piece has a logical position in the 800x600 field and is
// drawn at logical x zoom + camera offset.
#pragma once

#include <cstddef>
#include <list>
#include <utility>
#include <vector>

#include "engine/k_int_grid.h"
#include "engine/k_point.h"
#include "game/k_big_bird.h"
#include "game/k_igame.h"
#include "game/k_tutorial_checks.h"
#include "game/k_tutorial_spotlight.h"

class K_BezierPath;
class K_BonusIcon;
class K_ChainBird;
class K_Emitter;
class K_Launcher;
class K_Object;
class K_ObjectEx;
class K_ParticleList;
class K_PathPoints;
class K_PhotoCard;
class K_TextObject;
struct K_LevelData;

// A level decoration and the scale the level file gave it (the camera scales it by the zoom).
struct K_Decoration {
  K_Object* object = nullptr;
  float baseScaleX = 1;
  float baseScaleY = 1;
};

class K_Game : public K_IGame {
 public:
  static constexpr float kLauncherY = 560;
  static constexpr int kGridColumns = 80;  // cells of 20 px
  static constexpr int kGridRows = 60;
  static constexpr int kCannonballFrame = 65;
  static constexpr int kPhotoPoseFirst = 34;  // animations 34.. are the photo poses
  // The two sparks of the bonuses (their kind in the effect's owner data): a colour spark
  // flies to its bird at 400 px/s, a strike spark falls onto its bird in 1 / 1.2 s.
  static constexpr int kColourSpark = 0;
  static constexpr int kStrikeSpark = 1;
  static constexpr float kStrikeSparkRate = 1.2f;

  K_Game();
  ~K_Game() override;
  K_Game(const K_Game&) = delete;
  K_Game& operator=(const K_Game&) = delete;

  // --- the game interface ---
  void BeginPlay() override;
  int GetType() override { return 1; }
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
  // The state every level load starts from, before the file's records.
  void ResetForLevelLoad();
  // The records of a level file that opened and whose header matched, then the set-up after
  // them.
  void ApplyLevelData(const K_LevelData& data);
  void SetUpAfterRecords(bool hadColours);
  void AddPathSegment(float sx, float sy, float ex, float ey, float c1x, float c1y, float c2x,
                      float c2y);

  // --- decorations ---
  void DrawDecorationsBehind();
  void DrawDecorationsFront();
  void ClearDecorations();

  // --- the camera ---
  void ZoomOut(float rawDt);
  void ZoomToShot(float rawDt);
  void StartShake(float amplitude);
  void UpdateShake(float dt);
  // Puts the current zoom and offset on the background, the launcher and the cage.
  void ApplyCamera();

  // --- slow motion and the shot ---
  void UpdateTension(float rawDt);
  void MoveShot(float dt);
  void UpdateShot(bool tick, float dt);
  int CellUnderShot() const;

  // --- the frame's lists ---
  void UpdateFlyingBirds(bool tick, float dt);
  void UpdateBonusSymbols(bool tick, float dt);
  void UpdateShortEffects(float dt);
  void SpawnScoreBurst(float x, float y, int colour);
  // Appends an emitter to the list with arrival actions (null is refused). Its owner data
  // keeps its age, its start, and for a flying spark its rate and target bird.
  void AddTimedEffect(K_Emitter* emitter);
  void UpdateTimedEffects(float dt);
  void UpdateCage();

  // --- birds and launcher colours ---
  // Stops the bird's effect on the game's list and gives the bird back to the pool.
  void ReleaseBird(K_ChainBird* bird);
  int RandomLevelColour();
  int DrawColour();
  int DrawLauncherColour();
  void NextLauncherColour();
  void FixLauncherColours();

  // --- the intro and outro sweeps along the path ---
  void StartSweep(int effectId, float pathPosition);
  void UpdateSweep(float dt);
  void SamplePath();

  // --- the chain and the rules that act on it (chain movement, impact and matching, bonuses,
  // eggs, coins and gems, lessons). The frame calls these; the bodies that still wait for their
  // rules are in files named after them. ---
  void UpdateChain(bool tick, float dt);
  // The bird's point on the path at its path position, its facing and its on-path flag.
  void PlaceOnPath(K_ChainBird* bird, K_Point& out);
  void UpdateTexts(float dt);

  // --- chain movement and spawning ---
  // Gives a bird a movement; the birds touching it ahead (43 px) take the same.
  void PushBird(int index, int state, int direction, float advance, float speed);
  // The same towards the tail (45 px), moving the birds back by the distance.
  void PullBird(int index, int state, int direction, float distance, float speed);
  bool CanSpawn();
  void SpawnBird();
  void CheckLevelEnd(float pathPosition, bool stillAlive);
  int DrawGemKind();
  // (goal - birds to come) / goal; 1 for a level without a goal.
  float GoalProgress() const;

  // --- shot impact, insertion and matching ---
  void OnShotHit(int index);
  bool MakesMatch(int index, int kind);
  void ResolveMatch(int index);
  void ShowText(int type, int spare, int value, float x, float y);
  // The catch of one coin or gem: its sound, its progress event and its floating text.
  void CollectGem(float x, float y);
  void UpdateFallingItems(float dt, bool tick);
  void UpdateEggTimers(float rawDt);
  // Carries out bonus action 0..6, or 22 (a colour spark destroying the bird it reached).
  // The colour, the point and the bird are used as each action needs them; the strike takes
  // the removed run's first and last chain index as the point.
  void ApplyBonus(int action, int colour, float x, float y, K_ChainBird* bird);
  // Puts one bonus from the bag on a plain bird of the chain, near a random index.
  void GiveBonus();
  bool CanTakeBonus(int index) const;
  // The treasure of a broken egg of that kind at (x, y); kind -1 is a single coin.
  void BurstTreasure(int kind, int spare, float x, float y);
  // A coin (BIRD_COIN) or gem (BIRD_GEM) formed with its look and effect at (x, y), appended
  // to the falling items; the caller gives it its motion. Null for any other kind.
  K_ChainBird* AddFallingItem(int kind, float x, float y);
  // The animation a chain bird shows next: its walk, its rest and its idle fidgets.
  void PickIdleAnimation(K_ChainBird* bird);
  void CollectCoin(float x, float y);
  // --- the tutorial lessons ---
  // An open lesson swallows the press (the chain lessons until the head stands still, the
  // gem lesson while anything falls).
  bool LessonBlocksClick();
  // A lesson moves the launcher itself; mouse moves are ignored.
  bool LessonSteersLauncher();
  // Sends the launcher under the bird or item of the steering lessons and writes
  // g_tutorialFocus.
  void SteerByLessons();
  // A pending lesson keeps the standing chain where it is.
  bool LessonHoldsChain() const;
  // The first birds of a lesson level: the launcher's colour, then the lesson egg.
  void ApplyLessonBirds(K_ChainBird* bird);
  // At the end of the entry run: the waiting chain lessons brake the chain and show.
  bool StopEntryRunForLessons();
  // The first shot that reaches the chain ends the chain lessons.
  void MarkShotLessons();
  void UpdateBigBird(float rawDt);
  void PhotoCardSkipHold();
  void PhotoCardStart(int kind);
  void RenderPhotoCard(float rawDt);
  void UpdateSpotlight(float rawDt);
  void CloseSpotlight();
  void HideSpotlight();
  void EnableEggLesson(bool enabled);
  bool IsEggLessonEnabled() const;
  // Opens lesson 0 (the chain), 1 (the eggs) or 2 (the gems) with its spotlight; nothing for
  // a lesson the player has done, or while a lesson is shown.
  void ShowLesson(int lesson);
  // After a restore: a standing head reopens the pending chain lesson, falling items the gem
  // lesson, each only while the player has not done it.
  void ReopenLessons();
  void ResetBigBird();
  void PhotoCardReset();

  static void PlaySound(int id);
  static float EngineTime();
  static int RandomInt(int low, int high);
  static float RandomFloat(float low, float high);

  // ------------------------------------------------------------------------------------------
  // The record.
  K_Object* background;
  std::vector<K_Decoration> decorationsBehind;
  std::vector<K_Decoration> decorationsFront;
  K_PathPoints* pathPoints;
  std::vector<int> levelColours;
  std::vector<int> spawnColourBag;
  std::vector<int> launcherColourBag;
  std::vector<int> levelBonusKinds;
  std::vector<int> bonusBag;
  std::vector<int> gemBag;
  std::vector<K_ChainBird*> chain;  // index 0 is the head, the last the tail
  std::list<K_ChainBird*> dyingList;
  std::list<K_ChainBird*> pendingList;
  std::vector<K_BezierPath*> pathSegments;
  std::vector<K_TextObject*> textPool;
  std::vector<K_TextObject*> activeTexts;
  std::vector<K_BonusIcon*> bonusSymbols;
  std::vector<K_ChainBird*> fallingItems;
  std::vector<K_ChainBird*> freedBirds;
  std::vector<K_Emitter*> shortEffects;  // live 1.5 s; the age is in their owner data
  std::vector<K_Emitter*> timedEffects;  // act by effect id when they arrive
  float lastReverseTime = 0;
  float chainSpeed = 70;
  float entrySpeed = 70;
  float tickTimer = 0;
  float startCountdown = 0;
  K_ChainBird* shot = nullptr;
  K_ObjectEx* cage;
  K_Launcher* launcher;
  int birdsSpawned = 0;
  int birdsDestroyed = 0;
  int eggRunLength = 3;
  int eggEveryN = 18;
  int bonusEveryN = 25;
  int chainedRunLength = 0;
  int chainedEveryN = 0;
  int gemEggsPerPeriod = 0;
  int coinEggsPerPeriod = 0;
  float coinEggPeriod = 0;
  float coinEggTimeLeft = 0;
  float gemEggPeriod = 0;
  float gemEggTimeLeft = 0;
  int birdsToCome = 100;
  int goal = 100;
  int combo = 0;
  int sameColourRunLeft = 0;
  bool notInPlay = false;
  bool runningIntoCage = false;  // the head has reached the cage: the rest follow, whatever else happens
  bool cageClosed = false;       // the rush into the cage is over and the level lost
  bool zoomInPhase = false;
  bool outroDone = false;
  K_IntGrid cellGrid;  // [x / 20][y / 20]: 0 open, 2 blocked, 3 hidden
  float cameraX = 0, cameraY = 0;
  float zoom = 1;
  float shakeProgress = 0;
  K_BezierPath* shakeCurve;
  float slowMotion = 1;
  K_ParticleList* particles;
  K_PhotoCard* photoCard;  // the photo of the winning shot, dropping away
  // The sweep runs along the path at the intro and outro. Its position lives here, not in its
  // emitter, so a missing effect cannot keep a level from starting or ending.
  K_Emitter* sweepEffect = nullptr;
  bool sweepActive = false;
  float sweepPosition = 0;
  float sweepBurstPosition = 0;

  // Where the zoom towards the shot looks (fractions of the field); kept from shot to shot.
  float focusFractionX = 0.5f, focusFractionY = 1.0f;
  float lastReverseSoundTime = -1;  // for the chain rules' walking-back sound
  // Drawn in increasing logical y (birds of equal y in the order they were found); reused
  // from frame to frame and sorted just before drawing.
  std::vector<std::pair<float, K_ChainBird*>> visibleBirds;
  std::vector<K_ChainBird*> badgedBirds;  // their shrinking bonus symbols go over all birds
  // Landed birds whose run could not be resolved in their own frame (the shot hit in the
  // same frame, or another landing came first): resolved in the next.
  std::vector<K_ChainBird*> unresolvedMatches;
  int bigBirdMood = 0;  // 0 calm, 1 uneasy (the head near the cage), 2 afraid
  K_BigBird bigBird;    // beside the cage; takes the mood the chain left each frame
  K_TutorialCheck1 lesson1{&chain};
  K_TutorialCheck2 lesson2{&chain};
  K_TutorialCheck3 lesson3{&fallingItems, &chain};
  K_TutorialSpotlight spotlight;

 private:
  // What the chain update found in one frame, by bird rather than by index, so that birds
  // leaving the chain in the same frame cannot shift them onto another bird.
  struct ChainFrame {
    K_ChainBird* hit = nullptr;
    K_ChainBird* match = nullptr;
    K_ChainBird* contact = nullptr;
    std::vector<K_ChainBird*> deferred;
  };
  int ChainIndexOf(const K_ChainBird* bird) const;  // -1 when it has left the chain
  void ForgetUnresolved(const K_ChainBird* bird);
  void MoveChainBird(size_t i, float dt, float baseSpeed);
  void ApplyNeighbourRules(size_t i, ChainFrame& frame);
  bool RunIntoCage(size_t i);
  void CloseCage();
  bool CheckShotContact(size_t i, int cell, ChainFrame& frame);
  void DrawChainBirds(float dt);
  void UpdateFreedBirds(bool tick);
  void BlastAt(int index);
  void InsertShot(int index);
  void AttractNeighbours(int index, int kind);
  void BreakSpecial(K_ChainBird* bird);
  // An egg caught by a blast or a strike hatches where it stands; a chained bird keeps its
  // chains and shows a broken chain beside it.
  void BreakByBlast(K_ChainBird* bird);
  // A special opened by a cannonball or a strike: an egg hatches with its treasure, a chained
  // bird loses its chains; either becomes a braking bird of a random level colour.
  void HatchStruck(K_ChainBird* bird);
  // The special is gone: its effect stops and it becomes a bird of a random level colour.
  void TurnIntoColourBird(K_ChainBird* bird);
  // A colour bird destroyed by a flying spark: its sound, count, event, burst and dying list.
  void DestroyBySpark(size_t index, int colour);
  // A strike spark has fallen onto its bird (null when that bird's life has ended since).
  void StrikeArrives(K_ChainBird* bird);
  // False when the effect could not be made; the caller then acts at once.
  bool StartSpark(int colour, float x, float y, K_ChainBird* target, int sparkKind);
  void AddFreedPiece(K_ChainBird* bird, int look, int animation);
  bool RemoveColourRun(int first, int last);
  void DropComboGem(float x, float y);

  void ReleaseAllBirds(std::vector<K_ChainBird*>& birds);
  void ReleaseAllBirds(std::list<K_ChainBird*>& birds);
  void PlaceDecorations(std::vector<K_Decoration>& layer);
  void KnockShotAway();
};
