// The loading screen's fades, walking bird and strip, and the cursor's offset.
#include "engine/k_cursor.h"
#include "engine/k_engine.h"
#include "engine/k_preloader.h"
#include "support/test_env.h"

namespace {

class PreloaderTest : public HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    g_hge = hge;
  }
  void TearDown() override {
    g_hge = nullptr;
    HeadlessEngine::TearDown();
  }
  // Steps the screen as the frame does, `seconds` at a fixed 1/60 s.
  void Run(K_Preloader& p, float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) {
      hge->System_RunFrames(1);
      p.Update();
    }
  }
};

TEST_F(PreloaderTest, FadedOutOnlyAboutTwoThirdsOfASecondAfterFadeOut) {
  K_Preloader p;
  EXPECT_FALSE(p.IsFadedOut());
  Run(p, 1.0f);
  EXPECT_FLOAT_EQ(p.OverlayAlpha(), 0);  // shown: the overlay has cleared
  EXPECT_FALSE(p.IsFadedOut());
  p.FadeOut();
  EXPECT_FALSE(p.IsFadedOut());
  Run(p, 0.6f);
  EXPECT_FALSE(p.IsFadedOut());
  Run(p, 0.05f);  // 255 / 400 = 0.64 s
  EXPECT_TRUE(p.IsFadedOut());
  p.FadeIn();  // the next level load shows it again out of black
  EXPECT_FALSE(p.IsFadedOut());
  EXPECT_FLOAT_EQ(p.OverlayAlpha(), 255);
}

TEST_F(PreloaderTest, BirdWalksToAndFroBetween300And500) {
  K_Preloader p;
  EXPECT_FLOAT_EQ(p.BirdX(), 400);
  EXPECT_FLOAT_EQ(p.BirdDirection(), 1);
  float turnAt = 0;
  for (int i = 0; i < 120 && p.BirdDirection() > 0; ++i) {
    Run(p, 1.0f / 60);
    turnAt = p.BirdX();
  }
  EXPECT_FLOAT_EQ(p.BirdDirection(), -1);
  EXPECT_GT(turnAt, 500);
  EXPECT_LT(turnAt, 502);  // 70 px/s: it turns as soon as it passes 500
  Run(p, 3.0f);            // 210 px back: past 300, so it turned again
  EXPECT_FLOAT_EQ(p.BirdDirection(), 1);
}

TEST_F(PreloaderTest, StripFramesRunOnAcrossShowings) {
  K_Preloader p;
  Run(p, 0.5f);
  int frame = p.StripFrame();
  EXPECT_GT(frame, 5);  // one frame per 0.065 s
  p.FadeOut();
  p.FadeIn();
  EXPECT_EQ(p.StripFrame(), frame);
  Run(p, 2.0f);
  EXPECT_GE(p.StripFrame(), 0);
  EXPECT_LT(p.StripFrame(), 15);
}

TEST_F(PreloaderTest, CursorImageSitsUpAndLeftOfTheMousePoint) {
  K_Cursor cursor;
  cursor.SetPosition(100, 50);
  EXPECT_FLOAT_EQ(cursor.Image().GetX(), 90);
  EXPECT_FLOAT_EQ(cursor.Image().GetY(), 43);
  EXPECT_FLOAT_EQ(cursor.Image().GetWidth(), 38);
  EXPECT_FLOAT_EQ(cursor.Image().GetHeight(), 44);
}

}  // namespace
