// The baked town on the headless engine, saved as pictures:
//   cd build && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./town_screenshot_test
// writes build/screenshots/town_0.png, town_10.png and town_35.png (the town of a player with
// that many upgrades) and town_building.png (the builders at work on upgrade 11).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/k_engine.h"
#include "engine/k_resource_ids.h"
#include "engine/k_user_profile.h"
#include "support/baked_art.h"
#include "support/draw_frames.h"
#include "support/screenshot.h"
#include "town/k_builder_flock.h"
#include "town/k_town.h"

namespace {

class BakedTownTest : public BakedArtTest {
 protected:
  void SetUp() override {
    BakedArtTest::SetUp();
    if (!std::filesystem::exists("source/maps/nw.kelptwn")) GTEST_SKIP() << "no baked town map";
    if (!LoadBakedArt(TEX_BACK)) GTEST_SKIP() << "no baked art in source/";
    g_profile = &profile;
    GetTown()->LoadMap("source/maps/nw.kelptwn");
    hge->System_SetState(HGE_FRAMEFUNC, &DrawTownFrame);
    std::filesystem::create_directories("screenshots");
  }
  void TearDown() override {
    ReleaseTown();
    g_profile = nullptr;
    BakedArtTest::TearDown();
  }
  void ShowTown(int bought) {
    profile.upgradesBought = bought;
    g_town->SetUpgradeCount(bought);
  }
  std::vector<DWORD> Screen() {
    std::vector<DWORD> pixels(800 * 600);
    EXPECT_TRUE(hge->Gfx_ReadScreen(pixels.data(), 800, 600));
    return pixels;
  }
  // How many pixels of the box differ between two screens.
  static int Changed(const std::vector<DWORD>& a, const std::vector<DWORD>& b, int x0, int y0,
                     int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += a[y * 800 + x] != b[y * 800 + x];
    return n;
  }

  K_UserProfile profile;
};

TEST_F(BakedTownTest, TheTownGrowsWithTheUpgradesBought) {
  std::vector<std::vector<DWORD>> shots;
  for (int bought : {0, 10, 35}) {
    ShowTown(bought);
    Frames(30);
    const std::string out = "screenshots/town_" + std::to_string(bought) + ".png";
    ASSERT_TRUE(SaveScreenshot(hge, out));
    shots.push_back(Screen());
  }
  // The windmill (upgrade 10) stands at 10 but not at 0; the hall and the nest tower at 35.
  EXPECT_GT(Changed(shots[0], shots[1], 230, 20, 370, 160), 2000);
  EXPECT_GT(Changed(shots[1], shots[2], 390, 350, 510, 500), 2000);
  EXPECT_EQ(g_town->GetHallStage(), 7);
}

TEST_F(BakedTownTest, BuildersAtWork) {
  ShowTown(10);
  profile.upgradesBought = 11;
  g_town->QueueBuild(11);
  Frames(60 * 6);  // flown in at 2.2 s, the orchard rising from 4 s
  ASSERT_TRUE(g_town->Flock().GetTarget() != nullptr);
  EXPECT_EQ(g_town->Flock().GetState(), 2);
  EXPECT_GT(g_town->Flock().GetTarget()->GetGrowth(), 0.0f);
  EXPECT_LT(g_town->Flock().GetTarget()->GetGrowth(), 1.0f);
  ASSERT_TRUE(SaveScreenshot(hge, "screenshots/town_building.png"));
}

}  // namespace
