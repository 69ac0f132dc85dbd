// The town window on the baked data, saved as pictures:
//   cd build && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./town_window_screenshot_test
// writes build/screenshots/town_window.png (a page of upgrades with the cost hint open),
// town_window_building.png (the panels away, the builders at work), thanks_wnd.png (the
// board over the town), thanks_wnd_town_complete.png (the hall's last stage, its long title
// between the feather fans) and town_window_first_visit.png (the tutorial bird's speech).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/k_text_object.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_id.h"
#include "screens/k_thanks_wnd.h"
#include "screens/k_town_interface_wnd.h"
#include "support/window_fixture.h"
#include "town/k_builder_flock.h"
#include "town/k_town.h"

namespace {

class TownWindowScreenshotTest : public BakedWindowTest {
 protected:
  void SetUp() override {
    BakedWindowTest::SetUp();
    if (IsSkipped()) return;
    if (!std::filesystem::exists("source/maps/nw.kelptwn")) GTEST_SKIP() << "no baked town map";
    GetTown()->LoadMap("source/maps/nw.kelptwn");
    g_profileRecord = K_UserProfile();
    for (int& birds : g_profileRecord.bankedBirds) birds = 400;
    g_profileRecord.totalScore = 20000;
    g_profileRecord.townTutorialDone = 1;
    g_profile = &g_profileRecord;
    window = Add<K_TownIntrefaceWnd>(WND_TOWN_INTERFACE);
    thanks = Add<K_ThanksWnd>(WND_THANKS);
  }
  void TearDown() override {
    g_profile = nullptr;
    g_profileRecord = K_UserProfile();
    BakedWindowTest::TearDown();  // the town window releases the town
  }
  void Enter(int bought) {
    g_profileRecord.upgradesBought = bought;
    GetTown()->SetUpgradeCount(bought);
    window->SetProfile(&g_profileRecord);
    manager->Show(WND_TOWN_INTERFACE);
    Frames(60);
    ASSERT_EQ(window->GetPanelY(), K_TownIntrefaceWnd::kPanelIn);
  }
  static constexpr float kButtonY = 490 + 37 + 30;
  static float ButtonX(int i) { return 77 + 140.0f * i + 30; }

  K_TownIntrefaceWnd* window = nullptr;
  K_ThanksWnd* thanks = nullptr;
};

TEST_F(TownWindowScreenshotTest, APageTheHintABuildAndItsThanks) {
  Enter(7);
  ASSERT_EQ(window->UpgradeButton(2).GetState(), 1);  // upgrade 8, third on page 1
  manager->OnMouseMove(ButtonX(2), kButtonY);
  Frames(60);
  ASSERT_GE(window->Hint().GetUnroll(), K_HintTown::kFullUnroll);
  Shoot("town_window");

  Click(ButtonX(2), kButtonY);
  ASSERT_EQ(g_profileRecord.upgradesBought, 8);
  Frames(60 * 6);  // arrived at 2.2 s, the building rising from 4 s
  ASSERT_EQ(GetTown()->Flock().GetState(), 2);
  Shoot("town_window_building");

  for (int i = 0; i < 60 * 40 && !manager->IsShown(WND_THANKS); ++i) Frames(1);
  ASSERT_TRUE(manager->IsShown(WND_THANKS));
  Frames(90);
  Shoot("thanks_wnd");
}

TEST_F(TownWindowScreenshotTest, TheFinishedTownsThanks) {
  g_profileRecord.upgradesBought = 35;
  manager->Show(WND_THANKS);
  thanks->SetHallMode();
  Frames(90);
  Shoot("thanks_wnd_town_complete");
}

// Every description (the upgrades' and the town hall's two) stands below the picture's
// frame and above the ribbon's top edge (at least 20 px below the ribbon quad's top).
TEST_F(TownWindowScreenshotTest, TheThanksDescriptionsFitBetweenThePictureAndTheRibbon) {
  for (int bought = 1; bought <= 37; ++bought) {
    const bool hall = bought > 35;
    g_profileRecord.upgradesBought = hall ? (bought == 36 ? 19 : 20) : bought;
    manager->Show(WND_THANKS);
    if (hall) thanks->SetHallMode();
    Frames(1);
    SCOPED_TRACE(std::to_string(thanks->DescriptionText()));
    auto& text = const_cast<K_TextObject&>(thanks->Text());
    const std::string shown = text.GetText();
    const float lines = 1 + float(std::count(shown.begin(), shown.end(), '\n'));
    const K_Object& picture = thanks->Picture();
    const float originY = picture.GetY() - 205;
    EXPECT_GE(text.Y(), picture.GetY() + picture.GetScaledHeight() + 2);
    EXPECT_LE(text.Y() + lines * text.GetHeight(), originY + 385 + 20);
    manager->Hide(WND_THANKS);
  }
}

TEST_F(TownWindowScreenshotTest, FirstVisit) {
  g_profileRecord.townTutorialDone = 0;
  Enter(0);
  ASSERT_TRUE(window->IsTutorialShown());
  Frames(70);  // the pointer's second round about the first upgrade
  ASSERT_LT(window->Pointer()->y, 700);
  Shoot("town_window_first_visit");
}

}  // namespace
