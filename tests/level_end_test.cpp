// The level-lost window and the winner's celebration, driven through the router: the lost
// screen's retry and leave (the last click before the black decides, keys do nothing), and
// the winner's title, bursts and closing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/k_message_codes.h"
#include "engine/k_object.h"
#include "engine/k_particle_list.h"
#include "engine/k_resource_ids.h"
#include "engine/k_text_animator.h"
#include "engine/k_window_id.h"
#include "screens/k_loose_wnd.h"
#include "screens/k_winner_wnd.h"
#include "support/window_fixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

constexpr float kDt = 1.0f / 16;

class LooseWndTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    PutTexts({{13, "Yes"}, {14, "No"}});
    PutSound(SND_LEVEL_LOSE);
    lost = Add<K_LooseWnd>(WND_LOOS);
  }
  K_LooseWnd* lost = nullptr;
};

constexpr float kRetryX = 259 + 40, kLeaveX = 407 + 40, kButtonsY = 525 + 25;

TEST_F(LooseWndTest, PictureFadesInBehindLiveButtonsAndKeysDoNothing) {
  manager->Show(WND_LOOS);
  EXPECT_NE(Channel(SND_LEVEL_LOSE), 0u);
  EXPECT_STREQ(lost->GetRetryButton().GetName(), "ok_btn");
  EXPECT_FLOAT_EQ(lost->GetRetryButton().GetX(), 259);
  EXPECT_FLOAT_EQ(lost->GetLeaveButton().GetX(), 407);
  Frames(4, kDt);
  EXPECT_FLOAT_EQ(lost->GetPictureAlpha(), 175);
  EXPECT_FLOAT_EQ(lost->GetRetryButton().GetCurrentImage()->GetAlpha(), 255);
  for (int key : {27, 13, 32}) Key(key);
  Frames(2, kDt);
  EXPECT_FLOAT_EQ(lost->GetPictureAlpha(), 255) << "full in about 0.36 s";
  EXPECT_TRUE(lost->IsVisible());
  EXPECT_TRUE(messages.empty());
}

TEST_F(LooseWndTest, TheLastClickBeforeTheBlackDecides) {
  struct Case {
    std::vector<float> clicks;  // x of each click, the first while open, the rest while darkening
    const char* message;
    std::vector<int> app;
  };
  for (const Case& c : {Case{{kRetryX}, "loos_wnd:1000", {MSG_RESTART_LEVEL}},
                        Case{{kLeaveX}, "loos_wnd:1006", {MSG_LEAVE_LEVEL}},
                        Case{{kRetryX, kLeaveX}, "loos_wnd:1006", {MSG_LEAVE_LEVEL}},
                        Case{{kLeaveX, kRetryX}, "loos_wnd:1000", {MSG_RESTART_LEVEL}}}) {
    messages.clear();
    appCodes.clear();
    manager->Show(WND_LOOS);
    Frames(6, kDt);
    int frames = 0;
    for (float cx : c.clicks) {
      Click(cx, kButtonsY);
      Frames(2, kDt);
      frames += 2;
    }
    while (manager->IsShown(WND_LOOS) && frames < 100) {
      Frames(1, kDt);
      ++frames;
    }
    // Black at 400 a second: the message after about 0.64 s, once.
    EXPECT_EQ(frames, 11) << c.message;
    EXPECT_FLOAT_EQ(lost->GetOverlayAlpha(), 255);
    EXPECT_THAT(messages, ElementsAre(c.message));
    EXPECT_THAT(appCodes, ElementsAreArray(c.app));
  }
}

class WinnerWndTest : public BakedWindowTest {};

TEST_F(WinnerWndTest, TitleAfterHalfASecondBurstsFromTwoSecondsAndClosedAfterSevenAndAHalf) {
  auto* winner = Add<K_WinnerWnd>(WND_WINNER);
  manager->Show(WND_WINNER);
  ASSERT_FALSE(winner->GetTitle().GetLetters().empty());
  size_t last = 0;
  int frames = 0;
  std::vector<int> burstFrames;
  while (winner->GetState() != K_WinnerWnd::kDone && frames < 200) {
    Click(400, 300);  // takes no input
    Key(27);
    Frames(1, kDt);
    ++frames;
    const float letterT = winner->GetTitle().GetLetters()[0].t;
    if (frames <= 7) {
      EXPECT_FLOAT_EQ(letterT, 0) << "not drawn before 0.5 s, frame " << frames;
    } else if (frames == 9) {
      EXPECT_GT(letterT, 0);
    }
    const size_t now = winner->GetParticles().Size();
    if (now > last) {
      burstFrames.push_back(frames);
    }
    last = now;
  }
  // Every half second from 2 s until the title leaves at 5 s.
  EXPECT_THAT(burstFrames, ElementsAre(32, 40, 48, 56, 64, 72));
  EXPECT_EQ(frames, 120);
  EXPECT_THAT(messages, ElementsAre("winner_wnd:1007"));
  Frames(10, kDt);  // it stays under the statistics board, which hides it when it closes
  EXPECT_TRUE(manager->IsShown(WND_WINNER));
  EXPECT_THAT(messages, ElementsAre("winner_wnd:1007"));
  EXPECT_THAT(appCodes, ElementsAre(MSG_TOGGLE_PAUSE));
}

}  // namespace
