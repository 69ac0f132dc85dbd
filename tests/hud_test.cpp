// The head-up display: its colour counters laid out for the level's colours, the score and
// counts it shows, the progress bar and its burst, the slide in and out, the time-trial label,
// and the pause it asks for through the router by click or Esc.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/k_resource_ids.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_id.h"
#include "game/k_game_globals.h"
#include "screens/k_game_interface.h"
#include "support/routed_screen_fixture.h"

using ::testing::ElementsAre;

namespace {

class HudTest : public RoutedScreenTest {
 protected:
  void SetUp() override {
    RoutedScreenTest::SetUp();
    g_profileRecord = K_UserProfile();
    g_profileRecord.SetName("Wren");
    g_levelColours = {0, 1, 2, 3, 8};
    LoadTestSound(SND_PROGRESS_BAR);
    face = Install(WND_GAME_FACE, new K_GameInterface());
  }
  void TearDown() override {
    g_profileRecord = K_UserProfile();
    g_levelColours.clear();
    RoutedScreenTest::TearDown();
  }
  // Shows the bar for a level with these counter kinds and lets it slide in.
  void ShowFor(std::vector<int> kinds) {
    g_levelColours = std::move(kinds);
    manager->Show(WND_GAME_FACE);
    Frames(20);
  }

  K_GameInterface* face = nullptr;
};

TEST_F(HudTest, ColourCountersAreSpreadForFiveSixOrSevenAndKeptForFewer) {
  const struct {
    std::vector<int> kinds;
    int shown;
    float spacing;
  } cases[] = {
      {{0, 1, 2, 3}, 4, 65},              // the first level keeps the first spacing
      {{0, 1, 2, 3, 8}, 5, 92},
      {{0, 4, 2, 3}, 4, 92},              // fewer than five: as the level before
      {{0, 1, 2, 3, 4, 8}, 6, 78},
      {{0, 1, 2, 3, 4, 5, 8}, 7, 65},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8}, 7, 65},  // at most seven
  };
  for (const auto& c : cases) {
    ShowFor(c.kinds);
    EXPECT_EQ(face->GetCountersShown(), c.shown);
    EXPECT_FLOAT_EQ(face->GetCounterSpacing(), c.spacing);
    for (int i = 0; i < c.shown; ++i) {
      EXPECT_EQ(face->ColourCounter(i).GetIconType(), c.kinds[i]);
      EXPECT_FLOAT_EQ(face->ColourCounter(i).GetX(), float(i) * c.spacing + 1) << i;
      EXPECT_FLOAT_EQ(face->ColourCounter(i).GetY(), -3) << i;
    }
  }
  EXPECT_FLOAT_EQ(face->Slider().GetX(), 468);
  EXPECT_FLOAT_EQ(face->Slider().GetY(), 6.5f);
  EXPECT_FLOAT_EQ(face->ScoreCounter().GetX(), 630);
  EXPECT_FLOAT_EQ(face->MenuButton().GetX(), 725);
  EXPECT_FLOAT_EQ(face->MenuButton().GetY(), 1);
}

TEST_F(HudTest, CountsAndScoreComeFromTheProfileWithinTheirDigits) {
  g_profileRecord.levelBirds[0] = 12;
  g_profileRecord.levelBirds[2] = 250;  // two digits at most
  g_profileRecord.levelBirds[8] = 3;
  ShowFor({0, 2, 8, 42, -1});  // kinds the profile does not count are left out
  EXPECT_EQ(face->GetCountersShown(), 3);
  EXPECT_EQ(face->ColourCounter(0).GetValue(), 12);
  EXPECT_EQ(face->ColourCounter(1).GetValue(), 99);
  EXPECT_EQ(face->ColourCounter(2).GetValue(), 3);

  K_UserProfile later = g_profileRecord;
  later.levelBirds[0] = 13;
  later.levelScore = 1234567;
  face->UpdateCounters(later);
  EXPECT_EQ(face->ColourCounter(0).GetValue(), 13);
  EXPECT_EQ(face->GetScore(), 999999);
  later.levelScore = -20;
  face->UpdateCounters(later);
  EXPECT_EQ(face->GetScore(), 0);
  Frames(1);
  EXPECT_EQ(face->ScoreCounter().GetText(), "0");
}

TEST_F(HudTest, WithoutAPlayerShowLeavesTheCountersAsTheyWere) {
  ShowFor({0, 1, 2, 3, 8});
  g_profileRecord = K_UserProfile();  // no name: no player
  ShowFor({4, 5, 6, 7, 8});
  EXPECT_EQ(face->ColourCounter(0).GetIconType(), 0);
  EXPECT_EQ(face->GetCountersShown(), 5);
}

TEST_F(HudTest, CrossingTheFullMarkStartsOneBurstOfTenEffects) {
  ShowFor({0, 1, 2, 3, 8});
  Played(SND_PROGRESS_BAR);
  face->SetProgress(1.0f);  // already full at the start: no burst
  EXPECT_FALSE(face->IsBurstActive());
  EXPECT_FALSE(Played(SND_PROGRESS_BAR));
  face->SetProgress(0.99f);
  EXPECT_FLOAT_EQ(face->GetProgress(), 0.99f);
  face->SetProgress(1.0f);
  EXPECT_TRUE(face->IsBurstActive());
  EXPECT_TRUE(Played(SND_PROGRESS_BAR));
  Frames(12);  // 10 effects 0.01 s apart, at most one a frame
  EXPECT_FALSE(face->IsBurstActive());
  EXPECT_EQ(face->GetBurstCount(), 10);
  face->SetProgress(1.5f);  // still full: nothing new
  EXPECT_FALSE(face->IsBurstActive());
  // A second crossing in the same showing ends after one effect.
  face->SetProgress(0.5f);
  face->SetProgress(1.0f);
  Frames(3);
  EXPECT_EQ(face->GetBurstCount(), 11);
  EXPECT_FALSE(face->IsBurstActive());
  manager->Show(WND_GAME_FACE);
  EXPECT_EQ(face->GetBurstCount(), 0);
}

TEST_F(HudTest, TheBarSlidesInAQuarterSecondAndOutWhileStillDrawn) {
  manager->Show(WND_GAME_FACE);
  EXPECT_FLOAT_EQ(face->GetY(), -80);
  Frames(8);
  EXPECT_GT(face->GetY(), -80);
  EXPECT_LT(face->GetY(), 0);
  Frames(8);
  EXPECT_FLOAT_EQ(face->GetY(), 0);
  EXPECT_FLOAT_EQ(face->GetSlideProgress(), 1);
  face->Hide();  // its own Hide, as at a level's end: it stays on the stack
  EXPECT_TRUE(manager->IsShown(WND_GAME_FACE));
  Frames(16);
  EXPECT_FLOAT_EQ(face->GetY(), -80);
  EXPECT_FLOAT_EQ(face->GetSlideProgress(), 0);
}

TEST_F(HudTest, OnlyTimeTrialLevelsShowTheLabelOverTheBar) {
  manager->Show(WND_GAME_FACE);
  const struct {
    int level;
    bool label;
  } cases[] = {{30, true}, {15, true}, {120, true}, {31, false}, {1, false}, {135, false}};
  for (const auto& c : cases) {
    g_profileRecord.level = c.level;
    Frames(1);
    EXPECT_EQ(face->ShowsTimeLabel(), c.label) << c.level;
  }
}

TEST_F(HudTest, AClickOnTheMenuButtonAndEscBothAskForThePause) {
  ShowFor({0, 1, 2, 3, 8});
  log.clear();
  manager->OnMouseMove(740, 15);
  manager->OnMouseDown(740, 15);
  manager->OnMouseUp(740, 15);
  const std::vector<std::string> byClick = Calls();
  manager->Hide(WND_PAUSE);
  manager->Show(WND_GAME_FACE);
  log.clear();
  manager->OnKeyDown(13, 13);  // other keys do nothing
  manager->OnKeyDown(27, 27);
  EXPECT_THAT(byClick, ElementsAre("2:Show", "app:2005"));
  EXPECT_THAT(Calls(), ElementsAre("2:Show", "app:2005"));
}

}  // namespace
