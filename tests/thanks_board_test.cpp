// The thanks board with the game's baked font and texts: every upgrade's title and both of
// the town hall's stand between the two feather fans, which leave about 260 px clear at the
// title's height; a title that fits keeps its size.
#include <gtest/gtest.h>

#include <string>

#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_manager.h"
#include "platform/hge_font.h"
#include "screens/k_thanks_wnd.h"
#include "support/baked_screen.h"

namespace {

constexpr float kRoom = 260;

K_IWindow* MakeThanks() { return new K_ThanksWnd(); }

class ThanksBoardTest : public BakedScreenTest {
 protected:
  void SetUp() override {
    BakedScreenTest::SetUp();
    SetUpScreen(WND_THANKS, &MakeThanks);
    if (!ready) GTEST_SKIP() << "no baked data";
    thanks = dynamic_cast<K_ThanksWnd*>(g_windowManager->GetWindow(WND_THANKS));
    ASSERT_NE(thanks, nullptr);
  }
  // The title's width once the board for this many upgrades has been drawn.
  float TitleWidth(int upgrades, bool hall) {
    g_profileRecord.upgradesBought = upgrades;
    g_windowManager->Show(WND_THANKS);
    if (hall) thanks->SetHallMode();
    Frames(2);
    const float width = thanks->TitleWidth();
    g_windowManager->Hide(WND_THANKS);
    Frames(1);
    return width;
  }
  K_ThanksWnd* thanks = nullptr;
};

TEST_F(ThanksBoardTest, EveryTitleStandsBetweenTheFans) {
  for (int upgrades = 1; upgrades <= 35; ++upgrades) {
    SCOPED_TRACE("upgrade " + std::to_string(upgrades));
    const float w = TitleWidth(upgrades, false);
    EXPECT_GT(w, 0);
    EXPECT_LE(w, kRoom + 0.5f);
  }
  // The hall's first and last stage have texts of their own; "The Town Is Complete!" is the
  // longest title of all: drawn smaller, but filling the room.
  EXPECT_LE(TitleWidth(5, true), kRoom + 0.5f);
  const float last = TitleWidth(35, true);
  EXPECT_GT(last, kRoom * 0.95f);
  EXPECT_LE(last, kRoom + 0.5f);
}

TEST_F(ThanksBoardTest, AShortTitleKeepsItsSize) {
  hgeFont* font = g_resources->GetFont(FONT_TEXT);
  ASSERT_NE(font, nullptr);
  font->SetScale(0.85f);
  const float natural = font->GetStringWidth("Nest Cottages");
  ASSERT_LT(natural, kRoom);
  EXPECT_NEAR(TitleWidth(1, false), natural, 0.5f);
}

}  // namespace
