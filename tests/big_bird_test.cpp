// The big bird beside the cage: its poses and their timing, leaning out and back, trembling,
// its place against the cage, and its mood by the head of the chain's distance to the cage.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/k_big_bird.h"
#include "support/chain_fixture.h"

namespace {

using BigBirdTest = ChainTest;

// Steps the bird as the frame does, at the fixed 1/60-s delta.
void Step(K_BigBird& bird, int frames, bool paused = false) {
  for (int i = 0; i < frames; ++i) bird.Update(kDt, paused);
}

// Frames shown until the state changes, at most `limit` frames.
std::vector<int> FramesOfState(K_BigBird& bird, int limit) {
  std::vector<int> shown;
  const int state = bird.GetState();
  for (int i = 0; i < limit && bird.GetState() == state; ++i) {
    if (shown.empty() || shown.back() != bird.GetFrame()) shown.push_back(bird.GetFrame());
    bird.Update(kDt, false);
  }
  return shown;
}

TEST_F(BigBirdTest, PosesFollowEachOtherByMood) {
  K_BigBird bird;
  bird.Reset(0);
  bird.Place(600, 300, 1, 0, 0, 1);
  EXPECT_EQ(bird.GetState(), 0);
  EXPECT_GE(bird.GetVariant(), 0);
  EXPECT_LE(bird.GetVariant(), 2);
  EXPECT_EQ(bird.Sprite().GetTextureId(), 3 + bird.GetVariant());

  // The calm animation shows frames 1 to 4 a tenth of a second each, in 150 px cells of the
  // strip at y 700.
  bird.SetState(2);
  std::vector<int> cycle;
  for (int i = 0; i < 30; ++i) {
    if (cycle.empty() || cycle.back() != bird.GetFrame()) cycle.push_back(bird.GetFrame());
    bird.Update(kDt, false);
    if (bird.GetState() != 2) break;
  }
  EXPECT_EQ(std::vector<int>(cycle.begin(), cycle.begin() + 5), (std::vector<int>{1, 2, 3, 4, 1}));
  bird.SetState(8);
  EXPECT_FLOAT_EQ(bird.Sprite().GetTextureRectX(), 150 * 5 + 1);
  EXPECT_FLOAT_EQ(bird.Sprite().GetTextureRectY(), 850);

  // Calm: idle, then one of the five calm poses, then idle again.
  std::set<int> calmAfterIdle;
  for (int round = 0; round < 40; ++round) {
    bird.SetState(0);
    FramesOfState(bird, 400);
    calmAfterIdle.insert(bird.GetState());
    FramesOfState(bird, 400);
    EXPECT_EQ(bird.GetState(), 0);
  }
  EXPECT_EQ(calmAfterIdle, (std::set<int>{2, 3, 4, 5, 6}));

  // Anxious: frame 9, then trembling or the short pose, then frame 9 again.
  bird.SetMood(1);
  std::set<int> anxiousAfterIdle;
  for (int round = 0; round < 20; ++round) {
    bird.SetState(1);
    EXPECT_EQ(FramesOfState(bird, 600), (std::vector<int>{9}));
    anxiousAfterIdle.insert(bird.GetState());
    FramesOfState(bird, 600);
    EXPECT_EQ(bird.GetState(), 1);
  }
  EXPECT_EQ(anxiousAfterIdle, (std::set<int>{7, 8}));
}

TEST_F(BigBirdTest, AMoodShowsOnceTheCurrentPoseIsOver) {
  K_BigBird bird;
  bird.Reset(0);
  bird.SetState(3);  // a calm pose of 15..25 frames of 0.05 s
  Step(bird, 2);
  bird.SetMood(2);
  Step(bird, 10);
  EXPECT_EQ(bird.GetState(), 3);  // still the calm pose
  FramesOfState(bird, 200);
  EXPECT_EQ(bird.GetState(), 1);  // then the anxious frame
  EXPECT_EQ(bird.GetFrame(), 9);

  // Calm again: the anxious frame plays out, then a calm pose follows.
  bird.SetMood(0);
  Step(bird, 10);
  EXPECT_EQ(bird.GetState(), 1);
  FramesOfState(bird, 800);
  EXPECT_GE(bird.GetState(), 2);
  EXPECT_LE(bird.GetState(), 6);
}

TEST_F(BigBirdTest, ItLeansOutOnTheCagesOpenSideAndBackInWhenAnxious) {
  struct Case {
    float cageScale;
    int facing;
    float out;  // where a calm bird leans to
  };
  const Case cases[] = {{1, -1, -50}, {-1, 1, 50}, {0.5f, 0, 50}, {-0.5f, 0, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cageScale);
    K_BigBird bird;
    bird.Reset(0);
    bird.Place(600, 300, c.cageScale, 0, 0, 1);
    EXPECT_EQ(bird.GetFacing(), c.facing);
    EXPECT_FLOAT_EQ(bird.Sprite().GetScaleX(), -c.cageScale * 0.85f);
    EXPECT_FLOAT_EQ(bird.Sprite().GetScaleY(), std::fabs(c.cageScale) * 0.85f);
    // Leaning out at 350 px/s: all the way after a seventh of a second.
    Step(bird, 4);
    EXPECT_NEAR(bird.GetSlide(), c.out * 4 * kDt * 350 / 50, 1e-3f);
    Step(bird, 5);
    EXPECT_FLOAT_EQ(bird.GetSlide(), c.out);
    bird.Place(600, 300, c.cageScale, 0, 0, 1);
    EXPECT_FLOAT_EQ(bird.Sprite().GetX(), 600 + c.out);
    EXPECT_FLOAT_EQ(bird.Sprite().GetY(), 300 + 24);

    // Paused it neither moves nor animates.
    bird.SetMood(1);
    const int frame = bird.GetFrame();
    Step(bird, 30, true);
    EXPECT_FLOAT_EQ(bird.GetSlide(), c.out);
    EXPECT_EQ(bird.GetFrame(), frame);
    // Anxious, it is back within a seventh of a second.
    Step(bird, 9);
    EXPECT_FLOAT_EQ(bird.GetSlide(), 0);
  }

  // A calm bird leans back in after its time out, and out again after its time in.
  K_BigBird bird;
  bird.Reset(0);
  bird.Place(600, 300, 1, 0, 0, 1);
  const float outFor = bird.GetPeekTimer();
  EXPECT_GE(outFor, 15);
  EXPECT_LE(outFor, 35);
  Step(bird, static_cast<int>(outFor * 60) + 2);
  EXPECT_FALSE(bird.IsLeaningOut());
  EXPECT_GE(bird.GetPeekTimer(), 4);
  EXPECT_LE(bird.GetPeekTimer(), 15);
  Step(bird, 20);
  EXPECT_FLOAT_EQ(bird.GetSlide(), 0);
}

TEST_F(BigBirdTest, ItTremblesOnlyInItsTremblingPose) {
  K_BigBird bird;
  bird.Reset(0);
  bird.SetMood(1);
  bird.SetState(7);
  float low = 0, high = 0;
  for (int i = 0; i < 60 && bird.GetState() == 7; ++i) {
    bird.Update(kDt, false);
    low = std::fmin(low, bird.GetTremble());
    high = std::fmax(high, bird.GetTremble());
  }
  EXPECT_FLOAT_EQ(low, -2);
  EXPECT_FLOAT_EQ(high, 2);
  FramesOfState(bird, 600);
  ASSERT_NE(bird.GetState(), 7);
  const float kept = bird.GetTremble();
  Step(bird, 20);
  EXPECT_FLOAT_EQ(bird.GetTremble(), kept);
}

TEST_F(BigBirdTest, TheHeadNearTheCageWorriesTheBirdBesideIt) {
  struct Case {
    float beforeEnd;
    int mood;
  };
  const Case cases[] = {{1000, 0}, {650, 1}, {150, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beforeEnd);
    for (K_ChainBird* bird : game->chain) ReturnBird(bird);
    game->chain.clear();
    AddBird(2, static_cast<float>(PathCount()) - c.beforeEnd);
    Frames(1);
    EXPECT_EQ(game->bigBird.GetMood(), c.mood);
  }
  // Worried, it ends up in its anxious poses and stays in them.
  ASSERT_TRUE(RunUntil([this] { return game->bigBird.GetState() == 1; }, 600));
  std::set<int> states;
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    states.insert(game->bigBird.GetState());
  }
  for (int s : states) EXPECT_TRUE(s == 1 || s == 7 || s == 8) << s;
  // It stands beside the cage, on the cage's side away from its mirror.
  EXPECT_GT(game->bigBird.Sprite().GetX(), game->cage->spareFloat[0]);
}

}  // namespace
