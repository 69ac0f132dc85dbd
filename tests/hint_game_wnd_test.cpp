// The how-to-play page after the comic intro, through the real router and game-flow handler:
// its three demo scenes (the shooting launcher's colours in turn, the swap every 2.5 s, gems
// caught on a walk that fade in again after the turn, the catch effect placed for its scale)
// and its exit: any click or key fades to black and the first level starts 0.64 s later.
//
// Headless picture of the how-to-play scenes:
//   cd build && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./hint_game_wnd_test --gtest_filter=*Screenshot
// writes build/screenshots/how_to_play.png.
#include <gtest/gtest.h>

#include <vector>

#include "engine/k_effect_ids.h"
#include "engine/k_message_codes.h"
#include "game/k_chain_bird.h"
#include "screens/k_hint_game_wnd.h"
#include "support/baked_screen.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

K_IWindow* MakeHint() { return new K_HintGameWnd(); }

class HintGameTest : public BakedScreenTest {
 protected:
  void SetUp() override {
    BakedScreenTest::SetUp();
    SetUpScreen(WND_HINT_GAME, &MakeHint);
    if (!ready) GTEST_SKIP() << "no baked data";
    hint = dynamic_cast<K_HintGameWnd*>(g_windowManager->GetWindow(WND_HINT_GAME));
    ASSERT_NE(hint, nullptr);
    // As the game gets here: the comic intro has finished.
    g_windowManager->Show(WND_HISTORY);
    others[WND_HISTORY]->Send(MSG_FINISHED);
    ASSERT_TRUE(g_windowManager->IsShown(WND_HINT_GAME));
    log.clear();
  }
  float Seconds(int frames) const { return float(frames) * kDt; }

  K_HintGameWnd* hint = nullptr;
};

TEST_F(HintGameTest, AnyClickOrKeyFadesOutAndStartsTheFirstLevel) {
  for (bool key : {false, true}) {
    SCOPED_TRACE(key ? "key" : "click");
    if (!g_windowManager->IsShown(WND_HINT_GAME)) g_windowManager->Show(WND_HINT_GAME);
    levelStarts = 0;
    Frames(120);
    if (key) {
      g_windowManager->OnKeyDown(32, ' ');
    } else {
      g_windowManager->OnMouseDown(100, 100);
    }
    int frames = 0;
    while (g_windowManager->IsShown(WND_HINT_GAME) && frames < 120) {
      // Clicks during the fade change nothing.
      if (frames == 10) g_windowManager->OnMouseDown(100, 100);
      Frames(1);
      ++frames;
    }
    EXPECT_NEAR(Seconds(frames), 255.0f / 400.0f, 2 * kDt);
    EXPECT_EQ(levelStarts, 1);
    EXPECT_FALSE(g_windowManager->IsShown(WND_HINT_GAME));
  }
}

TEST_F(HintGameTest, TheShootingLauncherFiresTheColoursInTurnAndKnocksOutThree) {
  std::vector<int> colours;
  const K_ChainBird* lastShot = nullptr;
  size_t mostFlying = 0;
  for (int i = 0; i < 60 * 60 && colours.size() < 9; ++i) {
    const size_t rowBefore = hint->Row().size();
    const K_ChainBird* before = hint->Shot();
    Frames(1);
    if (hint->Shot() != nullptr && hint->Shot() != lastShot) {
      lastShot = hint->Shot();
      colours.push_back(lastShot->GetKind());
    }
    if (before != nullptr && hint->Shot() == nullptr) {
      // A hit: the three front birds leave the row (a bird may join at the back that frame).
      EXPECT_LE(hint->Row().size() + 3, rowBefore + 1);
      EXPECT_GE(hint->FlyingBirds().size(), 4u);
    }
    mostFlying = std::max(mostFlying, hint->FlyingBirds().size());
  }
  EXPECT_EQ(colours, (std::vector<int>{2, 3, 4, 5, 6, 7, 1, 2, 3}));
  // Birds knocked out fly off the top and go back to the pool.
  EXPECT_LT(mostFlying, 20u);
  // The launcher sways 20 px either side of 388.
  EXPECT_GE(hint->ShootingLauncher().GetX(), 367.0f);
  EXPECT_LE(hint->ShootingLauncher().GetX(), 409.0f);
}

TEST_F(HintGameTest, TheSwapLauncherSwapsEveryTwoAndAHalfSeconds) {
  std::vector<float> swaps;
  int loaded = hint->SwapLauncher().GetLoadedColour();
  EXPECT_EQ(loaded, 6);
  EXPECT_EQ(hint->SwapLauncher().GetNextColour(), 1);
  for (int i = 1; i <= 8 * 60; ++i) {
    Frames(1);
    if (hint->SwapLauncher().GetLoadedColour() != loaded) {
      loaded = hint->SwapLauncher().GetLoadedColour();
      swaps.push_back(Seconds(i));
    }
  }
  ASSERT_EQ(swaps.size(), 3u);
  // Each period starts again from 0, so a frame's rounding is not carried over.
  float previous = 0;
  for (float at : swaps) {
    EXPECT_NEAR(at - previous, 2.5f, 2 * kDt);
    previous = at;
  }
  EXPECT_EQ(loaded, 1);
}

TEST_F(HintGameTest, GemsCaughtOnAWalkFadeInAgainAfterTheTurn) {
  // The catching launcher waits 1 s at x 110, then walks right at 100 px/s; gem i (at x 200 +
  // 100 i) is caught within 30 px, 1.6 + i s after the start.
  std::vector<float> caught(5, -1);
  const K_Emitter* effect = nullptr;
  int frame = 0;
  while (hint->GetCatchDirection() > 0 && frame < 10 * 60) {
    Frames(1);
    ++frame;
    for (size_t i = 0; i < 5; ++i) {
      if (caught[i] < 0 && hint->Gems()[i].caught) caught[i] = Seconds(frame);
    }
    if (effect == nullptr && !hint->Particles().Emitters().empty()) {
      effect = hint->Particles().Emitters().front();
      // The first catch effect: gem 0's colour, drawn at half size where the gem landed.
      EXPECT_EQ(effect->effectId, FX_EGGE_CATCH_1);
      EXPECT_FLOAT_EQ(effect->x * K_HintGameWnd::kCatchEffectScale, 200.0f);
      EXPECT_NEAR(effect->y * K_HintGameWnd::kCatchEffectScale, 480.0f, 6.0f);
    }
  }
  EXPECT_NEAR(caught[0], 1.6f, 3 * kDt);
  for (size_t i = 1; i < 5; ++i) {
    EXPECT_NEAR(caught[i] - caught[i - 1], 1.0f, 2 * kDt) << "gem " << i;
  }
  ASSERT_NE(effect, nullptr);
  // Turned beyond x 680 (6.7 s): every gem is back and fades in from nothing; the effects are
  // gone.
  EXPECT_NEAR(Seconds(frame), 6.7f, 3 * kDt);
  EXPECT_TRUE(hint->Particles().Emitters().empty());
  EXPECT_TRUE(hint->FallingGems().empty());
  for (const auto& gem : hint->Gems()) {
    EXPECT_FALSE(gem.caught);
    EXPECT_EQ(gem.visibility, 0.0f);
  }
  Frames(30);
  EXPECT_NEAR(hint->Gems()[0].sprite->GetAlpha(), 200.0f * 0.5f, 5.0f);
  // Two seconds standing, then back to the left, taking the rightmost gem first.
  const float turnX = hint->CatchingLauncher().GetX();
  Frames(90);
  EXPECT_EQ(hint->CatchingLauncher().GetX(), turnX);
  Frames(60);
  EXPECT_LT(hint->CatchingLauncher().GetX(), turnX - 40);
  EXPECT_TRUE(hint->Gems()[4].caught);
  EXPECT_FALSE(hint->Gems()[3].caught);
}

TEST_F(HintGameTest, Screenshot) {
  Frames(int(4.2f / kDt));  // letters in place, a gem falling
  drawScene = true;
  Frames(3);
  SaveScreen("screenshots/how_to_play.png");
}

}  // namespace
