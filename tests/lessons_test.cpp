// The tutorial lessons in the main mode: each lesson's birds, trigger, steering, hold on the
// chain and completion, the gem lesson's steering of the falling items, the spotlight's fade,
// gap and bird, and that a lesson once done never comes back to the same player.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/k_lang_table.h"
#include "game/k_game_globals.h"
#include "game/k_speech_bird.h"
#include "game/k_tutorial_spotlight.h"
#include "support/chain_fixture.h"

namespace {

constexpr int kEntryRun = 110;
constexpr int kBraking = 105;
constexpr int kStanding = 104;

// What the spotlight asked of its bird.
struct SpeechLog {
  std::string text;
  int side = -1;
  int shows = 0;
  int hides = 0;
  int renders = 0;
  bool visible = false;
};

class LoggingBird : public K_SpeechBird {
 public:
  explicit LoggingBird(SpeechLog* log) : log(log) {}
  void SetSide(int side) override { log->side = side; }
  void SetText(const char* text) override { log->text = text; }
  void Show() override {
    ++log->shows;
    log->visible = true;
  }
  void Hide() override {
    ++log->hides;
    log->visible = false;
  }
  void Render() override { ++log->renders; }

 private:
  SpeechLog* log;
};

class LessonTest : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    Put("source/lang/lang.lng", "id=49 name=shoot lesson\nid=50 name=egg lesson\n"
                                "id=51 name=gem lesson\n");
    g_profileRecord = K_UserProfile();
    g_profile = &g_profileRecord;
    game->spotlight.SetBird(std::make_unique<LoggingBird>(&speech));
  }

  // A fresh level on the straight path, in play at zoom 1, birds free to enter; with an egg
  // schedule (no egg runs, but the egg lesson enabled) when asked.
  void LoadLevel(bool eggLesson) {
    LevelFixture f = StraightLevel();
    if (eggLesson) f.Record(13, {25, 0, 3});
    game->LoadLevel(f.Write((work / "lesson.kelplvl").string()).c_str());
    PlayAtZoomOne();
    game->startCountdown = -10;
    game->launcher->MoveTo(400, K_Game::kLauncherY);
  }

  // Runs until the entry run is over; false when it never ends.
  bool RunEntry() {
    return RunUntil(
        [this] { return !game->chain.empty() && game->chain.front()->state != kEntryRun; },
        300);
  }

  // Fires at the standing chain and runs until the shot has reached it.
  void ShootIntoChain() {
    game->OnMouseDown(game->launcher->GetX(), 300, 1);
    ASSERT_NE(game->shot, nullptr) << "the press was swallowed";
    ASSERT_TRUE(RunUntil([this] { return game->shot == nullptr; }, 300));
  }

  SpeechLog speech;
};

// Each chain lesson by the player's flags and the level: its birds, its text, the bird the
// launcher is sent under, and the flags once the first shot has reached the chain.
TEST_F(LessonTest, ChainLessonsByPlayerAndLevel) {
  struct Case {
    const char* name;
    bool shootDone;
    bool eggLevel;
    const char* text;  // null: no lesson
    int focusIndex;
    bool eggThird;
  };
  const Case cases[] = {
      {"fresh player, plain level", false, false, "shoot lesson", 0, false},
      {"shooting done, egg level", true, true, "egg lesson", 1, true},
      {"fresh player, egg level: the egg text wins", false, true, "egg lesson", 1, true},
      {"shooting done, plain level", true, false, nullptr, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_profileRecord = K_UserProfile();
    g_profileRecord.lessonDone[0] = c.shootDone;
    speech = SpeechLog();
    LoadLevel(c.eggLevel);
    const int loaded = game->launcher->GetLoadedColour();
    ASSERT_TRUE(RunEntry());

    if (c.text == nullptr) {
      // No lesson: the chain walks on, nothing is shown, the mouse steers the launcher.
      EXPECT_EQ(game->chain.front()->state, 0);
      Frames(5);
      EXPECT_FALSE(game->spotlight.IsShown());
      EXPECT_EQ(speech.shows, 0);
      game->OnMouseMove(700, 0);
      Frames(60);
      EXPECT_NEAR(game->launcher->GetX(), 700, 1);
      game->OnMouseDown(700, 300, 1);
      EXPECT_NE(game->shot, nullptr);
      continue;
    }

    // The lesson's birds: two of the launcher's colour, then the egg on an egg level.
    ASSERT_GE(game->chain.size(), 3u);
    EXPECT_EQ(game->chain[0]->GetKind(), loaded);
    EXPECT_EQ(game->chain[1]->GetKind(), loaded);
    EXPECT_EQ(game->launcher->GetNextColour(), loaded);
    EXPECT_EQ(game->chain[2]->GetKind() == BIRD_EGG, c.eggThird);
    // The chain brakes instead of walking on, and the lesson shows with its text.
    EXPECT_EQ(game->chain.front()->state, kBraking);
    EXPECT_TRUE(game->spotlight.IsShown());
    EXPECT_EQ(speech.text, c.text);

    // Until the head stands, presses are swallowed (also the colour swap) and mouse moves
    // are ignored: the launcher goes under its bird.
    game->OnMouseDown(400, 300, 1);
    game->OnMouseDown(400, 300, 2);
    EXPECT_EQ(game->shot, nullptr);
    EXPECT_EQ(game->launcher->GetLoadedColour(), loaded);
    game->OnMouseMove(790, 0);
    ASSERT_TRUE(RunUntil([this] { return game->chain.front()->state == kStanding; }, 300));
    Frames(60);
    const float target = game->chain[static_cast<size_t>(c.focusIndex)]->x;
    EXPECT_FLOAT_EQ(g_tutorialFocus.y, target);
    EXPECT_NEAR(game->launcher->GetX(), target, 1);
    EXPECT_FLOAT_EQ(g_tutorialFocus.x, game->launcher->GetX());
    EXPECT_EQ(speech.shows, 1);
    EXPECT_EQ(speech.side, 0) << "the birds are on the left half: the bird comes from the right";

    // The chain waits for the player.
    const float headAt = game->chain.front()->pathPosition;
    Frames(600);
    EXPECT_FLOAT_EQ(game->chain.front()->pathPosition, headAt);
    EXPECT_EQ(game->chain.front()->state, kStanding);

    // The shot closes the spotlight; reaching the chain ends the lessons of this level.
    ShootIntoChain();
    EXPECT_FALSE(game->spotlight.IsShown());
    EXPECT_EQ(speech.hides, 1);
    EXPECT_EQ(g_profileRecord.lessonDone[0], 1);
    EXPECT_EQ(g_profileRecord.lessonDone[1], c.eggLevel ? 1 : 0);
    EXPECT_EQ(g_profileRecord.lessonDone[2], 0);
    for (uint8_t introduced : g_profileRecord.bonusIntroduced) EXPECT_EQ(introduced, 0);
    // Released, the chain moves on by itself.
    ASSERT_TRUE(RunUntil(
        [&] { return !game->chain.empty() && game->chain.back()->state != kStanding; }, 900));
  }
}

TEST_F(LessonTest, ADoneLessonNeverComesBackToThePlayer) {
  LoadLevel(false);
  ASSERT_TRUE(RunEntry());
  ASSERT_TRUE(RunUntil([this] { return game->chain.front()->state == kStanding; }, 300));
  ShootIntoChain();
  ASSERT_EQ(g_profileRecord.lessonDone[0], 1);

  // The same player on the next level: no lesson birds are asked for, no spotlight, no hold.
  speech = SpeechLog();
  LoadLevel(false);
  ASSERT_TRUE(RunEntry());
  EXPECT_EQ(game->chain.front()->state, 0);
  game->ShowLesson(0);  // the restore's way in refuses it too
  Frames(5);
  EXPECT_FALSE(game->spotlight.IsShown());
  EXPECT_EQ(speech.shows, 0);
  EXPECT_FALSE(game->LessonSteersLauncher());
  EXPECT_FALSE(game->LessonBlocksClick());

  // The flag is the first of the three lesson bytes of the saved record.
  uint8_t bytes[K_UserProfile::kFileSize];
  g_profileRecord.ToBytes(bytes);
  EXPECT_EQ(bytes[119], 1);
  EXPECT_EQ(bytes[120], 0);
  EXPECT_EQ(bytes[121], 0);
}

TEST_F(LessonTest, WithoutAPlayerNoLessonRunsAndNoFlagIsWritten) {
  g_profile = nullptr;
  LoadLevel(true);
  ASSERT_TRUE(RunEntry());
  EXPECT_EQ(game->chain.front()->state, 0);
  game->ShowLesson(2);
  Frames(3);
  EXPECT_FALSE(game->spotlight.IsShown());
  game->OnMouseDown(400, 300, 1);
  ASSERT_NE(game->shot, nullptr);
  game->AddFallingItem(BIRD_GEM, 400, 500);
  ASSERT_TRUE(RunUntil([this] { return game->fallingItems.empty(); }, 300));
  for (uint8_t done : g_profileRecord.lessonDone) EXPECT_EQ(done, 0);
}

// The gem lesson: the first combo gem opens it; while anything falls the items are slowed and
// the first falls straight, the chain stands, the launcher follows the item and presses are
// swallowed; a caught coin does not end it, a caught gem does.
TEST_F(LessonTest, GemLessonOpensWithTheComboGemAndEndsWithTheCatch) {
  g_profileRecord.lessonDone[0] = g_profileRecord.lessonDone[1] = 1;
  game->goal = game->birdsToCome = 30;
  FireIntoComboChain();
  ASSERT_TRUE(RunUntil([this] { return !game->fallingItems.empty(); }, 400));
  EXPECT_TRUE(game->spotlight.IsShown());
  EXPECT_EQ(speech.text, "gem lesson");
  const float gemX = game->fallingItems.front()->x;

  Frames(30);
  ASSERT_FALSE(game->fallingItems.empty());
  EXPECT_FLOAT_EQ(game->fallingItems.front()->x, gemX) << "the gem falls straight";
  EXPECT_LE(game->fallingItems.front()->speed, 100 + 300 * kDt);
  EXPECT_FLOAT_EQ(g_tutorialFocus.y, gemX);
  game->OnMouseDown(400, 300, 1);
  EXPECT_EQ(game->shot, nullptr);
  ASSERT_TRUE(RunUntil([this] { return game->fallingItems.empty(); }, 600));
  EXPECT_TRUE(Played(SND_GEM));
  EXPECT_EQ(g_profileRecord.lessonDone[2], 1);
  EXPECT_FALSE(game->spotlight.IsShown());
  EXPECT_EQ(speech.hides, 1);
}

TEST_F(LessonTest, FallingCoinsHoldPlayWithoutTheSpotlightAndDoNotEndTheGemLesson) {
  g_profileRecord.lessonDone[0] = g_profileRecord.lessonDone[1] = 1;
  K_ChainBird* walker = AddBird(2, 300, 0, 1, 70);
  game->AddFallingItem(BIRD_COIN, 650, 300);
  Frames(1);
  EXPECT_EQ(walker->state, kStanding);
  EXPECT_EQ(walker->direction, 0);
  EXPECT_TRUE(game->LessonBlocksClick());
  game->OnMouseMove(100, 0);
  ASSERT_TRUE(RunUntil([this] { return game->fallingItems.empty(); }, 600));
  EXPECT_TRUE(Played(SND_COIN));
  EXPECT_FALSE(game->spotlight.IsShown());
  EXPECT_EQ(speech.shows, 0);
  EXPECT_EQ(g_profileRecord.lessonDone[2], 0);
  // Nothing falls any more: presses and moves are the player's again.
  EXPECT_FALSE(game->LessonBlocksClick());
  EXPECT_FALSE(game->LessonSteersLauncher());
}

TEST_F(LessonTest, GemLessonSteeringOfTheItemsAndTheChain) {
  K_ChainBird* walking = AddBird(2, 400, 0, 1, 70);
  K_ChainBird* braking = AddBird(3, 360, kBraking, 1, 50);
  K_ChainBird* first = game->AddFallingItem(BIRD_GEM, -30, 100);
  K_ChainBird* second = game->AddFallingItem(BIRD_COIN, 850, 100);
  first->speed = 150;
  first->timer = 1;
  second->speed = 90;
  second->timer = -1;

  EXPECT_FLOAT_EQ(game->lesson3.Steer(), 0);
  EXPECT_FLOAT_EQ(first->speed, 70);
  EXPECT_FLOAT_EQ(second->speed, 90);  // not faster than 100: left alone
  EXPECT_FLOAT_EQ(first->timer, 0);
  EXPECT_FLOAT_EQ(second->timer, -1);
  EXPECT_FLOAT_EQ(first->x, 0);
  EXPECT_FLOAT_EQ(second->x, 800);
  for (K_ChainBird* b : {walking, braking}) {
    EXPECT_EQ(b->state, kStanding);
    EXPECT_EQ(b->direction, 0);
    EXPECT_FLOAT_EQ(b->speed, 0);
  }
  game->fallingItems.clear();
  game->ReleaseBird(first);
  game->ReleaseBird(second);
  EXPECT_FLOAT_EQ(game->lesson3.Steer(), -1);
}

// A restored game reopens what waits: the chain lessons over a standing head, the gem lesson
// while items fall; each only for a player who has not done it.
TEST_F(LessonTest, ARestoreReopensThePendingLesson) {
  struct Case {
    const char* name;
    uint8_t done[3];
    bool eggLevel;
    bool standing;
    bool falling;
    const char* text;  // null: none
  };
  const Case cases[] = {
      {"standing head, shooting pending", {0, 0, 0}, false, true, false, "shoot lesson"},
      {"standing head, egg pending", {1, 0, 0}, true, true, false, "egg lesson"},
      {"walking head", {0, 0, 0}, false, false, false, nullptr},
      {"items falling, gem pending", {1, 1, 0}, false, false, true, "gem lesson"},
      {"everything done", {1, 1, 1}, true, true, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    speech = SpeechLog();
    LoadLevel(c.eggLevel);
    std::copy(std::begin(c.done), std::end(c.done), g_profileRecord.lessonDone);
    AddBird(2, 300, c.standing ? kStanding : 0, c.standing ? 0 : 1, c.standing ? 0 : 70);
    if (c.falling) game->AddFallingItem(BIRD_GEM, 300, 300);
    game->ReopenLessons();
    EXPECT_EQ(game->spotlight.IsShown(), c.text != nullptr);
    if (c.text != nullptr) {
      EXPECT_EQ(speech.text, c.text);
    }
  }
}

// The spotlight alone, drawn over a white screen.
class SpotlightTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    Put("source/lang/lang.lng", "id=49 name=shoot lesson\nid=51 name=gem lesson\n");
    spot = std::make_unique<K_TutorialSpotlight>();
    spot->SetBird(std::make_unique<LoggingBird>(&speech));
    g_tutorialFocus = K_Point(100, 100);
  }
  void TearDown() override {
    spot.reset();
    ResourceTest::TearDown();
  }
  // One frame of the spotlight with that delta over white.
  void Draw(float dt) {
    ASSERT_TRUE(hge->Gfx_BeginScene());
    hge->Gfx_Clear(0xFFFFFFFF);
    spot->Update(dt);
    hge->Gfx_EndScene();
  }
  int Red(int x) { return static_cast<int>(hge->Gfx_ReadPixel(0, x, 300) >> 16 & 0xFF); }
  uint32_t BandAlpha() const { return spot->GetBandColour() >> 24; }

  std::unique_ptr<K_TutorialSpotlight> spot;
  SpeechLog speech;
};

TEST_F(SpotlightTest, FadesInToItsCapAndOutAgain) {
  spot->Hide();
  spot->Show(0);
  Draw(0.1f);
  EXPECT_FLOAT_EQ(spot->GetAlpha(), 40);
  EXPECT_EQ(BandAlpha(), 40u);
  Draw(0.275f);  // 0.375 s in: the bands are as dark as they get
  EXPECT_EQ(BandAlpha(), 150u);
  Draw(0.1f);
  EXPECT_FLOAT_EQ(spot->GetAlpha(), 190);
  Draw(0.1f);
  EXPECT_FLOAT_EQ(spot->GetAlpha(), 230);  // stops growing once past 200
  Draw(0.1f);
  EXPECT_FLOAT_EQ(spot->GetAlpha(), 230);
  EXPECT_EQ(BandAlpha(), 150u);

  // Paused: nothing fades, the bird is still drawn.
  const int renders = speech.renders;
  Draw(0);
  EXPECT_FLOAT_EQ(spot->GetAlpha(), 230);
  EXPECT_EQ(speech.renders, renders + 1);

  spot->Close();
  EXPECT_EQ(speech.hides, 1);
  Draw(0.1f);
  EXPECT_FLOAT_EQ(spot->GetAlpha(), 190);
  EXPECT_EQ(BandAlpha(), 150u);
  Draw(0.5f);
  EXPECT_FLOAT_EQ(spot->GetAlpha(), 0);
  EXPECT_EQ(Red(400), 255) << "at alpha 0 nothing is drawn";

  // Hidden, the bands are gone at once.
  spot->Show(0);
  Draw(0.5f);
  spot->Hide();
  EXPECT_FLOAT_EQ(spot->GetAlpha(), 0);
  EXPECT_EQ(BandAlpha(), 0u);
}

TEST_F(SpotlightTest, ShowingWhileShownKeepsTheFirstLesson) {
  spot->Hide();
  spot->Show(0);
  spot->Show(2);
  EXPECT_EQ(speech.text, "shoot lesson");
  spot->Close();
  spot->Show(2);
  EXPECT_EQ(speech.text, "gem lesson");
}

TEST_F(SpotlightTest, TheBirdComesOnTheThirdUpdateFromTheSideAwayFromTheTarget) {
  const struct {
    float target;
    int side;
  } cases[] = {{399, 0}, {400, 1}, {700, 1}, {-1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    speech = SpeechLog();
    g_tutorialFocus = K_Point(100, c.target);
    spot->Hide();
    spot->Show(0);
    Draw(kDt);
    Draw(kDt);
    EXPECT_EQ(speech.shows, 0);
    EXPECT_EQ(speech.renders, 0);
    Draw(kDt);
    EXPECT_EQ(speech.shows, 1);
    EXPECT_EQ(speech.side, c.side);
    EXPECT_EQ(speech.renders, 1);
  }
}

TEST_F(SpotlightTest, TheClearGapFollowsTheLauncherWithSoftEdges) {
  spot->Hide();
  spot->Show(0);
  for (float launcherX : {100.0f, 500.0f}) {
    SCOPED_TRACE(launcherX);
    g_tutorialFocus = K_Point(launcherX, 100);
    Draw(0.5f);
    const int x = static_cast<int>(launcherX);
    const int dark = 255 - 150;  // white under black at alpha 150
    for (int dx : {-300, -86, 86, 290}) {
      if (x + dx < 0 || x + dx >= 800) continue;
      EXPECT_NEAR(Red(x + dx), dark, 2) << dx;
    }
    for (int dx : {-74, 0, 74}) EXPECT_EQ(Red(x + dx), 255) << dx;
    // The soft edges, 10 px inside each band, brighten towards the gap.
    EXPECT_GT(Red(x - 80), dark + 20);
    EXPECT_LT(Red(x - 80), 255 - 20);
    EXPECT_LT(Red(x - 83), Red(x - 77));
    EXPECT_GT(Red(x + 80), dark + 20);
    EXPECT_LT(Red(x + 80), 255 - 20);
    EXPECT_LT(Red(x + 83), Red(x + 77));
  }
}

}  // namespace
