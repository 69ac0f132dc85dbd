#include <gtest/gtest.h>

#include <vector>

#include "engine/k_message_codes.h"
#include "screens/k_fly_in.h"
#include "support/recording_window.h"

namespace {

// The name entry's path: straight down x = 188 from above the screen.
K_FlyIn NamePath(float dimFall = K_FlyIn::kDimFall) {
  return K_FlyIn({188, -317}, {188, -83}, {188, 100}, {188, 191}, dimFall);
}

TEST(FlyIn, FliesInAlongThePathAndDimsTo200) {
  K_FlyIn fly = NamePath();
  fly.Start();
  K_FlyIn::Step step = fly.Advance(true, 0.1f);
  EXPECT_TRUE(step.moved);
  EXPECT_FALSE(step.closed);
  EXPECT_FLOAT_EQ(fly.GetProgress(), 0.4f);
  EXPECT_FLOAT_EQ(fly.GetDimAlpha(), 70.0f);
  // Bezier at 0.4: 0.216*-317 + 0.432*-83 + 0.288*100 + 0.064*191
  EXPECT_NEAR(fly.GetPoint().y, -68.472f - 35.856f + 28.8f + 12.224f, 1e-3f);
  EXPECT_FLOAT_EQ(fly.GetPoint().x, 188.0f);

  fly.Advance(true, 0.2f);  // past the end: clamped
  EXPECT_FLOAT_EQ(fly.GetProgress(), 1.0f);
  EXPECT_FLOAT_EQ(fly.GetPoint().y, 191.0f);
  EXPECT_FLOAT_EQ(fly.GetDimAlpha(), 200.0f);  // 210 clamped
  step = fly.Advance(true, 0.1f);
  EXPECT_FALSE(step.moved) << "a panel fully in is not laid out again";
  EXPECT_FLOAT_EQ(fly.GetDimAlpha(), 200.0f);
}

TEST(FlyIn, HiddenFliesBackFromWhereItStandsAndClosesOnlyWhenUndimmed) {
  struct Case {
    float dimFall;
    int framesToClose;
  };
  // Hidden at progress 0.75 and alpha 131.25, in frames of 1/16 s: the panel is back in 3
  // frames; the dimmer clears in 6 at 400/s, and in 3 at 700/s (the player list).
  const float dt = 0.0625f;
  for (const Case c : {Case{K_FlyIn::kDimFall, 6}, Case{700.0f, 3}}) {
    K_FlyIn fly = NamePath(c.dimFall);
    fly.Start();
    fly.Advance(true, 3 * dt);
    ASSERT_FLOAT_EQ(fly.GetProgress(), 0.75f);
    ASSERT_FLOAT_EQ(fly.GetDimAlpha(), 131.25f);
    K_FlyIn::Step step = fly.Advance(false, dt);
    EXPECT_TRUE(step.moved);
    EXPECT_FLOAT_EQ(fly.GetProgress(), 0.5f) << "flies back from where it stood";
    EXPECT_FLOAT_EQ(fly.GetDimAlpha(), 131.25f - c.dimFall * dt);
    int frames = 1;
    while (!step.closed && frames < 100) {
      step = fly.Advance(false, dt);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesToClose) << "fall " << c.dimFall;
    EXPECT_FLOAT_EQ(fly.GetProgress(), 0.0f);
    EXPECT_FLOAT_EQ(fly.GetDimAlpha(), 0.0f);
    EXPECT_TRUE(fly.Advance(false, dt).closed) << "reported every frame until removed";
    // Shown again: from the top with the dimmer clear.
    fly.Start();
    EXPECT_FLOAT_EQ(fly.GetProgress(), 0.0f);
    EXPECT_FLOAT_EQ(fly.GetDimAlpha(), 0.0f);
  }
}

TEST(FlyIn, UpdatePlacesTheWindowAndSendsClosedWithItsName) {
  std::vector<std::string> log;
  RecordingWindow window("w", &log);
  window.SetName("enter_name_wnd");
  std::vector<int> codes;
  std::vector<std::string> senders;
  window.SetMessageSink([&](K_GuiEvent* e) {
    codes.push_back(e->code);
    senders.push_back(e->senderName);
  });
  K_FlyIn fly = NamePath();
  fly.Start();
  std::vector<float> placedY;
  auto place = [&](float, float py) { placedY.push_back(py); };
  // Without an engine the frame delta is 0: an open window is placed at the top of its path
  // and stays there.
  EXPECT_FALSE(fly.Update(window, true, place));
  ASSERT_EQ(placedY.size(), 1u);
  EXPECT_FLOAT_EQ(placedY[0], -317.0f);
  EXPECT_TRUE(codes.empty());
  // A hidden window at the top with the dimmer clear is out at once.
  EXPECT_TRUE(fly.Update(window, false, place));
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0], MSG_CLOSED);
  EXPECT_EQ(senders[0], "enter_name_wnd");
}

}  // namespace
