// The town panel's buttons: frames by state, the picture that counts as part of the button,
// the pulse and its cross-fade, and the play button's pulse switched on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/k_engine.h"
#include "engine/k_text_object.h"
#include "screens/k_upgrades_button.h"
#include "support/draw_frames.h"
#include "support/recording_window.h"
#include "support/test_env.h"

namespace {

// Each test builds its buttons as locals, so they are created after SetUp has pointed g_hge at the
// engine and destroyed before TearDown clears it.
class UpgradesButtonTest : public HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    g_hge = hge;
  }
  void TearDown() override {
    g_hge = nullptr;
    HeadlessEngine::TearDown();
  }
  // Sends the button's messages to owner, which writes them into log as "town:OnMessage N". Tests
  // that only look at frames can do without it.
  void Own(K_Button& b) { b.SetHandler(&owner, &K_IWindow::OnMessage); }
  // A failed ASSERT here returns from this helper only; the calling test is marked failed but runs
  // on.
  void Frames(int n, K_UpgradesButton& b) {
    ASSERT_TRUE(DrawFrames(hge, n, [&] { b.Render(); }));
  }

  // Declared before owner, which is given its address, so the log is built first and destroyed
  // last.
  std::vector<std::string> log;
  RecordingWindow owner{"town", &log};
};

struct FrameRow {
  int state;
  float normalX, normalY, hoverX, pressedX;
};

TEST_F(UpgradesButtonTest, EachStateCutsItsFramesFromTheSheet) {
  K_UpgradesButton b;
  b.CreateImages();
  // Before any SetState the normal frame is cut 100 wide at x 5; the cuts made by SetState below
  // are 99 wide.
  EXPECT_EQ(b.GetNormalImage()->GetTextureRectX(), 5);
  EXPECT_EQ(b.GetNormalImage()->GetTextureRectW(), 100);
  EXPECT_FLOAT_EQ(b.GetNormalImage()->GetScaleX(), K_UpgradesButton::kFrameScale);
  // Only state 1 has separate hover and pressed cells; in states 0 and 2 the two share one.
  const FrameRow rows[] = {{0, 0, 875, 100, 100}, {1, 5, 8, 205, 105}, {2, 200, 875, 300, 300}};
  for (const FrameRow& r : rows) {
    SCOPED_TRACE(r.state);
    b.SetState(r.state);
    EXPECT_EQ(b.GetState(), r.state);
    EXPECT_EQ(b.GetNormalImage()->GetTextureRectX(), r.normalX);
    EXPECT_EQ(b.GetNormalImage()->GetTextureRectY(), r.normalY);
    EXPECT_EQ(b.GetNormalImage()->GetTextureRectW(), 99);
    EXPECT_EQ(b.GetHoverImage()->GetTextureRectX(), r.hoverX);
    EXPECT_EQ(b.GetPressedImage()->GetTextureRectX(), r.pressedX);
  }
  b.SetState(7);  // only stored
  EXPECT_EQ(b.GetState(), 7);
  // Still the cut of state 2, the last row of the loop: an unknown state leaves the frames alone.
  EXPECT_EQ(b.GetNormalImage()->GetTextureRectX(), 200);

  // Counted from zero in rows of five, 13 = 2 * 5 + 3; with 150-pixel cells that gives x 450 and y
  // 300.
  b.SetUpgrade(13);  // picture cell: column 3, row 2
  EXPECT_EQ(b.GetIcon()->GetTextureRectX(), 450);
  EXPECT_EQ(b.GetIcon()->GetTextureRectY(), 300);
  EXPECT_EQ(b.GetUpgrade(), 13);
}

// The picture left of the frame counts as the button, edges included, unless it is bought.
TEST_F(UpgradesButtonTest, ThePictureAreaActsAsTheButtonExceptWhenBought) {
  struct Case {
    int state;
    float px, py;
    std::vector<std::string> log;
  } cases[] = {
      // The picture spans x 100-56.7=43.3 .. 100+10, y 105 .. 159.
      {1, 50, 120, {"town:OnMessage 0", "town:OnMessage 2", "town:OnMessage 3"}},
      {0, 44, 105, {"town:OnMessage 0", "town:OnMessage 2", "town:OnMessage 3"}},
      {2, 50, 120, {}},
      {2, 120, 120, {"town:OnMessage 0", "town:OnMessage 2", "town:OnMessage 3"}},
      {1, 40, 120, {}},
      {1, 50, 161, {}},
  };
  // A fresh button for each row, so no hover or press carries over. The fourth row lies right of
  // the picture but on the frame, which still answers in state 2; the last two miss the picture on
  // the left and below.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " at " + std::to_string(c.px) + "," +
                 std::to_string(c.py));
    K_UpgradesButton b;
    b.CreateImages();
    Own(b);
    b.SetState(c.state);
    b.SetPosition(100, 100);
    EXPECT_FLOAT_EQ(b.GetIcon()->GetX(), 100 - 126 * 0.45f);
    EXPECT_EQ(b.GetIcon()->GetY(), 105);
    // Drops what earlier rows logged, so the comparison covers just the three mouse calls that
    // follow.
    log.clear();
    b.OnMouseMove(c.px, c.py);
    b.OnMouseDown(c.px, c.py);
    b.OnMouseUp(c.px, c.py);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(b.IsIconHovered(), c.state != 2 && b.OverIcon(c.px, c.py));
  }
}

TEST_F(UpgradesButtonTest, TheNextUpgradeCrossFadesButStaysOpaqueWhilePointedAt) {
  K_UpgradesButton b;
  b.CreateImages();
  Own(b);
  b.SetPosition(100, 100);
  b.SetState(K_UpgradesButton::NEXT);
  // It first turns at 255, then falls at 300 per second: below 250 by the third frame,
  // near 0 after 0.85 s.
  Frames(3, b);
  EXPECT_LT(b.GetNormalImage()->GetAlpha(), 250);
  // The two frames share 255 between them: a pulse of 245 leaves the hover frame at 10.
  EXPECT_NEAR(b.GetHoverImage()->GetAlpha(), 255 - b.GetPulseAlpha(), 0.01);
  // At 5 a frame, 255 takes 51 frames to run out, so after 53 the pulse is at its low turn; 30
  // more bring it to roughly 150.
  Frames(50, b);
  EXPECT_LT(b.GetPulseAlpha(), 20);
  Frames(30, b);  // and back up
  EXPECT_GT(b.GetPulseAlpha(), 100);

  b.OnMouseMove(110, 110);
  Frames(1, b);
  EXPECT_EQ(b.GetPulseAlpha(), 255);
  EXPECT_EQ(b.GetNormalImage()->GetAlpha(), 255);
  // While pointed at, the frames no longer add up to 255: both are fully opaque.
  EXPECT_EQ(b.GetHoverImage()->GetAlpha(), 255);

  // Leaving the next state brings every frame and the picture back to full alpha.
  b.OnMouseMove(500, 500);
  Frames(20, b);
  // Makes sure the frame has really faded, otherwise the checks for 255 below would prove nothing.
  ASSERT_LT(b.GetNormalImage()->GetAlpha(), 250);
  for (int s : {K_UpgradesButton::UNAVAILABLE, K_UpgradesButton::BOUGHT}) {
    // Fades the button again for each target state, as the pass before left it at full alpha.
    b.SetState(K_UpgradesButton::NEXT);
    Frames(20, b);
    b.SetState(s);
    SCOPED_TRACE(s);
    EXPECT_EQ(b.GetNormalImage()->GetAlpha(), 255);
    EXPECT_EQ(b.GetHoverImage()->GetAlpha(), 255);
    EXPECT_EQ(b.GetPressedImage()->GetAlpha(), 255);
    EXPECT_EQ(b.GetIcon()->GetAlpha(), 255);
    // More frames in the new state show that the pulse has stopped, not just been reset once.
    Frames(20, b);
    EXPECT_EQ(b.GetNormalImage()->GetAlpha(), 255);
  }
}

TEST_F(UpgradesButtonTest, ThePlayButtonsFramesGetTheirAlphaBackWhenPulsingStops) {
  K_PlayButton play;
  play.CreateImages();
  // This button has no picture, so code that handles both kinds must expect a null icon.
  EXPECT_EQ(play.GetIcon(), nullptr);
  EXPECT_EQ(play.GetNormalImage()->GetTextureRectX(), 1);
  EXPECT_EQ(play.GetNormalImage()->GetTextureRectY(), 365);
  EXPECT_EQ(play.GetNormalImage()->GetWidth(), 140);
  ASSERT_NE(play.GetTextObject(), nullptr);
  play.SetPosition(705, 524);
  EXPECT_EQ(play.GetTextObject()->X(), 705 + 48);
  EXPECT_EQ(play.GetTextObject()->Y(), 524 + 27);

  play.SetPulse(true);
  Frames(40, play);
  ASSERT_LT(play.GetNormalImage()->GetAlpha(), 150);
  play.SetPulse(false);
  // Checked before another frame is drawn: SetPulse(false) itself resets the state and the alphas.
  EXPECT_EQ(play.GetState(), 0);
  EXPECT_EQ(play.GetNormalImage()->GetAlpha(), 255);
  EXPECT_EQ(play.GetHoverImage()->GetAlpha(), 255);
  EXPECT_EQ(play.GetPressedImage()->GetAlpha(), 255);
  Frames(30, play);
  EXPECT_EQ(play.GetNormalImage()->GetAlpha(), 255);
  EXPECT_EQ(play.GetHoverImage()->GetAlpha(), 255);

  // Its frame is the whole button: a click on it is reported.
  Own(play);
  log.clear();
  // 15 right of and 16 below the corner set above, so inside the 140-wide frame.
  play.OnMouseMove(720, 540);
  play.OnMouseDown(720, 540);
  play.OnMouseUp(720, 540);
  EXPECT_EQ(log,
            (std::vector<std::string>{"town:OnMessage 0", "town:OnMessage 2", "town:OnMessage 3"}));
}

}  // namespace
