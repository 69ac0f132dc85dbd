// The town window driven as the game drives it: through the window manager and the router,
// with a small town map and cost table of its own, at a fixed 1/60-s frame delta.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/router.h"
#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_message_codes.h"
#include "engine/k_profile_store.h"
#include "engine/k_resource_manager.h"
#include "engine/k_results_export.h"
#include "engine/k_user_profile.h"
#include "engine/k_utils.h"
#include "engine/k_window_id.h"
#include "engine/k_window_manager.h"
#include "game/k_object_pools.h"
#include "screens/k_thanks_wnd.h"
#include "screens/k_town_interface_wnd.h"
#include "support/draw_frames.h"
#include "support/engine_globals.h"
#include "support/test_env.h"
#include "town/k_builder_flock.h"
#include "town/k_town.h"

namespace {

std::vector<std::string>* g_appLog = nullptr;
void RecordApp(K_GuiEvent* event) {
  if (g_appLog) g_appLog->push_back("app:" + std::to_string(event->code));
}

// One town map record: id, parent, texture value, group, columns, rows, cell width and
// height, first frame, frame count, x, y.
void AddRecord(std::string& map, std::vector<double> fields) {
  for (double f : fields) {
    char bytes[8];
    std::memcpy(bytes, &f, 8);
    map.append(bytes, 8);
  }
}

// The base town, then one building for each upgrade (group 1's rises 250 px from a 212-px
// footprint: 4.24 s at 0.2 of its height per second).
std::string SmallMap() {
  std::string map = "KELPGAME";
  map.append(8, '\0');
  AddRecord(map, {0, -1, 0, 0, 5, 5, 100, 100, 0, 1, 0, 400});
  for (int g = 1; g <= 6; ++g)
    AddRecord(map, {double(g), -1, 1, double(g), 5, 5, 200, 250, 0, 1, 50, 250});
  return map;
}

// The baked effects come with the engine, for the tutorial pointer.
class TownWindowTest : public EngineGlobalsTest {
 protected:
  void SetUp() override {
    EngineGlobalsTest::SetUp();
    g_appLog = &appLog;
    folder = MakeTempDir("town_window");
    store = K_ProfileStore::GetInstance();
    store->SetFolder(folder.string() + "/");
    g_resultsPath = (folder / "results.ini").string();
    WriteFile(folder / "upgrades.txt", "0 3 9 100\n9 1000\n\n\n\n4 2\n");
    K_Town* town = GetTown();
    const std::string map = SmallMap();
    town->ParseMap(reinterpret_cast<const uint8_t*>(map.data()), map.size());
    town->LoadUpgrades((folder / "upgrades.txt").string());
    g_profileRecord = K_UserProfile();
    g_profileRecord.SetName("Wren");
    g_profileRecord.bankedBirds[0] = 5;
    g_profileRecord.totalScore = 150;
    g_profileRecord.townTutorialDone = 1;
    manager = new K_WindowManager();
    manager->SetRouter([this](K_WindowManager* m, K_GuiEvent* e) {
      messages.push_back(std::string(e->senderName) + ":" + std::to_string(e->code));
      RouteMessage(m, e);
    });
    manager->SetAppCallback(RecordApp);
    window = new K_TownIntrefaceWnd();
    manager->AddWindow(WND_TOWN_INTERFACE, window);
    thanks = new K_ThanksWnd();
    manager->AddWindow(WND_THANKS, thanks);
  }
  void TearDown() override {
    delete manager;  // the town window releases the town; its birds' coins go with the pools
    g_appLog = nullptr;
    g_profile = nullptr;
    g_resultsPath.clear();
    K_ProfileStore::Release();
    std::filesystem::remove_all(folder);
    EngineGlobalsTest::TearDown();
  }

  // The player arrives in the town with what they have now.
  void Enter() {
    ASSERT_TRUE(store->Save(g_profileRecord, "Wren"));
    window->SetProfile(&g_profileRecord);
    manager->Show(WND_TOWN_INTERFACE);
    ASSERT_GT(Until(120, [&] { return window->GetPanelY() == K_TownIntrefaceWnd::kPanelIn; }), 0);
  }
  void Frames(int n) {
    ASSERT_TRUE(DrawFrames(hge, n, [this] { manager->Render(); }));
  }
  int Until(int limit, const std::function<bool()>& done) {
    return DrawFramesUntil(
        hge, limit, [this] { manager->Render(); }, done);
  }
  void Click(float px, float py) {
    manager->OnMouseMove(px, py);
    manager->OnMouseDown(px, py);
    manager->OnMouseUp(px, py);
  }
  // The middle of upgrade button i while the panel is in.
  static float ButtonX(int i) { return 77 + 140.0f * i + 30; }
  static constexpr float kButtonY = 490 + 37 + 30;
  K_UserProfile Saved() const {
    const std::string bytes = ReadFile(folder / "Wren.usr");
    K_UserProfile p;
    if (bytes.size() == K_UserProfile::kFileSize)
      p.FromBytes(reinterpret_cast<const uint8_t*>(bytes.data()));
    return p;
  }
  std::vector<int> States() const {
    std::vector<int> s;
    for (int i = 0; i < K_TownIntrefaceWnd::kButtons; ++i)
      s.push_back(window->UpgradeButton(i).GetState());
    return s;
  }

  std::filesystem::path folder;
  K_ProfileStore* store = nullptr;
  K_WindowManager* manager = nullptr;
  K_TownIntrefaceWnd* window = nullptr;
  K_ThanksWnd* thanks = nullptr;
  std::vector<std::string> messages;
  std::vector<std::string> appLog;
};

// A whole purchase at 60 frames per second: the click pays and queues; the flock starts on
// the next frame, arrives 2.2 s later, starts the building at 4 s; the building stands after
// 4.24 s more; the flock flies off (2 s) and salutes twice (0.8 s apart); then the window
// saves the player, rewrites the achievements and asks for the thanks window, whose end
// brings the panels back with the play button pulsing.
TEST_F(TownWindowTest, APurchaseFromClickToThanksAtAFixedDelta) {
  Enter();
  EXPECT_EQ(States(), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_FALSE(window->IsTutorialShown());
  manager->OnMouseMove(ButtonX(0), kButtonY);
  EXPECT_TRUE(window->Hint().IsOpen());
  EXPECT_TRUE(window->Hint().IsAffordable());
  Click(ButtonX(0), kButtonY);
  EXPECT_EQ(g_profileRecord.upgradesBought, 1);
  EXPECT_EQ(g_profileRecord.bankedBirds[0], 2);
  EXPECT_EQ(g_profileRecord.totalScore, 50);
  EXPECT_EQ(window->GetSlideDirection(), -1);
  EXPECT_FALSE(window->Hint().IsOpen());
  EXPECT_EQ(GetTown()->QueuedBuilds(), 1u);
  EXPECT_EQ(Saved().upgradesBought, 0);  // nothing is written at once

  K_Town* town = GetTown();
  K_BuilderFlock& flock = town->Flock();
  K_TownObject* building = town->Group(1)[0];
  const float t0 = hge->Timer_GetTime();
  auto since = [&] { return hge->Timer_GetTime() - t0; };
  constexpr float kFrame = 1.0f / 60;
  Frames(1);
  EXPECT_FALSE(flock.IsFinished());
  EXPECT_EQ(flock.GetTarget(), building);

  ASSERT_GT(Until(400, [&] { return flock.GetState() == 2; }), 0);
  EXPECT_NEAR(since(), kFrame + 2.2f, 2.5f * kFrame);
  // Keys and clicks do nothing while the flock works.
  manager->OnKeyDown(13, 13);
  manager->OnKeyDown(27, 27);
  Click(ButtonX(1), kButtonY);
  EXPECT_FALSE(window->IsFading());
  EXPECT_EQ(window->GetPanelY(), K_TownIntrefaceWnd::kPanelOut);

  ASSERT_GT(Until(400, [&] { return building->shown; }), 0);
  EXPECT_NEAR(since(), kFrame + 4.0f, 2.5f * kFrame);
  ASSERT_GT(Until(400, [&] { return building->IsShown(); }), 0);
  EXPECT_NEAR(since(), kFrame + 4.0f + 4.24f, 3.5f * kFrame);
  ASSERT_GT(Until(400, [&] { return flock.GetState() == 4; }), 0);
  EXPECT_NEAR(since(), kFrame + 8.24f + 2.0f, 4.5f * kFrame);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Saved().upgradesBought, 0);

  ASSERT_GT(Until(200, [&] { return !messages.empty(); }), 0);
  EXPECT_NEAR(since(), kFrame + 10.24f + 0.8f, 5.5f * kFrame);
  EXPECT_TRUE(flock.IsFinished());
  EXPECT_EQ(messages, std::vector<std::string>{"town_interface_wnd:1015"});
  EXPECT_TRUE(manager->IsShown(WND_THANKS));
  EXPECT_EQ(manager->GetCurrentWindow(), thanks);
  const K_UserProfile saved = Saved();
  EXPECT_EQ(saved.upgradesBought, 1);
  EXPECT_EQ(saved.bankedBirds[0], 2);
  EXPECT_EQ(saved.totalScore, 50);
  EXPECT_EQ(ReadFile(g_resultsPath), K_ResultsExport::Text(1));

  // The thanks window has the player's click; the town window waits behind it.
  EXPECT_EQ(thanks->GetUpgradeNumber(), 0);
  Frames(90);
  manager->OnMouseDown(400, 300);
  ASSERT_GT(Until(400, [&] { return !manager->IsShown(WND_THANKS); }), 0);
  EXPECT_EQ(messages, (std::vector<std::string>{"town_interface_wnd:1015", "thanks_wnd:1007"}));
  EXPECT_EQ(window->GetSlideDirection(), +1);
  EXPECT_EQ(window->PlayButton().GetState(), 1);           // pulsing: go on playing
  EXPECT_EQ(States(), (std::vector<int>{2, 0, 0, 0, 0}));  // upgrade 2 asks 1000 coins
  ASSERT_GT(Until(120, [&] { return window->GetPanelY() == K_TownIntrefaceWnd::kPanelIn; }), 0);

  // Enter plays on: the closing fade, then MSG_PLAY, which the router turns into a level start.
  manager->OnKeyDown(13, 13);
  EXPECT_TRUE(window->IsFading());
  EXPECT_EQ(window->GetAction(), K_TownIntrefaceWnd::PLAY);
  const float fadeStart = hge->Timer_GetTime();
  Frames(1);
  manager->OnKeyDown(27, 27);  // too late for the menu
  EXPECT_EQ(window->GetAction(), K_TownIntrefaceWnd::PLAY);
  ASSERT_GT(Until(120, [&] { return !manager->IsShown(WND_TOWN_INTERFACE); }), 0);
  EXPECT_NEAR(hge->Timer_GetTime() - fadeStart, 255.0f / 400, 1.5f * kFrame);
  EXPECT_EQ(messages.back(), "town_interface_wnd:1000");
  EXPECT_EQ(appLog, std::vector<std::string>{"app:2000"});
}

// The first visit: the town bird comes in from the left with its speech, a pointer circles
// the first upgrade, and nothing but that upgrade answers until it is bought.
TEST_F(TownWindowTest, TheTutorialBirdsFirstVisitSpeech) {
  g_profileRecord.townTutorialDone = 0;
  Enter();
  ASSERT_TRUE(window->IsTutorialShown());
  ASSERT_TRUE(window->IsPointerRunning());
  ASSERT_NE(window->Pointer(), nullptr) << "no baked effects in source/";
  const K_TutorialWnd& bird = window->Tutorial();
  EXPECT_TRUE(bird.IsVisible());
  K_LangTable texts((GetWorkingDirectory() + "/source/lang/lang.lng").c_str());
  ASSERT_STRNE(texts.GetText(52), "");
  EXPECT_STREQ(bird.Text().GetText(), texts.GetText(52));
  EXPECT_EQ(bird.Bird().GetScaleX(), -1);  // from the left
  EXPECT_EQ(bird.Bird().GetX(), 140);
  EXPECT_GT(bird.Bubble().GetAlpha(), 0);
  // The town bird's sheet from its first idle animation on.
  ASSERT_GT(Until(120, [&] { return bird.GetKind() != K_TutorialWnd::kGreet; }), 0);
  EXPECT_EQ(bird.Bird().GetTextureId(), TEX_BIRD2);

  // The pointer circles (112, 561) at radius 50, then rests below the screen for a second.
  const K_Emitter* pointer = window->Pointer();
  EXPECT_NEAR(std::hypot(pointer->x - 112, pointer->y - 561), 50, 0.01);
  ASSERT_GT(Until(120, [&] { return pointer->y == 700; }), 0);
  const int rest = Until(120, [&] { return pointer->y != 700; });
  EXPECT_NEAR(rest / 60.0f, 1.0f, 2.5f / 60);

  // Menu, hide, play and the other upgrades do nothing; neither do the keys.
  manager->OnKeyDown(27, 27);
  manager->OnKeyDown(13, 13);
  Click(712 + 20, 5 + 10);         // menu
  Click(733 + 10, 42 + 10);        // hide
  Click(705 + 30, 490 + 34 + 30);  // play
  manager->OnMouseMove(ButtonX(1), kButtonY);
  EXPECT_FALSE(window->IsFading());
  EXPECT_EQ(window->GetSlideDirection(), +1);
  EXPECT_FALSE(window->Hint().IsOpen());
  manager->OnMouseMove(ButtonX(0), kButtonY);
  EXPECT_TRUE(window->Hint().IsOpen());

  Click(ButtonX(0), kButtonY);
  EXPECT_EQ(g_profileRecord.upgradesBought, 1);
  EXPECT_EQ(g_profileRecord.townTutorialDone, 1);
  EXPECT_EQ(window->Pointer(), nullptr);
  EXPECT_FALSE(window->IsPointerRunning());
  EXPECT_FALSE(bird.IsVisible());  // it slides out
  EXPECT_EQ(window->UpgradeButton(0).GetNormalImage()->GetAlpha(), 255);
  Frames(30);
  EXPECT_LT(bird.Bird().GetX(), 140);
}

// A missing pointer effect takes nothing from the tutorial: it blocks and ends as before.
TEST_F(TownWindowTest, TheTutorialRunsWithoutItsPointerEffect) {
  ReleaseParticles();
  g_profileRecord.townTutorialDone = 0;
  Enter();
  EXPECT_EQ(window->Pointer(), nullptr);
  ASSERT_TRUE(window->IsPointerRunning());
  Click(733 + 10, 42 + 10);  // hide
  EXPECT_EQ(window->GetSlideDirection(), +1);
  manager->OnMouseMove(ButtonX(0), kButtonY);
  Click(ButtonX(0), kButtonY);
  EXPECT_EQ(g_profileRecord.townTutorialDone, 1);
  EXPECT_FALSE(window->IsPointerRunning());
  EXPECT_FALSE(window->Tutorial().IsVisible());
}

// Every fifth upgrade the hall's flock builds a new look after the thanks window; stages 1
// and 7 have their own thanks, the 35th ends in the final fade and the ending.
TEST_F(TownWindowTest, HallStagesAfterTheFifthTenthAndLastUpgrades) {
  struct Case {
    int bought;  // before the purchase
    std::vector<std::string> messages;
    int page;  // after it
  } cases[] = {
      {4,
       {"town_interface_wnd:1015", "thanks_wnd:1007", "town_interface_wnd:1020", "thanks_wnd:1007"},
       1},
      {9, {"town_interface_wnd:1015", "thanks_wnd:1007"}, 2},
      {34,
       {"town_interface_wnd:1015", "thanks_wnd:1007", "town_interface_wnd:1020", "thanks_wnd:1007",
        "town_interface_wnd:1017"},
       6},
  };
  g_profileRecord.totalScore = 5000;
  g_profileRecord.bankedBirds[4] = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bought);
    g_profileRecord.upgradesBought = c.bought;
    GetTown()->SetUpgradeCount(c.bought);
    Enter();
    messages.clear();
    appLog.clear();
    const int button = c.bought % 5;
    manager->OnMouseMove(ButtonX(button), kButtonY);
    Click(ButtonX(button), kButtonY);
    ASSERT_EQ(g_profileRecord.upgradesBought, c.bought + 1);
    // Until the panels are back with nothing at work, or the window has gone for the ending.
    const int frames = Until(60 * 120, [&] {
      if (manager->IsShown(WND_THANKS) && thanks->GetState() == K_ThanksWnd::FLOATING)
        manager->OnMouseDown(400, 300);
      return !manager->IsShown(WND_TOWN_INTERFACE) ||
             (!manager->IsShown(WND_THANKS) && GetTown()->IsFlockIdle() &&
              GetTown()->IsHallIdle() && window->GetSlideDirection() == +1 && !window->IsFading());
    });
    ASSERT_GT(frames, 0);
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(GetTown()->GetHallStage(), (c.bought + 1) / 5);
    EXPECT_EQ(window->Page(), c.page);
    EXPECT_EQ(window->PlayButton().GetState(), 1);
  }
  EXPECT_EQ(appLog, std::vector<std::string>{"app:1017"});
  EXPECT_EQ(window->GetAction(), K_TownIntrefaceWnd::ENDING);
}

// Pages and states by upgrades bought; the last page keeps every button bought and ignores
// clicks.
TEST_F(TownWindowTest, PagesAndButtonStatesFollowTheUpgradesBought) {
  struct Case {
    int bought;
    int page;
    std::vector<int> states;
  } cases[] = {
      // Upgrade 2 asks 1000 coins, 3 to 5 nothing, 6 two birds of colour 5, 7 to 35 nothing.
      {0, 0, {1, 0, 0, 0, 0}},  {1, 0, {2, 1, 0, 0, 0}}, {4, 0, {2, 2, 2, 2, 1}},
      {5, 1, {0, 0, 0, 0, 0}},  {6, 1, {2, 1, 0, 0, 0}}, {34, 6, {2, 2, 2, 2, 1}},
      {35, 6, {2, 2, 2, 2, 2}},
  };
  g_profileRecord.totalScore = 5000;
  g_profileRecord.bankedBirds[4] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bought);
    g_profileRecord.upgradesBought = c.bought;
    window->SetProfile(&g_profileRecord);
    EXPECT_EQ(window->Page(), c.page);
    EXPECT_EQ(window->UpgradeButton(0).GetUpgrade(), 5 * c.page);
    EXPECT_EQ(States(), c.states);
  }
  // Upgrade 6 becomes affordable by itself: the buttons light up within 3 s.
  g_profileRecord.upgradesBought = 5;
  Enter();
  EXPECT_EQ(window->UpgradeButton(0).GetState(), 0);
  g_profileRecord.bankedBirds[4] = 2;
  ASSERT_GT(Until(185, [&] { return window->UpgradeButton(0).GetState() == 1; }), 0);

  g_profileRecord.upgradesBought = 35;
  window->SetProfile(&g_profileRecord);
  for (int i = 0; i < 5; ++i) Click(ButtonX(i), kButtonY);
  EXPECT_EQ(g_profileRecord.upgradesBought, 35);
  EXPECT_EQ(GetTown()->QueuedBuilds(), 0u);
}

// The hide button sends the panels away; the next release brings them back. The menu
// button fades out and asks for the menu.
TEST_F(TownWindowTest, HideAndMenuButtons) {
  Enter();
  Click(733 + 10, 42 + 10);
  EXPECT_EQ(window->GetSlideDirection(), -1);
  ASSERT_GT(Until(120, [&] { return window->GetPanelY() == K_TownIntrefaceWnd::kPanelOut; }), 0);
  EXPECT_EQ(window->GetBarY(), K_TownIntrefaceWnd::kBarOut);
  manager->OnMouseUp(400, 300);
  EXPECT_EQ(window->GetSlideDirection(), +1);
  ASSERT_GT(Until(120, [&] { return window->GetBarY() == K_TownIntrefaceWnd::kBarIn; }), 0);
  Click(712 + 20, 5 + 10);
  EXPECT_TRUE(window->IsFading());
  EXPECT_EQ(window->GetAction(), K_TownIntrefaceWnd::TO_MENU);
  ASSERT_GT(Until(120, [&] { return !messages.empty(); }), 0);
  EXPECT_EQ(messages.back(), "town_interface_wnd:1005");
  EXPECT_FALSE(manager->IsShown(WND_TOWN_INTERFACE));
}

}  // namespace
