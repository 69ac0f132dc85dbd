// The level-won board driven through the router: which lines it fills and where, the reveal's
// timing and how clicks and keys hurry it, the photo at the end, and the way out to the town.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/k_app_state.h"
#include "engine/k_message_codes.h"
#include "engine/k_photo_state.h"
#include "engine/k_resource_ids.h"
#include "engine/k_window_id.h"
#include "screens/k_statistics_wnd.h"
#include "support/window_fixture.h"

using ::testing::ElementsAre;

namespace {

constexpr float kDt = 1.0f / 16;  // frames of a 16th of a second add up exactly

void SetStatistics(std::initializer_list<int> colours, int score, int combos, float seconds) {
  std::memset(g_statColourCounts, 0, sizeof(g_statColourCounts));
  int i = 0;
  for (int n : colours) g_statColourCounts[i++] = n;
  g_statLevelScore = score;
  g_statCombos = combos;
  g_statPlayTime = seconds;
}

class StatisticsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    PutTexts({{30, "Next"}});
    PutSound(SND_LEVEL_WIN);
    board = Add<K_StatisticsWnd>(WND_STATISTICS);
    g_snapshotTaken = false;
  }
  void TearDown() override {
    g_snapshotTaken = false;
    SetStatistics({}, 0, 0, 0);
    WindowTest::TearDown();
  }
  // Frames until the reveal reaches the state; the seconds it took.
  float RunUntil(int state, int maxFrames = 400) {
    int frames = 0;
    while (board->GetRevealState() < state && frames < maxFrames) {
      Frames(1, kDt);
      ++frames;
    }
    return float(frames) * kDt;
  }
  void ClickClose() { Click(89 + 233 + 60, 470 + 25); }

  K_StatisticsWnd* board = nullptr;
};

TEST_F(StatisticsTest, FillsOneLinePerScoredColourAndLaysThemOutByCount) {
  struct Case {
    std::initializer_list<int> colours;
    int lines;
    float firstY;  // the first colour line's row below the origin
  };
  for (const Case& c :
       {Case{{0, 4, 0, 0, 0, 0, 0, 0, 1}, 2, 165}, Case{{1, 1, 1, 1, 1}, 5, 165},
        Case{{1, 1, 1, 1, 1, 1}, 6, 145}, Case{{1, 2, 3, 4, 5, 6, 7, 8, 1200}, 9, 145}}) {
    SetStatistics(c.colours, 5, 1, 1);
    board->FillLines();
    board->SetPosition(10, 20);
    const int n = board->GetColourLineCount();
    ASSERT_EQ(n, c.lines);
    EXPECT_FLOAT_EQ(board->GetLine(0).GetY(), 20 + (n == 1 ? 310 : c.firstY)) << n;
    // The last colour line sits left of the score line.
    EXPECT_FLOAT_EQ(board->GetLine(n - 1).GetX(), 10 + 180) << n;
    EXPECT_FLOAT_EQ(board->GetLine(n - 1).GetY(), 20 + 310) << n;
    EXPECT_FLOAT_EQ(board->GetLine(K_StatisticsWnd::kScoreLine).GetX(), 10 + 320);
    if (n > 2) {
      EXPECT_FLOAT_EQ(board->GetLine(1).GetX(), 10 + 320);
      EXPECT_FLOAT_EQ(board->GetLine(2).GetY(), 20 + c.firstY + 40);
    }
  }
  // Icons follow the colours that scored; counts are clamped, the score is not.
  SetStatistics({0, 4, 0, 0, 0, 0, 0, 0, 1200}, 12345, 3, 95.9f);
  board->FillLines();
  EXPECT_EQ(board->GetLine(0).GetIconType(), 1);
  EXPECT_EQ(board->GetLine(0).GetValue(), 4);
  EXPECT_EQ(board->GetLine(1).GetIconType(), 8);
  EXPECT_EQ(board->GetLine(1).GetValue(), 999);
  EXPECT_EQ(board->GetLine(K_StatisticsWnd::kScoreLine).GetValue(), 12345);
  EXPECT_EQ(board->GetLine(K_StatisticsWnd::kCombosLine).GetValue(), 3);
  EXPECT_EQ(board->GetLine(K_StatisticsWnd::kTimeLine).GetValue(), 95);
}

TEST_F(StatisticsTest, RevealsALineEveryHalfSecondAndOnlyThenLeadsToTheTown) {
  SetStatistics({3, 0, 5}, 420, 2, 61);
  manager->Show(WND_STATISTICS);
  EXPECT_NE(Channel(SND_LEVEL_WIN), 0u);
  Frames(3, kDt);
  EXPECT_LT(board->GetFlyProgress(), 1);
  Frames(3, kDt);
  EXPECT_FLOAT_EQ(board->GetFlyProgress(), 1) << "in after a third of a second";
  EXPECT_FLOAT_EQ(board->GetOverlayAlpha(), 200);
  EXPECT_EQ(board->GetRevealed(), 0);
  EXPECT_FLOAT_EQ(board->GetLine(0).GetX(), 89 + 180);
  EXPECT_FLOAT_EQ(board->GetLine(0).GetY(), 165);

  // Clicks and keys before the end of the reveal never close the board.
  Key(13);
  Key(27);
  EXPECT_TRUE(messages.empty());
  manager->Hide(WND_STATISTICS);  // start over without hurrying
  manager->Show(WND_STATISTICS);
  messages.clear();

  float t = RunUntil(K_StatisticsWnd::kScore);
  EXPECT_NEAR(t, 1.0f, 0.01f) << "two lines, 0.5 s apart";
  EXPECT_EQ(board->GetRevealed(), 2);
  EXPECT_NEAR(RunUntil(K_StatisticsWnd::kCombos), 0.5f, 0.01f);
  EXPECT_NEAR(RunUntil(K_StatisticsWnd::kTime), 0.5f, 0.01f);
  EXPECT_NEAR(RunUntil(K_StatisticsWnd::kPhotoDelay), 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(board->GetRevealTimer(), 25);
  Frames(1, kDt);  // no photo was taken: done at once
  EXPECT_EQ(board->GetRevealState(), K_StatisticsWnd::kDone);
  EXPECT_TRUE(messages.empty());

  ClickClose();
  EXPECT_THAT(messages, ElementsAre("statistics_wnd:1006"));
  EXPECT_FALSE(board->IsVisible());
  ClickClose();  // a second click on the leaving board sends nothing more
  EXPECT_EQ(messages.size(), 1u);
  // Out in a third of a second while the screen goes wholly black, then to the town.
  int frames = 0;
  while (manager->IsShown(WND_STATISTICS) && frames < 100) {
    Frames(1, kDt);
    ++frames;
  }
  EXPECT_EQ(frames, 6);
  EXPECT_FLOAT_EQ(board->GetOverlayAlpha(), 255);
  EXPECT_THAT(messages, ElementsAre("statistics_wnd:1006", "statistics_wnd:1007"));
  EXPECT_THAT(appCodes, ElementsAre(MSG_LEAVE_LEVEL));
}

TEST_F(StatisticsTest, WithoutScoredColoursTheScoreComesHalfASecondAfterShow) {
  SetStatistics({}, 100, 0, 10);
  manager->Show(WND_STATISTICS);
  Frames(1, kDt);
  EXPECT_EQ(board->GetRevealState(), K_StatisticsWnd::kScore) << "no colour step spent";
  EXPECT_NEAR(kDt + RunUntil(K_StatisticsWnd::kCombos), 0.5f, 0.01f);
  EXPECT_EQ(board->GetRevealed(), 0);
}

TEST_F(StatisticsTest, ClicksHurryTheLinesAndAMouseClickTheWaitForThePhoto) {
  SetStatistics({1, 1, 1, 1}, 100, 0, 10);
  g_snapshotTaken = true;
  g_photoTexture = 1;
  g_photoAnim = 34;
  manager->Show(WND_STATISTICS);
  Frames(1, kDt);
  Click(10, 10);  // during the fly-in: no hurry
  EXPECT_FLOAT_EQ(board->GetRevealTimer(), 0.4375f);
  Frames(5, kDt);
  ASSERT_FLOAT_EQ(board->GetFlyProgress(), 1);
  Click(10, 10);
  // The lines, then the score, combos and time, one frame each.
  for (int revealed = 1; revealed <= 4; ++revealed) {
    Frames(1, kDt);
    EXPECT_EQ(board->GetRevealed(), revealed);
  }
  Frames(3, kDt);
  ASSERT_EQ(board->GetRevealState(), K_StatisticsWnd::kPhotoDelay);
  EXPECT_FLOAT_EQ(board->GetRevealTimer(), 25) << "the photo delay is set again";
  Key(13);  // a key does not hurry the photo, nor close the board
  Frames(1, kDt);
  EXPECT_EQ(board->GetRevealState(), K_StatisticsWnd::kPhotoDelay);
  EXPECT_FLOAT_EQ(board->GetRevealTimer(), 25 - 2 * kDt) << "the wait runs at twice the frame time";
  Click(10, 10);
  Frames(1, kDt);
  EXPECT_EQ(board->GetRevealState(), K_StatisticsWnd::kPhoto);
  EXPECT_TRUE(board->GetPhotoCard().IsActive());
  ClickClose();
  EXPECT_TRUE(messages.empty()) << "the close button waits for the photo";
  const float t = RunUntil(K_StatisticsWnd::kDone);
  EXPECT_NEAR(t, 1.05f, 0.1f) << "the card grows and rises";
  EXPECT_TRUE(board->GetPhotoCard().IsFinished());
  Key(27);
  EXPECT_THAT(messages, ElementsAre("statistics_wnd:1006"));
}

// The sparkle bursts need the baked effects.
class BakedStatisticsTest : public BakedWindowTest {};

TEST_F(BakedStatisticsTest, EachBurstIsLetRunOutFourSecondsAfterItWasSpawned) {
  SetStatistics({3}, 20, 0, 3);
  g_snapshotTaken = false;
  auto* board = Add<K_StatisticsWnd>(WND_STATISTICS);
  manager->Show(WND_STATISTICS);
  Frames(8, kDt);  // the line at 0.5 s: three bursts
  ASSERT_EQ(board->GetTimedEffectCount(), 3u);
  Frames(8, kDt);  // the score: one burst per 40 px of its width
  const size_t afterScore = board->GetTimedEffectCount();
  EXPECT_GT(afterScore, 3u);
  Frames(55, kDt);  // combos and time add four each; the first three are 3.94 s old
  EXPECT_EQ(board->GetTimedEffectCount(), afterScore + 8);
  Frames(1, kDt);
  EXPECT_EQ(board->GetTimedEffectCount(), afterScore + 8 - 3);
  manager->Hide(WND_STATISTICS);
  EXPECT_EQ(board->GetTimedEffectCount(), 0u);
  SetStatistics({}, 0, 0, 0);
}

}  // namespace
