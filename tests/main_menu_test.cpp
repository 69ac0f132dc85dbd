// The main menu and its bird as the game runs them, on the baked data: the messages its
// buttons, keys and greeting send (seen by a router that records them), the closing fade, the
// greeting of the current player, and the bird's flights and click.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/router.h"
#include "engine/k_message_codes.h"
#include "engine/k_resource_ids.h"
#include "engine/k_text_object.h"
#include "engine/k_window_id.h"
#include "platform/hge.h"
#include "screens/k_menu_bird.h"
#include "screens/k_menu_wnd.h"
#include "support/screen_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr int kFadeFrames = 40;  // 255 / 400 s at 1/60 s, with a frame to spare

class MainMenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Only what the menu sends is noted; the router does nothing with it.
    g_windowManager->SetRouter([this](K_WindowManager*, K_GuiEvent* event) {
      sent.push_back(std::string(event->senderName) + " " + std::to_string(event->code));
    });
    g_windowManager->Show(WND_MENU);
    Frames(2);
  }
  K_MenuWnd* Menu() const { return Get<K_MenuWnd>(WND_MENU); }

  std::vector<std::string> sent;
};

TEST_F(MainMenuTest, EachButtonSendsItsMessageAtOnceOrAfterTheFade) {
  struct ButtonCase {
    const char* what;
    float x, y;  // the button's middle
    int code;
    bool afterFade;
  };
  for (const ButtonCase& c : {ButtonCase{"play", 400, 294, MSG_PLAY, true},
                              ButtonCase{"options", 400, 353, MSG_OPEN_OPTIONS, false},
                              ButtonCase{"credits", 400, 413, MSG_OPEN_CREDITS, true},
                              ButtonCase{"exit", 400, 473, MSG_CLOSE, false}}) {
    g_windowManager->Show(WND_MENU);
    sent.clear();
    Click(c.x, c.y);
    const std::string expected = "menu_wnd " + std::to_string(c.code);
    if (c.afterFade) {
      EXPECT_THAT(sent, IsEmpty()) << c.what;
      EXPECT_TRUE(Menu()->IsClosing());
      Frames(kFadeFrames - 2);
      EXPECT_THAT(sent, IsEmpty()) << c.what << " before black";
      Frames(4);
      EXPECT_FLOAT_EQ(Menu()->GetFadeAlpha(), 255.0f);
    }
    Frames(10);  // the menu is still up: the router here hides nothing
    EXPECT_THAT(sent, ElementsAre(expected)) << c.what;
  }
}

TEST_F(MainMenuTest, EnterIsPlayAndTheFadeTakesNoMoreInput) {
  Key(HGEK_A, 'a');
  EXPECT_FALSE(Menu()->IsClosing());
  Key(HGEK_ENTER, 13);
  EXPECT_TRUE(Menu()->IsClosing());
  Key(HGEK_ENTER, 13);
  Click(400, 294);  // play again
  Click(400, 473);  // exit
  Click(400, 540);  // the greeting
  Frames(kFadeFrames + 5);
  EXPECT_THAT(sent, ElementsAre("menu_wnd 1000"));
  // A new Show clears the fade.
  g_windowManager->Show(WND_MENU);
  EXPECT_FALSE(Menu()->IsClosing());
  EXPECT_FLOAT_EQ(Menu()->GetFadeAlpha(), 0.0f);
}

TEST_F(MainMenuTest, APressOnTheGreetingAsksForThePlayerList) {
  Menu()->SetUserName("Robin");
  const K_TextObject* greeting = Menu()->GetGreeting();
  EXPECT_STREQ(greeting->GetText(), "Hello, Robin");
  EXPECT_STREQ(Menu()->GetHint()->GetText(), "Not you? Click here to switch");
  ASSERT_LT(greeting->GetWidth(), 200.0f) << "the strip's ends lie beside the greeting";
  struct PointCase {
    float x, y;
    bool greets;
  };
  for (const PointCase& p : {PointCase{300, 545, false}, PointCase{500, 545, false},
                             PointCase{301, 545, true}, PointCase{499, 545, true},
                             PointCase{301, 525, true}, PointCase{301, 555, true},
                             PointCase{400, 530, true}, PointCase{400, 590, false},
                             PointCase{100, 545, false}}) {
    sent.clear();
    Press(p.x, p.y);
    Release(p.x, p.y);
    EXPECT_EQ(Menu()->IsOnGreeting(p.x, p.y), p.greets) << p.x << "," << p.y;
    EXPECT_EQ(sent.size(), p.greets ? 1u : 0u) << p.x << "," << p.y;
    if (p.greets) {
      EXPECT_EQ(sent[0], "menu_wnd 1010");
    }
  }
  // Hovering lights both lines.
  g_windowManager->OnMouseMove(400, 530);
  EXPECT_EQ(Menu()->GetHint()->GetColor(), 0xFFCCFFu);
  g_windowManager->OnMouseMove(400, 100);
  EXPECT_EQ(Menu()->GetGreeting()->GetColor(), 0xFFFFFFu);
}

TEST_F(MainMenuTest, TheGameFlowGreetsTheNewPlayerAndTheTownIsTheBackdrop) {
  g_windowManager->SetRouter(RouteMessage);
  g_windowManager->Show(WND_ENTER_NAME);
  Frames(20);
  Type("Wren");
  Key(HGEK_ENTER, 13);
  EXPECT_STREQ(Menu()->GetGreeting()->GetText(), "Hello, Wren");
  Frames(60);
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_MENU));
  // The town fills the screen behind the logo and the buttons.
  for (int px : {40, 760})
    EXPECT_NE(hge->Gfx_ReadPixel(0, px, 300) & 0xFFFFFF, 0u) << px;
}

class MenuBirdTest : public ScreenTest {
 protected:
  void Step(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) bird.Update(1.0f / 60.0f);
  }
  K_MenuBird bird;
};

TEST_F(MenuBirdTest, FliesInAtOncePerchesOnTheLogoAndLeavesFromWhereItSat) {
  bird.Update(1.0f / 60.0f);
  EXPECT_EQ(bird.GetState(), K_MenuBird::kFlying);
  EXPECT_EQ(bird.GetAnimationId(), K_MenuBird::kFlight);
  EXPECT_GE(bird.GetTextureId(), TEX_BIRD1);
  EXPECT_LE(bird.GetTextureId(), TEX_BIRD8);
  EXPECT_FLOAT_EQ(bird.ScaleX(), -0.5f) << "flying right, the sheet is mirrored";
  bird.OnMouseDown(bird.X(), bird.Y());  // in flight: ignored
  Step(1.0f / 0.7f + 0.05f);
  EXPECT_EQ(bird.GetState(), K_MenuBird::kPerched);
  EXPECT_FLOAT_EQ(bird.X(), 334.0f);
  EXPECT_FLOAT_EQ(bird.Y(), 58.0f);
  EXPECT_GE(bird.GetStateTimer(), 9.0f);
  EXPECT_FLOAT_EQ(bird.Rotation(), 0.0f);

  bird.OnMouseDown(334 + 31, 58);  // too far
  EXPECT_NE(bird.GetAnimationId(), K_MenuBird::kWalkStep);
  bird.OnMouseDown(334 + 20, 58);  // right of it: it steps left
  EXPECT_EQ(bird.GetAnimationId(), K_MenuBird::kWalkStep);
  EXPECT_LE(bird.GetStateTimer(), 0.7f);
  Step(0.2f);
  EXPECT_LT(bird.X(), 334.0f);
  EXPECT_LT(bird.Y(), 58.0f);
  Step(0.6f);
  EXPECT_EQ(bird.GetState(), K_MenuBird::kFlying) << "off within 0.7 s of the click";
  Step(1.0f / 0.7f + 0.05f);
  EXPECT_EQ(bird.GetState(), K_MenuBird::kWaiting);
  EXPECT_FLOAT_EQ(bird.Y(), -100.0f);
  const float vanishedX = bird.X();

  // The next flight in starts where it vanished.
  bird.SetStateTimer(0);
  bird.Update(1.0f / 60.0f);
  bird.Update(1.0f / 60.0f);
  EXPECT_EQ(bird.GetState(), K_MenuBird::kFlying);
  EXPECT_NEAR(bird.X(), vanishedX + (334 - vanishedX) * 0.7f / 60.0f, 0.01f);
  EXPECT_NEAR(bird.Y(), -100 + 158 * 0.7f / 60.0f, 0.01f);
}

TEST_F(MenuBirdTest, APoseTakesNoClick) {
  Step(1.0f / 0.7f + 0.05f);
  bird.OnMouseDown(334, 58);
  // The walk step plays once, then the bird holds a pose with its burst.
  for (int i = 0; i < 60 && bird.GetAnimationId() == K_MenuBird::kWalkStep; ++i) Step(1.0f / 60);
  ASSERT_GE(bird.GetAnimationId(), K_MenuBird::kFirstPose);
  EXPECT_EQ(bird.Particles().Size(), 1u);
  bird.OnMouseDown(bird.X(), bird.Y());
  EXPECT_GE(bird.GetAnimationId(), K_MenuBird::kFirstPose);
  EXPECT_EQ(bird.Particles().Size(), 1u) << "a click would have cleared the burst";
}

}  // namespace
