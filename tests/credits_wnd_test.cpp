// The credits over the town, opened from the main menu through the real router: the click
// gate at 2.9 s, keys that never close, the stand, the acceleration and the endless scroll,
// and a fresh start on each Show.
//
// Headless picture of the credits scrolling over the town:
//   cd build && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./credits_wnd_test --gtest_filter=*Screenshot
// writes build/screenshots/credits.png.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/k_message_codes.h"
#include "screens/k_credits_wnd.h"
#include "support/baked_screen.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

K_IWindow* MakeCredits() { return new K_CreditsWnd(); }

class CreditsTest : public BakedScreenTest {
 protected:
  void SetUp() override {
    BakedScreenTest::SetUp();
    SetUpScreen(WND_CREDITS, &MakeCredits);
    if (!ready) GTEST_SKIP() << "no baked data";
    credits = dynamic_cast<K_CreditsWnd*>(g_windowManager->GetWindow(WND_CREDITS));
    ASSERT_NE(credits, nullptr);
  }
  void OpenFromMenu() {
    g_windowManager->Show(WND_MENU);
    others[WND_MENU]->Send(MSG_OPEN_CREDITS);
    ASSERT_TRUE(g_windowManager->IsShown(WND_CREDITS));
    ASSERT_FALSE(g_windowManager->IsShown(WND_MENU));
    log.clear();
  }
  // Seconds until the credits leave the stack (at most `limit`).
  float RunUntilClosed(float limit) {
    int frames = 0;
    while (g_windowManager->IsShown(WND_CREDITS) && frames < int(limit / kDt)) {
      Frames(1);
      ++frames;
    }
    return float(frames) * kDt;
  }

  K_CreditsWnd* credits = nullptr;
};

TEST_F(CreditsTest, AClickClosesOnlyFromTwoPointNineSeconds) {
  const struct {
    float clickAt;
    bool closes;
  } cases[] = {{0.5f, false}, {2.85f, false}, {2.95f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clickAt);
    OpenFromMenu();
    Frames(int(c.clickAt / kDt + 0.5f));
    g_windowManager->OnMouseDown(400, 300);
    EXPECT_EQ(credits->IsClosing(), c.closes);
    if (c.closes) {
      // The fade to black from 0 at 400/s, then one message and the menu.
      EXPECT_NEAR(RunUntilClosed(5), 255.0f / 400.0f, 2 * kDt);
      EXPECT_EQ(log, (std::vector<std::string>{"0:Show"}));
    } else {
      EXPECT_GT(RunUntilClosed(2), 1.9f) << "the credits closed";
      EXPECT_TRUE(log.empty());
    }
    g_windowManager->Hide(WND_CREDITS);
  }
}

TEST_F(CreditsTest, KeysNeverCloseTheCredits) {
  OpenFromMenu();
  for (int i = 0; i < 300; ++i) {
    g_windowManager->OnKeyDown(27, 0);
    g_windowManager->OnKeyUp(27, 0);
    Frames(1);
  }
  EXPECT_FALSE(credits->IsClosing());
  EXPECT_TRUE(g_windowManager->IsShown(WND_CREDITS));
  EXPECT_TRUE(log.empty());
}

TEST_F(CreditsTest, StandsThenAcceleratesThenStartsAgainFromBelow) {
  OpenFromMenu();
  Frames(89);
  EXPECT_EQ(credits->GetScrollY(), 0.0f) << "the list stands for 1.5 s";
  Frames(61);
  // One second of 50 px/s^2 from rest, each frame moving at the speed of the frame before.
  EXPECT_NEAR(credits->GetSpeed(), 50.0f, 1.0f);
  EXPECT_NEAR(credits->GetScrollY(), -25.0f, 1.5f);
  Frames(60);
  EXPECT_EQ(credits->GetSpeed(), 50.0f);

  float previous = credits->GetScrollY();
  int frames = 150 + 60;
  while (credits->GetScrollY() <= previous && frames < 70 * 60) {
    previous = credits->GetScrollY();
    Frames(1);
    ++frames;
  }
  // -2745 at 50 px/s after the stand and the first 25 px: about 57 s after Show.
  EXPECT_NEAR(float(frames) * kDt, 1.5f + 1.0f + (2745.0f - 25.0f) / 50.0f, 0.1f);
  EXPECT_EQ(credits->GetScrollY(), 550.0f);
  const float rows[] = {720, 970, 1320, 1570, 1820, 2070, 2420, 2670};
  for (int i = 0; i < K_CreditsWnd::kEntryCount; ++i) {
    EXPECT_EQ(credits->Entry(i).GetY(), 550.0f + rows[i]) << "entry " << i;
  }
  EXPECT_EQ(credits->Logo().GetY(), 650.0f);
}

TEST_F(CreditsTest, EachShowStartsAFreshRun) {
  OpenFromMenu();
  Frames(10 * 60);
  ASSERT_LT(credits->GetScrollY(), -300.0f);
  g_windowManager->OnMouseDown(400, 300);
  ASSERT_TRUE(credits->IsClosing());
  RunUntilClosed(2);
  OpenFromMenu();
  EXPECT_EQ(credits->GetScrollY(), 0.0f);
  EXPECT_EQ(credits->GetSpeed(), 0.0f);
  EXPECT_EQ(credits->GetTimer(), 3.0f);
  EXPECT_EQ(credits->GetFadeAlpha(), 255.0f);
  EXPECT_FALSE(credits->IsClosing());
  EXPECT_EQ(credits->Entry(0).GetY(), 720.0f);
  // The gate holds again from the new Show.
  Frames(60);
  g_windowManager->OnMouseDown(400, 300);
  EXPECT_FALSE(credits->IsClosing());
}

TEST_F(CreditsTest, Screenshot) {
  OpenFromMenu();
  Frames(int(18.5f / kDt));  // the free-software entries on screen
  drawScene = true;
  Frames(3);
  SaveScreen("screenshots/credits.png");
}

}  // namespace
