// The thanks window: which upgrade (or hall stage) it shows, its timeline of build sound,
// fireworks, rise, stay and departure, clicks that shorten the stay, and its end through the
// router: the hall stage is updated as the board leaves, and the town window goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/router.h"
#include "engine/k_engine.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_id.h"
#include "engine/k_window_manager.h"
#include "screens/k_thanks_wnd.h"
#include "support/draw_frames.h"
#include "support/routed_window.h"
#include "support/test_env.h"
#include "support/wav_fixture.h"
#include "town/k_firework_sound.h"
#include "town/k_town.h"

namespace {

class ThanksWndTest : public HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    g_hge = hge;
    g_resources = new K_ResourceManager(hge);
    folder = MakeTempDir("thanks_sounds");
    for (int id = SND_BUILDING; id <= SND_FIREWORK4; ++id) {
      std::string name = "s";  // appended: "s" + text trips GCC 12's false overlap warning at -O3
      name += std::to_string(id) + ".wav";
      g_resources->LoadSound(id, WriteWav(folder, name, 0.05f).c_str());
    }
    g_profileRecord = K_UserProfile();
    g_profile = &g_profileRecord;
    manager.SetRouter(RouteMessage);
    town = new RoutedWindow(WND_TOWN_INTERFACE, &log);
    manager.AddWindow(WND_TOWN_INTERFACE, town);
    thanks = new K_ThanksWnd();
    manager.AddWindow(WND_THANKS, thanks);
    manager.Show(WND_TOWN_INTERFACE);
    log.clear();
  }
  void TearDown() override {
    g_profile = nullptr;
    ReleaseTown();
    delete g_resources;
    g_resources = nullptr;
    std::filesystem::remove_all(folder);
    g_hge = nullptr;
    HeadlessEngine::TearDown();
  }
  void Frames(int n) {
    ASSERT_TRUE(DrawFrames(hge, n, [this] { manager.Render(); }));
  }
  int Until(int limit, const std::function<bool()>& done) {
    return DrawFramesUntil(
        hge, limit, [this] { manager.Render(); }, done);
  }
  // The town window's calls other than its renders.
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const std::string& entry : log)
      if (entry != "5:Render") calls.push_back(entry);
    return calls;
  }
  bool Playing(int sound) const { return g_resources->GetSoundChannel(sound) != 0; }

  std::filesystem::path folder;
  std::vector<std::string> log;
  K_WindowManager manager;
  RoutedWindow* town = nullptr;
  K_ThanksWnd* thanks = nullptr;
};

TEST_F(ThanksWndTest, ShowsTheUpgradeJustBuiltOrTheHallsStage) {
  struct Case {
    bool profile;
    int bought;
    bool hall;
    int title, description;
    float rectX, rectY;
  } cases[] = {
      {false, 7, false, 170, 135, 0, 0},  // no player: the first upgrade
      {true, 0, false, 170, 135, 0, 0},      {true, 1, false, 170, 135, 0, 0},
      {true, 14, false, 183, 148, 450, 300}, {true, 35, false, 204, 169, 600, 900},
      {true, 36, false, 204, 169, 600, 900}, {true, 5, true, 260, 261, 750, 0},
      {true, 19, true, 260, 261, 750, 0},    {true, 20, true, 262, 263, 750, 150},
      {true, 35, true, 262, 263, 750, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bought) + (c.hall ? " hall" : ""));
    g_profile = c.profile ? &g_profileRecord : nullptr;
    g_profileRecord.upgradesBought = c.bought;
    manager.Show(WND_THANKS);
    if (c.hall) thanks->SetHallMode();
    EXPECT_EQ(thanks->IsHallMode(), c.hall);
    EXPECT_EQ(thanks->TitleText(), c.title);
    EXPECT_EQ(thanks->DescriptionText(), c.description);
    EXPECT_EQ(thanks->Picture().GetTextureRectX(), c.rectX);
    EXPECT_EQ(thanks->Picture().GetTextureRectY(), c.rectY);
    manager.Hide(WND_THANKS);
  }
}

// The build sound 0.3 s after Show, the first burst 0.5 s after it; bursts every 0.2..0.7 s
// through the five firework sounds in turn until the stay has run out, none after.
TEST_F(ThanksWndTest, BuildSoundThenFireworksUntilTheStayEnds) {
  g_fireworkSound = SND_FIREWORK3;
  manager.Show(WND_THANKS);
  EXPECT_EQ(thanks->GetOriginY(), 600);
  const int sound = Until(60, [&] { return Playing(SND_BUILDING); });
  EXPECT_NEAR(sound / 60.0f, 0.3f, 0.034f);
  const int burst = Until(60, [&] { return g_fireworkSound != SND_FIREWORK3; });
  EXPECT_NEAR((sound + burst) / 60.0f, 0.5f, 0.034f);
  EXPECT_TRUE(Playing(SND_FIREWORK3));
  EXPECT_EQ(g_fireworkSound, SND_FIREWORK4);
  int bursts = 1;
  int last = g_fireworkSound;
  for (int i = 0; i < 300; ++i) {  // 5 s
    Frames(1);
    if (g_fireworkSound != last) {
      ++bursts;
      EXPECT_EQ(g_fireworkSound, last == SND_FIREWORK4 ? SND_FIREWORK : last + 1);
      last = g_fireworkSound;
    }
  }
  EXPECT_GE(bursts, 8);   // at most 0.7 s apart
  EXPECT_LE(bursts, 27);  // at least 0.2 s apart
  // The rise is over after about a second: the board floats within 10 px of its place.
  EXPECT_EQ(thanks->GetState(), K_ThanksWnd::FLOATING);
  EXPECT_NEAR(thanks->GetOriginY(), 0, 10.5f);
  EXPECT_NEAR(thanks->GetOriginX(), 0, 10.5f);

  thanks->OnMouseDown(400, 300);
  Frames(31);
  EXPECT_LE(thanks->GetStayTimer(), 0);
  const int after = g_fireworkSound;
  Frames(120);
  EXPECT_EQ(g_fireworkSound, after);
}

TEST_F(ThanksWndTest, AClickOrKeyShortensTheStayOnlyUntilTheDepartureBegins) {
  manager.Show(WND_THANKS);
  Frames(10);  // still rising
  ASSERT_EQ(thanks->GetState(), K_ThanksWnd::RISING);
  thanks->OnKeyDown(13, 0);
  EXPECT_EQ(thanks->GetStayTimer(), 0.5f);
  // The timer runs out during the rise; the board leaves as soon as the rise is over.
  const int floated = Until(200, [&] { return thanks->GetState() != K_ThanksWnd::RISING; });
  ASSERT_GT(floated, 0);
  EXPECT_LE(thanks->GetStayTimer(), 0);
  Frames(1);
  EXPECT_EQ(thanks->GetState(), K_ThanksWnd::LEAVING);
  const float stay = thanks->GetStayTimer();
  thanks->OnMouseDown(1, 1);
  EXPECT_EQ(thanks->GetStayTimer(), stay);

  // A click while floating cuts a long stay to half a second.
  manager.Show(WND_THANKS);
  ASSERT_GT(Until(200, [&] { return thanks->GetState() == K_ThanksWnd::FLOATING; }), 0);
  EXPECT_GT(thanks->GetStayTimer(), 25);
  thanks->OnMouseDown(400, 300);
  EXPECT_EQ(thanks->GetStayTimer(), 0.5f);
  const int left = Until(60, [&] { return thanks->GetState() == K_ThanksWnd::LEAVING; });
  EXPECT_NEAR(left / 60.0f, 0.5f, 0.034f);
}

// The departure updates the hall's stage; 1.5 s after the board has flown out the window
// sends MSG_CLOSED, the router hides it and the town window goes on.
TEST_F(ThanksWndTest, ItsEndUpdatesTheHallAndHandsBackToTheTown) {
  g_profileRecord.upgradesBought = 5;
  GetTown()->SetUpgradeCount(4);
  ASSERT_EQ(GetTown()->GetHallStage(), 0);
  manager.Show(WND_THANKS);
  ASSERT_GT(Until(200, [&] { return thanks->GetState() == K_ThanksWnd::FLOATING; }), 0);
  thanks->OnMouseDown(400, 300);
  EXPECT_EQ(GetTown()->GetHallStage(), 0);
  ASSERT_GT(Until(60, [&] { return thanks->GetState() == K_ThanksWnd::LEAVING; }), 0);
  EXPECT_EQ(GetTown()->GetHallStage(), 1);
  EXPECT_FALSE(GetTown()->IsHallIdle());  // the hall's flock builds the first look

  const int out = Until(200, [&] { return thanks->GetState() == K_ThanksWnd::WAITING; });
  ASSERT_GT(out, 0);
  EXPECT_LE(thanks->GetOriginY(), -600);
  EXPECT_TRUE(Calls().empty());
  const int closed = Until(200, [&] { return !manager.IsShown(WND_THANKS); });
  EXPECT_NEAR(closed / 60.0f, 1.5f, 0.034f);
  EXPECT_EQ(Calls(), std::vector<std::string>{"5:OnBuildFinished"});
  EXPECT_TRUE(manager.IsShown(WND_TOWN_INTERFACE));
  EXPECT_EQ(thanks->GetState(), K_ThanksWnd::DONE);
  EXPECT_EQ(thanks->FireworkCount(), 0u);
}

}  // namespace
