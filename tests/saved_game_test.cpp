// The saved game of both modes: what a save writes where, byte by byte; a save restored into
// the same level freshly loaded gives back the chain, the shot, the launcher, the timers and
// the counters; short, damaged and foreign files start the level fresh or lose only their bad
// records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/k_animation_table.h"
#include "engine/k_byte_io.h"
#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_profile_store.h"
#include "engine/k_settings.h"
#include "engine/k_user_profile.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_game_event.h"
#include "game/k_launcher.h"
#include "game/k_mini_game.h"
#include "game/k_object_pools.h"
#include "game/k_save_record.h"
#include "support/level_fixture.h"
#include "support/resource_fixture.h"

namespace fs = std::filesystem;

namespace {

// Events the games send through Record, in order of arrival. Loading a level may send some too, so
// a test that checks events clears this list after FreshMainGame or FreshVariant and before
// LoadGame.
std::vector<K_GameEvent> g_events;
// Copies the event out of its pointer, so a test can still read it long after the callback has
// returned.
void Record(K_GameEvent* e) { g_events.push_back(*e); }

// The engine takes a plain function as its frame function, so PlayFrame finds its game through
// this global. A test sets it before it runs frames, and TearDown clears it before the game is
// deleted.
K_IGame* g_playing = nullptr;
bool PlayFrame() {
  if (g_hge->Gfx_BeginScene()) {
    if (g_playing != nullptr) g_playing->RunFrame();
    g_hge->Gfx_EndScene();
  }
  // For the engine, false from the frame function means carry on; true would end the run early.
  return false;
}

// An ordinary chain bird's look. The damaged-record test also writes it into a gem's record, where
// a valid animation that is not a gem's has to be refused.
constexpr int kAnimWalking = 1;
constexpr int kAnimFlying = 8;
constexpr int kAnimMatched = 11;
constexpr int kAnimGem2 = 30;
constexpr int kAnimCoin = 22;

class SavedGameTest : public ResourceTest {
 protected:
  // The base class goes first because the paths below are built from its work folder. The bird
  // pool is filled before a test takes birds from it, and the Save folder exists before the store
  // is pointed at it.
  void SetUp() override {
    ResourceTest::SetUp();
    LoadParticles();
    if (g_animations.empty()) AddSharedAnimations();
    PreallocateBirds(130);
    g_events.clear();
    fs::create_directories(work / "Save");
    store = K_ProfileStore::GetInstance();
    // The store gets the folder with its closing slash, as the user folder tests do too.
    store->SetFolder((work / "Save").string() + "/");
    // SaveGame is given no path: its file follows from the store's folder and this last user.
    // savePath below must therefore spell the same folder and the same name, or the tests would
    // read another file.
    g_settings.SetLastUser("Ann");
    savePath = (work / "Save" / "Ann.sav").string();
    g_profileRecord = K_UserProfile();
    g_profile = &g_profileRecord;
  }
  // The games go first, while the pools and particles their birds use still exist. Deleting a null
  // pointer does nothing, so a test that made only some of the four games needs no checks here.
  void TearDown() override {
    g_playing = nullptr;
    delete game;
    delete restored;
    delete variant;
    delete restoredVariant;
    FreeObjectPools();
    ReleaseParticles();
    K_ProfileStore::Release();
    // Globals outlive the test, so Ann must not stay behind as the last user of the next one.
    g_settings = K_Settings();
    g_profile = nullptr;
    ResourceTest::TearDown();
  }

  // All four path points have y 200, so the path is a level line and a bird standing on it at x
  // 300 is given path position 300. The 30 in record 9 is the goal later checks rest on: a fresh
  // level has 30 birds to come, and a trailer with 31 is refused.
  std::string MainLevel() {
    LevelFixture f;
    f.Record(1, {18}).Record(4, {0, 200, 800, 200, 266, 200, 533, 200}).Record(9, {30});
    f.Record(6, {2}).Record(6, {3});
    return f.Write((work / "main.kelplvl").string());
  }
  // Two path records, one at y 200 and one at y 300, give the level two chains: chains[0] and
  // chains[1].
  std::string VariantLevel() {
    LevelFixture f;
    f.Record(4, {0, 200, 800, 200, 266, 200, 533, 200});
    f.Record(4, {0, 300, 800, 300, 266, 300, 533, 300});
    f.Record(6, {2}).Record(6, {5}).Record(10, {0, 1.5});
    return f.Write((work / "variant.kelplvl").string());
  }
  // The callback is set before the level loads, so events of the load are recorded too. The saving
  // and the restoring game both come from here, as LoadGame needs the same level already loaded.
  // The caller stores the game in a fixture pointer, and TearDown deletes it.
  K_Game* FreshMainGame() {
    K_Game* g = new K_Game();
    g->SetEventCallback(&Record);
    g->LoadLevel(MainLevel().c_str());
    return g;
  }
  K_MiniGame* FreshVariant() {
    K_MiniGame* g = new K_MiniGame();
    g->SetEventCallback(&Record);
    g->LoadLevel(VariantLevel().c_str());
    return g;
  }

  // Takes a bird from the pool and fills what the tests compare later; the list a test puts it in
  // then holds it. The two scales differ in sign, so a save that mixed up x and y would show.
  static K_ChainBird* Bird(int colour, int animation, float x, float y, float pathPosition) {
    K_ChainBird* bird = TakeBird();
    bird->SetColour(colour);
    SetBirdAnimation(bird, animation, 1, 1);
    bird->x = x;
    bird->y = y;
    bird->pathPosition = pathPosition;
    bird->direction = 1;
    bird->ScaleX() = -0.5f;
    bird->ScaleY() = 0.5f;
    return bird;
  }
  // A gem as the games make them: 32 px, scale 0.9.
  static K_ChainBird* Gem(float x, float y) {
    K_ChainBird* gem = Bird(BIRD_GEM, kAnimGem2, x, y, 0);
    gem->SetSize(32, 16, 16);
    // Replaces the -0.5 and 0.5 that Bird has set. The plain scale is set as well, because the
    // main-mode test expects it back as 0.9.
    gem->scale = gem->ScaleX() = gem->ScaleY() = 0.9f;
    gem->timer = -1;
    // An odd negative speed and a flight speed of 42 are unlikely to be right by chance, so a
    // field lost on the way through the file shows.
    gem->speed = -55.5f;
    gem->flightSpeed = 42;
    return gem;
  }
  // A shot has no bird record of its own: it travels in the trailer. Its timer is left alone here,
  // since a restored shot gets its y there.
  static K_ChainBird* Shot(int colour, float x, float y) {
    K_ChainBird* shot = Bird(colour, kAnimFlying, x, y, 0);
    shot->inFlight = 1;
    shot->flightSpeed = 600;
    return shot;
  }

  std::string SavedBytes() const { return ReadFile(savePath); }
  void WriteSaved(const std::string& bytes) const { WriteFile(savePath, bytes); }

  K_ProfileStore* store = nullptr;
  std::string savePath;
  // A test saves from game or variant and loads into restored or restoredVariant. They are
  // members, not locals, because a failed ASSERT returns from the test at once and TearDown still
  // has to delete them.
  K_Game* game = nullptr;
  K_Game* restored = nullptr;
  K_MiniGame* variant = nullptr;
  K_MiniGame* restoredVariant = nullptr;
};

// Everything LoadBirdFromRecord gives back. A falling item's animation steps once on its way
// back.
void ExpectSameBird(K_ChainBird& a, K_ChainBird& b, bool falling) {
  EXPECT_EQ(a.GetKind(), b.GetKind());
  EXPECT_EQ(a.GetAnimationId(), b.GetAnimationId());
  // The restoring step can move a falling item on to another frame, so the frame is compared only
  // for the other birds.
  if (!falling) {
    EXPECT_EQ(a.GetFrame(), b.GetFrame());
  }
  EXPECT_FLOAT_EQ(a.x, b.x);
  EXPECT_FLOAT_EQ(a.y, b.y);
  EXPECT_FLOAT_EQ(a.pathPosition, b.pathPosition);
  EXPECT_FLOAT_EQ(a.ScaleX(), b.ScaleX());
  EXPECT_FLOAT_EQ(a.ScaleY(), b.ScaleY());
  EXPECT_FLOAT_EQ(a.speed, b.speed);
  EXPECT_FLOAT_EQ(a.timer, b.timer);
  EXPECT_FLOAT_EQ(a.timer2, b.timer2);
  EXPECT_EQ(a.flightSpeed, b.flightSpeed);
  EXPECT_EQ(a.direction, b.direction);
  EXPECT_EQ(a.state, b.state);
  EXPECT_EQ(a.strikeMark, b.strikeMark);
  EXPECT_EQ(a.landing, b.landing);
  EXPECT_EQ(a.GetBonus(), b.GetBonus());
  EXPECT_FLOAT_EQ(a.GetBonusCountdown(), b.GetBonusCountdown());
}

// Copies the pointers of any list with begin and end into a vector, so that pendingList, dyingList
// and flyingBirds can go to ExpectSameBirds. The birds stay where they are.
template <class List>
std::vector<K_ChainBird*> Birds(const List& list) {
  return std::vector<K_ChainBird*>(list.begin(), list.end());
}

void ExpectSameBirds(const std::vector<K_ChainBird*>& a, const std::vector<K_ChainBird*>& b,
                     bool falling = false) {
  // Stops this helper before the loop could index past the shorter list. ASSERT returns from the
  // helper alone, so the calling test carries on with its other checks.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectSameBird(*a[i], *b[i], falling);
  }
}

TEST_F(SavedGameTest, TheFileHoldsEachFieldAtItsPlaceAndTheTrailerLast) {
  game = FreshMainGame();
  // Nearly every field gets a value of its own, so two fields written in each other's place would
  // both fail below.
  K_ChainBird* bird = Bird(3, kAnimWalking, 123.5f, 201.25f, 77.75f);
  bird->state = 104;
  bird->timer = 3.5f;
  bird->timer2 = 0.25f;
  bird->strikeMark = 100;
  bird->landing = true;
  bird->direction = -1;
  bird->SetBonus(BONUS_PAUSE);
  bird->SetBonusCountdown(12.5f);
  game->chain.push_back(bird);
  game->birdsToCome = 17;
  game->notInPlay = false;
  game->launcher->LoadBird(2);
  game->launcher->SetNextColour(3);
  ASSERT_TRUE(game->SaveGame());

  const std::string file = SavedBytes();
  // One chain bird and the trailer: two records of equal size, with no header before them.
  ASSERT_EQ(file.size(), 2 * K_SaveRecord::kSize);
  const uint8_t* b = reinterpret_cast<const uint8_t*>(file.data());
  // The first number says what a record is: 1 for a bird of the chain here, 5 for the trailer
  // further down.
  EXPECT_EQ(GetI32(b + 0), 1);
  EXPECT_EQ(GetI32(b + 4), 3);
  EXPECT_EQ(GetI32(b + 8), kAnimWalking);
  EXPECT_FLOAT_EQ(GetF32(b + 12), 123.5f);
  EXPECT_FLOAT_EQ(GetF32(b + 16), 201.25f);
  EXPECT_FLOAT_EQ(GetF32(b + 20), 77.75f);
  EXPECT_FLOAT_EQ(GetF32(b + 24), -0.5f);
  EXPECT_FLOAT_EQ(GetF32(b + 36), 3.5f);
  EXPECT_EQ(GetI32(b + 44), -1);
  EXPECT_EQ(GetI32(b + 48), 104);
  // Main mode keeps strikeMark at byte 52. The variant test with chain 7 changes the same place to
  // name another chain.
  EXPECT_EQ(GetI32(b + 52), 100);
  EXPECT_FLOAT_EQ(GetF32(b + 56), 0.25f);
  EXPECT_EQ(GetU32(b + 60), 1u);  // the flag byte, then three zero bytes
  EXPECT_EQ(GetI32(b + 64), BONUS_PAUSE);
  EXPECT_FLOAT_EQ(GetF32(b + 68), 12.5f);

  // With one bird saved, the trailer starts one record in. With n birds it starts at n times
  // kSize.
  const uint8_t* t = b + K_SaveRecord::kSize;
  EXPECT_EQ(GetI32(t + 0), 5);
  EXPECT_EQ(GetI32(t + 4), 0);    // no shot: no animation
  EXPECT_EQ(GetI32(t + 40), 17);  // birds to come
  EXPECT_EQ(GetI32(t + 44), 3);   // next colour
  EXPECT_EQ(GetI32(t + 48), 0);   // in play
  EXPECT_EQ(GetI32(t + 52), 0);
  EXPECT_EQ(GetI32(t + 64), 2);   // loaded colour
  EXPECT_EQ(GetI32(t + 72), -1);  // no shot
  // The record is reused: the fields a trailer does not use keep the last bird's.
  EXPECT_EQ(GetI32(t + 8), kAnimWalking);
  EXPECT_FLOAT_EQ(GetF32(t + 56), 0.25f);
}

TEST_F(SavedGameTest, AMainModeLevelComesBackAsItWasSaved) {
  game = FreshMainGame();
  game->startCountdown = -10;
  game->notInPlay = false;
  K_ChainBird* head = Bird(2, kAnimWalking, 300, 200, 300);
  // The three chain birds cover different cases: one standing still with a bonus, one egg with
  // coins, and one still off the path at y 240.
  head->state = 104;  // standing still
  head->timer = 3.5f;
  head->direction = 0;
  head->SetBonus(BONUS_REVERSE);
  head->SetBonusCountdown(11.25f);
  K_ChainBird* egg = Bird(2, kAnimWalking, 260, 200, 260);
  egg->SetSpecial(2);  // an egg with coins
  // Deliberately not 25: the restored egg is expected to have 25, so this shows that the time does
  // not come from the file.
  egg->SetTreasureTime(3);
  K_ChainBird* landing = Bird(3, 10, 215, 240, 220);  // still flying to its place
  landing->landing = true;
  landing->strikeMark = 100;
  game->chain = {head, egg, landing};
  K_ChainBird* coin = Bird(BIRD_COIN, kAnimCoin, 90, 80, 0);
  // Turns the -0.5 from Bird into 0.5; the restored coin is expected to have 0.5 as its plain
  // scale too.
  coin->ScaleX() = 0.5f;
  coin->timer = 1;
  coin->speed = 120;
  coin->flightSpeed = 30;
  game->fallingItems = {Gem(100, 100), coin};
  // Path position -40 lies before the start of the path, so a negative position has to survive the
  // save.
  K_ChainBird* pending = Bird(3, kAnimWalking, 0, 200, -40);
  pending->state = 110;
  game->pendingList.push_back(pending);
  game->dyingList.push_back(Bird(2, kAnimMatched, 500, 150, 0));
  game->shot = Shot(3, 400, 350);
  game->launcher->LoadBird(3);
  game->launcher->SetNextColour(2);
  game->launcher->ShowAimBeam(true);
  // Set after the beam is switched on, so the time that gets saved is 7.25 and not one that
  // switching on might give.
  game->launcher->RestoreBeamTime(7.25f);
  game->birdsToCome = 18;
  ASSERT_TRUE(game->SaveGame());
  // Three chain birds, two falling items, one pending and one dying bird make seven records, and
  // the trailer is the eighth. The shot adds none.
  EXPECT_EQ(SavedBytes().size(), 8 * K_SaveRecord::kSize);

  restored = FreshMainGame();
  // Drops the events of loading the level, so the single event counted below is the one LoadGame
  // sends.
  g_events.clear();
  ASSERT_TRUE(restored->LoadGame(savePath.c_str()));
  {
    SCOPED_TRACE("chain");
    ExpectSameBirds(restored->chain, game->chain);
  }
  {
    SCOPED_TRACE("falling");
    ExpectSameBirds(restored->fallingItems, game->fallingItems, true);
  }
  ExpectSameBirds(Birds(restored->pendingList), Birds(game->pendingList));
  ExpectSameBirds(Birds(restored->dyingList), Birds(game->dyingList));
  // An egg with coins starts its treasure time afresh; a landing bird keeps landing.
  EXPECT_FLOAT_EQ(restored->chain[1]->GetTreasureTime(), 25);
  EXPECT_TRUE(restored->chain[2]->landing);
  // An effect is a pointer and cannot come out of the file; loading has to give the dying bird a
  // new one.
  EXPECT_NE(restored->dyingList.front()->effect, nullptr);
  EXPECT_FLOAT_EQ(restored->fallingItems[0]->scale, 0.9f);
  EXPECT_FLOAT_EQ(restored->fallingItems[1]->scale, 0.5f);

  ASSERT_NE(restored->shot, nullptr);
  EXPECT_EQ(restored->shot->GetKind(), 3);
  EXPECT_FLOAT_EQ(restored->shot->x, 400);
  EXPECT_FLOAT_EQ(restored->shot->y, 350);
  EXPECT_FLOAT_EQ(restored->shot->timer, 350);  // its previous y
  EXPECT_EQ(restored->shot->flightSpeed, 600);
  EXPECT_EQ(restored->shot->GetAnimationId(), kAnimFlying);
  EXPECT_TRUE(restored->shot->inFlight);

  EXPECT_EQ(restored->launcher->GetLoadedColour(), 3);
  EXPECT_EQ(restored->launcher->GetNextColour(), 2);
  EXPECT_TRUE(restored->launcher->IsAimBeamOn());
  EXPECT_FLOAT_EQ(restored->launcher->GetBeamTime(), 7.25f);
  EXPECT_EQ(restored->birdsToCome, 18);
  EXPECT_FALSE(restored->notInPlay);
  EXPECT_TRUE(restored->IsPaused());
  EXPECT_FLOAT_EQ(restored->startCountdown, -10);
  // The opening zoom is over at once in a restored level: full zoom and no zoom-in phase.
  EXPECT_FLOAT_EQ(restored->zoom, 1);
  EXPECT_FALSE(restored->zoomInPhase);
  ASSERT_EQ(g_events.size(), 1u);
  EXPECT_EQ(g_events[0].id, MSG_GAME_PROGRESS);
  // Progress counts the birds that have already come: 30 of the goal less 18 to come is 12, so 12
  // / 30 = 0.4.
  EXPECT_FLOAT_EQ(g_events[0].progress, 12.0f / 30);
  EXPECT_EQ(g_events[0].count, 0);
}

TEST_F(SavedGameTest, AnEmptyFieldSavesOnlyTheTrailer) {
  game = FreshMainGame();
  // A fresh level has 30 to come, so 25 after loading can only be the saved number.
  game->birdsToCome = 25;
  game->notInPlay = true;  // saved during the intro
  ASSERT_TRUE(game->SaveGame());
  EXPECT_EQ(SavedBytes().size(), K_SaveRecord::kSize);
  restored = FreshMainGame();
  ASSERT_TRUE(restored->LoadGame(savePath.c_str()));
  EXPECT_TRUE(restored->chain.empty());
  EXPECT_EQ(restored->shot, nullptr);
  EXPECT_EQ(restored->birdsToCome, 25);
  EXPECT_TRUE(restored->notInPlay);
}

TEST_F(SavedGameTest, AVariantLevelComesBackPausedWithoutItsStartDelay) {
  variant = FreshVariant();
  variant->startDelay = 0;
  K_ChainBird* a = Bird(2, kAnimWalking, 330, 200, 330);
  K_ChainBird* b = Bird(5, kAnimWalking, 290, 200, 290);
  b->state = 100;  // pushed
  K_ChainBird* c = Bird(5, 10, 200, 320, 210);
  c->landing = true;
  // The mark equals the index of the chain that holds this bird, chains[1].
  c->strikeMark = 1;
  variant->chains[0] = {a, b};
  variant->chains[1] = {c};
  variant->fallingGems.push_back(Gem(60, 400));
  K_ChainBird* flying = Bird(2, 12, 500, 120, 0);
  flying->timer2 = 0.5f;
  flying->speed = 200;
  variant->flyingBirds.push_back(flying);
  variant->shot = Shot(5, 250, 420);
  variant->launcher->LoadBird(2);
  variant->launcher->SetNextColour(5);
  variant->timeLeft = 42.5f;
  ASSERT_TRUE(variant->SaveGame());
  // Two birds in the first chain, one in the second, a gem and a flying bird make five records;
  // the trailer with the shot is the sixth.
  EXPECT_EQ(SavedBytes().size(), 6 * K_SaveRecord::kSize);

  restoredVariant = FreshVariant();
  g_events.clear();
  ASSERT_TRUE(restoredVariant->LoadGame(savePath.c_str()));
  ExpectSameBirds(restoredVariant->chains[0], variant->chains[0]);
  ExpectSameBirds(restoredVariant->chains[1], variant->chains[1]);
  ExpectSameBirds(restoredVariant->fallingGems, variant->fallingGems, true);
  ExpectSameBirds(Birds(restoredVariant->flyingBirds), Birds(variant->flyingBirds));
  ASSERT_NE(restoredVariant->shot, nullptr);
  EXPECT_EQ(restoredVariant->shot->GetKind(), 5);
  EXPECT_FLOAT_EQ(restoredVariant->shot->y, 420);
  EXPECT_EQ(restoredVariant->launcher->GetLoadedColour(), 2);
  EXPECT_EQ(restoredVariant->launcher->GetNextColour(), 5);
  EXPECT_FLOAT_EQ(restoredVariant->timeLeft, 42.5f);
  EXPECT_TRUE(restoredVariant->IsPaused());
  EXPECT_FLOAT_EQ(restoredVariant->startDelay, 0);

  // Resumed, it plays on from there and never announces a start.
  restoredVariant->SetPaused(false);
  g_playing = restoredVariant;
  hge->System_SetState(HGE_FRAMEFUNC, &PlayFrame);
  ASSERT_TRUE(hge->System_RunFrames(60));
  // The list was cleared before LoadGame, so this covers the load as well as the 60 frames.
  for (const K_GameEvent& e : g_events) EXPECT_NE(e.id, MSG_PLAY_STARTED);
  EXPECT_LT(restoredVariant->timeLeft, 42.5f);
}

TEST_F(SavedGameTest, ShortForeignAndDamagedFilesStartTheLevelFresh) {
  game = FreshMainGame();
  game->chain = {Bird(2, kAnimWalking, 300, 200, 300), Bird(3, kAnimWalking, 260, 200, 260)};
  game->birdsToCome = 20;
  ASSERT_TRUE(game->SaveGame());
  const std::string good = SavedBytes();
  // Ten whole records long, so the length alone gives no reason to refuse it. The seed is fixed
  // and every run sees the same bytes; the top byte is used because the low bits of such a
  // generator repeat after a few steps.
  std::string noise(10 * K_SaveRecord::kSize, '\0');
  uint32_t seed = 12345;
  for (char& ch : noise) {
    seed = seed * 1103515245u + 12345u;
    ch = char(seed >> 24);
  }

  struct Case {
    const char* name;
    bool write;
    std::string bytes;
    bool loads;
    size_t chain;
  };
  // The good file is two birds and a trailer. Cut to two records it has lost the trailer and is
  // refused, although both birds are whole. With 40 bytes added it still loads: the piece is
  // shorter than a record and is ignored.
  const Case cases[] = {
      {"missing", false, "", false, 0},
      {"empty", true, "", false, 0},
      {"shorter than a record", true, good.substr(0, K_SaveRecord::kSize - 1), false, 0},
      {"a trailing piece", true, good + std::string(40, '\x7f'), true, 2},
      {"cut before its trailer", true, good.substr(0, 2 * K_SaveRecord::kSize), false, 0},
      {"noise", true, noise, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the file of the case before would still be there, and "missing" would not be
    // missing.
    fs::remove(savePath);
    if (c.write) WriteSaved(c.bytes);
    delete restored;
    restored = FreshMainGame();
    // Counted after the level has loaded, so birds the level itself took are already out of the
    // pool and the difference is LoadGame's alone.
    const size_t pool = g_birdPool.size();
    EXPECT_EQ(restored->LoadGame(savePath.c_str()), c.loads);
    EXPECT_EQ(restored->chain.size(), c.chain);
    // Free birds plus restored birds must give the old count. For a refused file this means that
    // birds already read from it went back to the pool.
    EXPECT_EQ(g_birdPool.size() + c.chain, pool);
    if (!c.loads) {
      // Nothing changed: the level plays from its start.
      EXPECT_FALSE(restored->IsPaused());
      EXPECT_EQ(restored->birdsToCome, 30);
      EXPECT_TRUE(restored->notInPlay);
      EXPECT_GT(restored->startCountdown, 0);
    }
  }
}

TEST_F(SavedGameTest, ARecordThatCannotBeTakenIsDroppedAndTheRestComesBack) {
  game = FreshMainGame();
  game->chain = {Bird(2, kAnimWalking, 300, 200, 300), Bird(3, kAnimWalking, 260, 200, 260)};
  game->fallingItems = {Gem(100, 100)};
  ASSERT_TRUE(game->SaveGame());
  const std::string good = SavedBytes();
  const float nan = std::numeric_limits<float>::quiet_NaN();

  struct Case {
    const char* name;
    size_t record;  // 0, 1 the chain birds, 2 the gem, 3 the trailer
    size_t offset;
    bool isFloat;
    int32_t value;
    float floatValue;
  };
  // Each case spoils one field of a good file, at the offsets the layout test pins down: 4 kind, 8
  // animation, 12 x, 20 path position, 44 direction, 48 state, 64 bonus. A dropped record then has
  // a single cause.
  const Case cases[] = {
      {"unknown kind", 0, 4, false, 9999, 0},
      {"a gem in the chain", 0, 4, false, BIRD_GEM, 0},
      {"unknown animation", 0, 8, false, 999, 0},
      {"bonus out of range", 0, 64, false, 9, 0},
      {"direction out of range", 0, 44, false, 5, 0},
      {"unknown movement state", 0, 48, false, 55, 0},
      {"position not a number", 0, 12, true, 0, nan},
      {"path position infinite", 0, 20, true, 0, std::numeric_limits<float>::infinity()},
      {"a gem without a gem's look", 2, 8, false, kAnimWalking, 0},
      {"a bird among the falling items", 2, 4, false, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = good;
    // Record start plus field offset: the gem case with offset 8 writes at 2 * kSize + 8, the
    // gem's animation.
    uint8_t* at =
        reinterpret_cast<uint8_t*>(bytes.data()) + c.record * K_SaveRecord::kSize + c.offset;
    if (c.isFloat) PutF32(at, c.floatValue); else PutI32(at, c.value);
    WriteSaved(bytes);
    delete restored;
    restored = FreshMainGame();
    const size_t pool = g_birdPool.size();
    ASSERT_TRUE(restored->LoadGame(savePath.c_str()));
    const size_t kept = restored->chain.size() + restored->fallingItems.size();
    // Three birds were saved and one record is bad, so two come back, whichever list lost one.
    EXPECT_EQ(kept, 2u);
    EXPECT_EQ(g_birdPool.size() + kept, pool);
    EXPECT_TRUE(restored->IsPaused());
  }

  // A trailer whose colours the launcher cannot hold makes the file no saved game at all.
  struct TrailerCase {
    const char* name;
    size_t offset;
    int32_t value;
  };
  // Here all bird records are good, yet the chain must stay empty: the trailer decides about the
  // whole file. The goal is 30, so 31 birds to come is the first number too many.
  for (const TrailerCase c : {TrailerCase{"next colour 0", 44, 0},
                              TrailerCase{"loaded colour 9", 64, 9},
                              TrailerCase{"a shot of kind 12", 72, 12},
                              TrailerCase{"more birds to come than the goal", 40, 31}}) {
    SCOPED_TRACE(c.name);
    std::string bytes = good;
    PutI32(reinterpret_cast<uint8_t*>(bytes.data()) + 3 * K_SaveRecord::kSize + c.offset, c.value);
    WriteSaved(bytes);
    delete restored;
    restored = FreshMainGame();
    EXPECT_FALSE(restored->LoadGame(savePath.c_str()));
    EXPECT_TRUE(restored->chain.empty());
  }
}

TEST_F(SavedGameTest, AVariantBirdOfAChainTheLevelLacksIsDropped) {
  variant = FreshVariant();
  K_ChainBird* bird = Bird(2, kAnimWalking, 330, 200, 330);
  variant->chains[0] = {bird, Bird(5, kAnimWalking, 290, 200, 290)};
  ASSERT_TRUE(variant->SaveGame());
  std::string bytes = SavedBytes();
  // The first record is the bird of kind 2, so the bird of kind 5 is the one left in chains[0].
  PutI32(reinterpret_cast<uint8_t*>(bytes.data()) + 52, 7);  // chain 7 of a two-path level
  WriteSaved(bytes);
  restoredVariant = FreshVariant();
  const size_t pool = g_birdPool.size();
  ASSERT_TRUE(restoredVariant->LoadGame(savePath.c_str()));
  ASSERT_EQ(restoredVariant->chains[0].size(), 1u);
  EXPECT_EQ(restoredVariant->chains[0][0]->GetKind(), 5);
  EXPECT_TRUE(restoredVariant->chains[1].empty());
  // One bird fewer in the pool is the one kept; the dropped one has been given back.
  EXPECT_EQ(g_birdPool.size(), pool - 1);
}

TEST_F(SavedGameTest, AWriteThatFailsSaysSoAndLeavesTheOldFile) {
  game = FreshMainGame();
  ASSERT_TRUE(game->SaveGame());
  const std::string before = SavedBytes();
  // The folder cannot take the new file: its temporary name is taken by a folder.
  fs::create_directories(savePath + ".tmp");
  // Makes the new save differ from the old one; otherwise the comparison below could not tell
  // whether the file was replaced.
  game->birdsToCome = 3;
  EXPECT_FALSE(game->SaveGame());
  EXPECT_EQ(SavedBytes(), before);
  // Without a valid player there is no file to write.
  fs::remove(savePath + ".tmp");
  // The blocking folder is gone by now, so the empty name is the only reason left for this save to
  // fail.
  g_settings.SetLastUser("");
  EXPECT_FALSE(game->SaveGame());
}

}  // namespace
