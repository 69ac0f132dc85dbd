// The level intro with its bonus introduction, and the corner decoration beside it: captions,
// timings, the once-per-player introduction, clicks, the corners' sway and their closing, all
// driven through the window manager and the game's router.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/k_message_codes.h"
#include "engine/k_resource_ids.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_id.h"
#include "game/k_game_globals.h"
#include "screens/k_start_game_wnd.h"
#include "screens/k_window_three.h"
#include "support/routed_screen_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;

class LevelIntroTest : public RoutedScreenTest {
 protected:
  void SetUp() override {
    RoutedScreenTest::SetUp();
    g_profileRecord = K_UserProfile();
    g_profileRecord.SetName("Wren");
    g_levelBonusKind = -1;
    LoadTestSound(SND_LEVEL_START);
    intro = Install(WND_START_GAME, new K_StartGameWnd());
  }
  void TearDown() override {
    g_profileRecord = K_UserProfile();
    g_levelBonusKind = -1;
    RoutedScreenTest::TearDown();
  }
  void ShowIntro(int level) {
    intro->SetLevel(level);
    manager->Show(WND_START_GAME);
    log.clear();
  }
  // Frames until the intro has left the stack; -1 when it stays beyond the limit.
  int FramesUntilClosed(int limit) {
    for (int i = 1; i <= limit; ++i) {
      Frames(1);
      if (!manager->IsShown(WND_START_GAME)) return i;
    }
    return -1;
  }

  K_StartGameWnd* intro = nullptr;
};

TEST_F(LevelIntroTest, CaptionNamesTheLevelOrTheTimeTrial) {
  const struct {
    int level;
    const char* caption;
  } cases[] = {{7, "Level-7"},     {15, "Time trial!"}, {120, "Time trial!"},
               {122, "Level-122"}, {135, "Level-135"},  {1, "Level-1"}};
  for (const auto& c : cases) {
    ShowIntro(c.level);
    EXPECT_EQ(intro->GetCaption(), c.caption) << c.level;
    EXPECT_EQ(intro->Animator().GetText(), c.caption) << c.level;
    EXPECT_FALSE(intro->BonusIntro().IsVisible());
  }
}

TEST_F(LevelIntroTest, WithoutABonusTheCaptionPlaysItsSoundAndClosesAfterThreeSeconds) {
  manager->Show(WND_THREE);
  ShowIntro(4);
  int soundFrame = -1;
  int closedFrame = -1;
  for (int i = 1; i <= 240 && closedFrame < 0; ++i) {
    Frames(1);
    if (soundFrame < 0 && Played(SND_LEVEL_START)) soundFrame = i;
    if (i == 150) {
      EXPECT_EQ(intro->GetState(), K_StartGameWnd::kOut);  // flying out
    }
    if (!manager->IsShown(WND_START_GAME)) closedFrame = i;
  }
  EXPECT_GE(soundFrame, 6);
  EXPECT_LE(soundFrame, 7);
  EXPECT_GE(closedFrame, 180);  // 2 s in place, 1 s out
  EXPECT_LE(closedFrame, 185);
  // The router starts the corners' closing, takes the intro away and lets the game begin;
  // the second message of the intro changes nothing.
  EXPECT_THAT(Calls(), ElementsAre("14:StartClose", "app:1019"));
  EXPECT_TRUE(manager->IsShown(WND_THREE));
  EXPECT_FALSE(Played(SND_LEVEL_START));
}

TEST_F(LevelIntroTest, ANewBonusKindIsIntroducedOnceThenTheCaptionFollows) {
  g_levelBonusKind = 3;
  ShowIntro(9);
  const K_BonusIntro& popup = intro->BonusIntro();
  ASSERT_TRUE(popup.IsVisible());
  EXPECT_EQ(g_profileRecord.bonusIntroduced[3], 1);
  EXPECT_STREQ(popup.Title().GetText(), "Bomb");
  // The descriptions stand in their own block: slot 216 + 3 holds something else.
  EXPECT_STREQ(popup.Description().GetText(), "A blast blows birds away");
  const int sheet = popup.Bird().GetTextureId();
  EXPECT_GE(sheet, TEX_BIRD1);
  EXPECT_LE(sheet, TEX_BIRD1 + 7);
  EXPECT_FLOAT_EQ(popup.Icon().GetTextureRectX(), 150);
  EXPECT_FLOAT_EQ(popup.Icon().GetTextureRectY(), 50.0f * K_BonusIntro::IconRow(sheet));

  // Seven seconds, then a fade of 0.43 s; no caption sound while the popup is up.
  int goneFrame = -1;
  for (int i = 1; i <= 500 && goneFrame < 0; ++i) {
    Frames(1);
    if (i == 30) {
      EXPECT_FLOAT_EQ(popup.GetAlpha(), 255);
    }
    if (popup.IsVisible()) {
      ASSERT_FALSE(Played(SND_LEVEL_START)) << i;
    }
    if (!popup.IsVisible()) goneFrame = i;
  }
  EXPECT_GE(goneFrame, 440);
  EXPECT_LE(goneFrame, 450);
  Frames(8);
  EXPECT_TRUE(Played(SND_LEVEL_START));
  const int closed = FramesUntilClosed(240);
  EXPECT_GE(closed, 170);
  EXPECT_LE(closed, 180);

  // The same player meets the kind again: straight to the caption.
  ShowIntro(10);
  EXPECT_FALSE(intro->BonusIntro().IsVisible());
}

TEST_F(LevelIntroTest, NoKindOrNoPlayerIntroducesNothingAndWritesNothing) {
  const struct {
    const char* player;
    int kind;
  } cases[] = {{"Wren", -1}, {"Wren", 7}, {"Wren", 1000}, {"", 2}};
  for (const auto& c : cases) {
    g_profileRecord = K_UserProfile();
    g_profileRecord.SetName(c.player);
    g_levelBonusKind = c.kind;
    ShowIntro(3);
    EXPECT_FALSE(intro->BonusIntro().IsVisible()) << c.player << " " << c.kind;
    for (uint8_t flag : g_profileRecord.bonusIntroduced) EXPECT_EQ(flag, 0);
  }
}

TEST_F(LevelIntroTest, AClickCutsThePopupShortButNotTheCaption) {
  g_levelBonusKind = 0;
  ShowIntro(2);
  EXPECT_STREQ(intro->BonusIntro().Title().GetText(), "Aim Beam");
  Frames(60);
  manager->OnMouseDown(400, 300);
  EXPECT_FLOAT_EQ(intro->BonusIntro().GetTimeLeft(), 0.1f);
  int gone = -1;
  for (int i = 1; i <= 60 && gone < 0; ++i) {
    Frames(1);
    if (!intro->BonusIntro().IsVisible()) gone = i;
  }
  EXPECT_GE(gone, 28);  // 0.1 s, then the fade out
  EXPECT_LE(gone, 35);
  Frames(30);
  manager->OnMouseDown(400, 300);  // during the caption: no effect on its timing
  const int closed = FramesUntilClosed(240);
  EXPECT_GE(closed, 150);
  EXPECT_LE(closed, 155);
}

TEST(BonusIntroTest, IconRowsFollowTheBirdSheets) {
  const int rows[][2] = {{1, 0}, {2, 1}, {3, 2}, {4, 4}, {5, 5},
                         {6, 3}, {7, 6}, {8, 7}, {0, 0}, {9, 0}};
  for (const auto& r : rows) EXPECT_EQ(K_BonusIntro::IconRow(r[0]), r[1]) << r[0];
}

K_WindowThree* g_swaying = nullptr;

bool SwayFrame() {
  if (g_swaying) g_swaying->Render();
  return false;
}

class CornerTest : public RoutedScreenTest {
 protected:
  void SetUp() override {
    RoutedScreenTest::SetUp();
    corners = Install(WND_THREE, new K_WindowThree());
    manager->Show(WND_THREE);
  }
  void TearDown() override {
    g_swaying = nullptr;
    RoutedScreenTest::TearDown();
  }
  K_WindowThree* corners = nullptr;
};

TEST_F(CornerTest, CornersStartInPlaceAndStayUntilTheirCloseIsAsked) {
  const float start[4][2] = {{-100, 690}, {890, 720}, {890, -70}, {-50, -100}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(corners->Corner(i).x, start[i][0]);
    EXPECT_FLOAT_EQ(corners->Corner(i).y, start[i][1]);
  }
  Frames(600);
  EXPECT_TRUE(manager->IsShown(WND_THREE));
  EXPECT_FLOAT_EQ(corners->Corner(2).x, 890);
  EXPECT_GT(corners->GetCloseTimer(), 49980);
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(CornerTest, EachCornerSwaysWithinFiveDegreesStartingBackTowardsLevel) {
  for (int round = 0; round < 20; ++round) {
    manager->Show(WND_THREE);
    for (int i = 0; i < 4; ++i) {
      const K_CornerState& c = corners->Corner(i);
      EXPECT_LE(std::fabs(c.angle), 5 * kDegToRad + 1e-6f);
      EXPECT_EQ(c.direction, c.angle > 0 ? -1.0f : 1.0f);
    }
  }
  float previous[4];
  float way[4];
  int turns[4] = {};
  for (int i = 0; i < 4; ++i) {
    previous[i] = corners->Corner(i).angle;
    way[i] = corners->Corner(i).direction;
  }
  // 40 s at 1/60 s a frame, drawn outside a scene (nothing reaches the screen, which keeps
  // it quick): every corner reaches both limits and turns back only there.
  g_swaying = corners;
  hge->System_SetState(HGE_FRAMEFUNC, &SwayFrame);
  for (int f = 0; f < 2400; ++f) {
    Frames(1);
    for (int i = 0; i < 4; ++i) {
      const K_CornerState& c = corners->Corner(i);
      ASSERT_NEAR(std::fabs(c.angle - previous[i]), 0.01f / 60, 1e-6f);
      ASSERT_LE(std::fabs(c.angle), 5 * kDegToRad + 0.01f / 60 + 1e-5f);
      const float now = c.angle > previous[i] ? 1.0f : -1.0f;
      if (now != way[i]) {
        EXPECT_GE(std::fabs(previous[i]), 5 * kDegToRad - 1e-5f) << "turned early";
        turns[i] += 1;
        way[i] = now;
      }
      previous[i] = c.angle;
    }
  }
  for (int i = 0; i < 4; ++i) EXPECT_GE(turns[i], 2) << i;
}

TEST_F(CornerTest, ClosingSlidesEveryCornerOutForTwoSecondsThenReportsOnce) {
  corners->StartClose();
  Frames(60);
  // One second of sliding at each corner's own speed.
  const float moved[4][2] = {{-500, 500}, {300, 300}, {500, -500}, {-400, -400}};
  const float start[4][2] = {{-100, 690}, {890, 720}, {890, -70}, {-50, -100}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(corners->Corner(i).x, start[i][0] + moved[i][0], 10) << i;
    EXPECT_NEAR(corners->Corner(i).y, start[i][1] + moved[i][1], 10) << i;
  }
  EXPECT_TRUE(manager->IsShown(WND_THREE));
  int closed = -1;
  for (int i = 61; i <= 200 && closed < 0; ++i) {
    Frames(1);
    if (!manager->IsShown(WND_THREE)) closed = i;
  }
  EXPECT_GE(closed, 120);
  EXPECT_LE(closed, 123);
  EXPECT_THAT(Calls(), IsEmpty());  // the router's answer is only the hide
  // Shown again, the corners are back in place and open.
  manager->Show(WND_THREE);
  EXPECT_FLOAT_EQ(corners->Corner(0).x, -100);
  Frames(300);
  EXPECT_TRUE(manager->IsShown(WND_THREE));
}

}  // namespace
