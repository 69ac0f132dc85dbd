// The tutorial bird: sliding in from either side, the greeting and idle animations, leaving
// after a click or key, and the town bird's sheet.
#include <gtest/gtest.h>

#include "engine/k_engine.h"
#include "engine/k_resource_ids.h"
#include "screens/k_tutorial_wnd.h"
#include "support/draw_frames.h"
#include "support/test_env.h"

namespace {

class TutorialWndTest : public HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    g_hge = hge;
    bird = new K_TutorialWnd();
  }
  void TearDown() override {
    delete bird;
    g_hge = nullptr;
    HeadlessEngine::TearDown();
  }
  int Until(int limit, const std::function<bool()>& done) {
    return DrawFramesUntil(
        hge, limit, [this] { bird->Render(); }, done);
  }
  void Frames(int n) {
    ASSERT_TRUE(DrawFrames(hge, n, [this] { bird->Render(); }));
  }

  K_TutorialWnd* bird = nullptr;
};

TEST_F(TutorialWndTest, FromTheRightTheBirdSlidesInGreetsThenIdles) {
  bird->SetSide(0);
  bird->SetText("Hello");
  bird->Show();
  EXPECT_TRUE(bird->IsVisible());
  EXPECT_EQ(bird->Bird().GetX(), 850);
  EXPECT_EQ(bird->Bubble().GetScaleX(), -1);
  EXPECT_EQ(bird->Bird().GetTextureId(), TEX_BIRD6);
  EXPECT_EQ(bird->GetKind(), K_TutorialWnd::kGreet);
  // The first cell shows at once.
  EXPECT_EQ(bird->Bird().GetTextureRectX(), 1);
  EXPECT_EQ(bird->Bird().GetTextureRectY(), 700);

  // The bubble stays clear until the bird is within a pixel of its place.
  float lastX = bird->Bird().GetX();
  const int arrived = Until(60, [&] {
    if (bird->Bubble().GetAlpha() == 0) lastX = bird->Bird().GetX();
    return bird->Bubble().GetAlpha() > 0;
  });
  ASSERT_GT(arrived, 0);
  EXPECT_GT(lastX, 661);
  EXPECT_LE(bird->Bird().GetX(), 661);
  Frames(5);
  EXPECT_EQ(bird->Bird().GetX(), 660);
  EXPECT_EQ(bird->Bubble().GetX(), 770);
  EXPECT_EQ(bird->Text().GetAlpha(), bird->Bubble().GetAlpha());

  // The greeting plays its 8 frames once; then an idle kind follows, repeated 5 to 10 times.
  ASSERT_GT(Until(60, [&] { return bird->GetKind() != K_TutorialWnd::kGreet; }), 0);
  EXPECT_GE(bird->GetKind(), 2);
  EXPECT_LE(bird->GetKind(), 6);
  EXPECT_GE(bird->GetRepeats(), 5);
  EXPECT_LE(bird->GetRepeats(), 10);
  EXPECT_TRUE(bird->IsVisible());
  Frames(30);
  EXPECT_EQ(bird->Bubble().GetAlpha(), 255);
}

TEST_F(TutorialWndTest, FromTheLeftItAnimatesFortyOnePixelsBeforeItStops) {
  bird->SetSide(1);
  bird->Show();
  EXPECT_EQ(bird->Bird().GetX(), -50);
  EXPECT_EQ(bird->Bird().GetScaleX(), -1);
  EXPECT_EQ(bird->Bubble().GetScaleX(), 1);
  float before = 0;
  ASSERT_GT(Until(60,
                  [&] {
                    if (bird->Bubble().GetAlpha() == 0) before = bird->Bird().GetX();
                    return bird->Bubble().GetAlpha() > 0;
                  }),
            0);
  EXPECT_LT(before, 99);
  EXPECT_GE(bird->Bird().GetX(), 99);
  EXPECT_LT(bird->Bird().GetX(), 140);
  Frames(10);
  EXPECT_EQ(bird->Bird().GetX(), 140);
  EXPECT_EQ(bird->Bubble().GetX(), 20);
  EXPECT_EQ(bird->Text().GetAlpha(), bird->Bubble().GetAlpha());
}

// A click before the bird arrives is kept; further clicks change nothing: the leaving
// animation plays three times (36 frames at 20 per second), then the bird hides itself,
// slides out and the bubble fades.
TEST_F(TutorialWndTest, OneClickOrKeyMakesItLeaveAfterThreeLeavingLoops) {
  for (bool key : {false, true}) {
    SCOPED_TRACE(key ? "key" : "click");
    bird->SetSide(0);
    bird->Show();
    if (key)
      bird->OnKeyDown(32, ' ');
    else
      bird->OnMouseDown(400, 300);
    EXPECT_FALSE(bird->IsLeaving());  // not before its next frame step
    ASSERT_GT(Until(60, [&] { return bird->IsLeaving(); }), 0);
    EXPECT_LE(bird->Bird().GetX(), 661);
    EXPECT_EQ(bird->GetKind(), K_TutorialWnd::kLeave);
    EXPECT_EQ(bird->GetRepeats(), 3);
    const float start = hge->Timer_GetTime();
    bird->OnMouseDown(400, 300);  // a second click restarts nothing
    const int frames = Until(400, [&] { return !bird->IsVisible(); });
    ASSERT_GT(frames, 0);
    EXPECT_NEAR(hge->Timer_GetTime() - start, 1.8f, 0.1f);
    EXPECT_EQ(bird->GetKind(), 2);
    Frames(40);
    EXPECT_EQ(bird->Bird().GetX(), 850);
    EXPECT_EQ(bird->Bubble().GetAlpha(), 0);
    EXPECT_EQ(bird->Text().GetAlpha(), 0);
  }
}

TEST_F(TutorialWndTest, TheTownBirdSheetTakesOverFromTheNextAnimation) {
  bird->SetSide(0);
  bird->Show();
  Frames(20);
  bird->UseTownBird();
  EXPECT_EQ(bird->Bird().GetTextureId(), TEX_BIRD6);
  ASSERT_GT(Until(120, [&] { return bird->GetKind() != K_TutorialWnd::kGreet; }), 0);
  EXPECT_EQ(bird->Bird().GetTextureId(), TEX_BIRD2);
  // The same cells: a new animation starts at frame 0's cell.
  EXPECT_EQ(bird->Bird().GetTextureRectX(), 1);
  EXPECT_EQ(bird->Bird().GetTextureRectY(), 700);
  bird->Show();  // shown again, it stays the town bird
  EXPECT_EQ(bird->Bird().GetTextureId(), TEX_BIRD2);
}

TEST_F(TutorialWndTest, CellsFollowTheSixColumnStrip) {
  // The leaving animation's last frame, 11, sits in the second row's sixth column.
  bird->SetSide(0);
  bird->Show();
  bird->OnMouseDown(0, 0);
  ASSERT_GT(Until(60, [&] { return bird->IsLeaving(); }), 0);
  ASSERT_GT(Until(200, [&] { return bird->GetFrame() == 0 && bird->GetRepeats() == 2; }), 0);
  // The frame counter has wrapped: cell 11 is the one on show.
  EXPECT_EQ(bird->Bird().GetTextureRectX(), 751);
  EXPECT_EQ(bird->Bird().GetTextureRectY(), 850);
  EXPECT_EQ(K_TutorialWnd::FrameCount(5), 6);
  EXPECT_EQ(K_TutorialWnd::FrameCount(7), 12);
  EXPECT_EQ(K_TutorialWnd::FrameCount(8), 0);
}

}  // namespace
