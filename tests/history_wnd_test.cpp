// The comic story window on the headless engine, driven through the real router and
// game-flow handler as the game drives it: the intro before the first level and the ending
// after the town's last upgrade, their steps and timings, skipping only in the intro's last
// hold, pictures that fail to load, and the language table taken only while shown.
//
// Headless pictures of an intro frame and an ending frame:
//   cd build && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./history_wnd_test --gtest_filter=*Screenshots
// writes build/screenshots/comic_intro.png and build/screenshots/comic_ending.png.
#include <gtest/gtest.h>

#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_flow.h"
#include "app/router.h"
#include "app/user_folder.h"
#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_message_codes.h"
#include "engine/k_music_fader.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_profile_store.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_manager.h"
#include "screens/k_history_wnd.h"
#include "support/baked_screen.h"
#include "support/draw_frames.h"
#include "support/routed_window.h"
#include "support/screenshot.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

constexpr float kDt = 1.0f / 60.0f;

bool g_drawScene = false;

bool StackFrame() {
  RenderWindowStack(g_drawScene);
  return false;
}

K_IWindow* MakeHistory() { return new K_HistoryWnd(); }

// Each step the story went through and how long it lasted.
struct StepSpan {
  int step;
  float seconds;
};

class HistoryTest : public HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    if (!fs::exists("source/story/frame1.jpg")) GTEST_SKIP() << "no baked story pictures";
    g_hge = hge;
    g_drawScene = false;
    g_profileRecord = K_UserProfile();
    g_profileRecord.SetName("Robin");
    g_profile = &g_profileRecord;
    BuildUserFolder();
    store = K_ProfileStore::GetInstance();
    store->SetFolder((fs::path(UserFolderPath()) / "Save").string() + "/");
    K_WindowFactories factories{};
    factories[WND_HISTORY] = &MakeHistory;
    g_windowManager = new K_WindowManager(factories);
    g_windowManager->SetRouter(RouteMessage);
    g_windowManager->SetAppCallback(OnAppMessage);
    for (int id : {WND_MENU, WND_TOWN_INTERFACE, WND_HINT_GAME, WND_CREDITS}) {
      others[id] = new RoutedWindow(id, &log);
      g_windowManager->AddWindow(id, others[id]);
    }
    SetLevelStarter([] {});
    history = dynamic_cast<K_HistoryWnd*>(g_windowManager->GetWindow(WND_HISTORY));
    ASSERT_NE(history, nullptr);
    hge->System_SetState(HGE_FRAMEFUNC, &StackFrame);
  }
  void TearDown() override {
    if (g_windowManager != nullptr) {
      SetLevelStarter(nullptr);
      delete g_windowManager;
      g_windowManager = nullptr;
      K_ProfileStore::Release();
    }
    g_profileRecord = K_UserProfile();
    g_profile = nullptr;
    g_hge = nullptr;
    HeadlessEngine::TearDown();
  }

  void Send(int sender, int code) { others[sender]->Send(code); }
  void Frame() { ASSERT_TRUE(hge->System_RunFrames(1)); }

  // Runs frames while the comic is shown (at most `limit` seconds, or until a frame ends in
  // stopStep), noting its steps; `input` runs before each frame.
  std::vector<StepSpan> Play(float limit, const std::function<void()>& input = {},
                             int stopStep = -1) {
    std::vector<StepSpan> spans;
    for (int frame = 0; frame < int(limit / kDt) && g_windowManager->IsShown(WND_HISTORY);
         ++frame) {
      if (input) input();
      Frame();
      const int step = history->GetStep();
      if (spans.empty() || spans.back().step != step) spans.push_back({step, 0});
      spans.back().seconds += kDt;
      maxHeld = std::max(maxHeld, history->HeldPictures());
      if (step == stopStep) break;
    }
    return spans;
  }

  K_ProfileStore* store = nullptr;
  K_HistoryWnd* history = nullptr;
  RoutedWindow* others[WND_COUNT] = {};
  std::vector<std::string> log;
  int maxHeld = 0;
};

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The step a span stands for, and how long it should last at 60 frames per second.
void ExpectTimeline(const std::vector<StepSpan>& got, const std::vector<StepSpan>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].step, want[i].step) << "span " << i;
    // Three frames either way: float steps of 1/60 s land a frame early or late.
    EXPECT_NEAR(got[i].seconds, want[i].seconds, 3 * kDt) << "step " << want[i].step;
  }
}

// Step 1 pans 0.99 of its path at 0.2/s; 2-4 at 0.45/s (their cross-fades take 1.275 s);
// step 5 pans 0.99 then fades to black at 200/s; 7 fades back in; 100 holds 10 s; 101 fades
// out; step 6 does not exist.
const std::vector<StepSpan> kIntroTimeline = {
    {1, 4.95f},  {2, 2.222f},   {3, 2.222f}, {4, 2.222f}, {5, 2.2f + 1.27f},
    {7, 1.275f}, {100, 10.0f}, {101, 1.275f}, {102, kDt}};

// Steps 1 and 2: 5 s of pan, then 1.27 s to black; 3: 5 s and a 1-s hold; 4: 0.99 s and a 1-s
// hold; 5-10 as long as the slower of the pan and the cross-fade; 11: 1/0.14 s; 12: 2.55 s.
const std::vector<StepSpan> kEndingTimeline = {
    {1, 6.27f}, {2, 6.27f},   {3, 6.0f},    {4, 2.0f},   {5, 3.333f}, {6, 2.5f},  {7, 2.0f},
    {8, 2.0f},  {9, 2.0f},    {10, 3.333f}, {11, 7.143f}, {12, 2.55f}, {13, kDt}, {14, kDt}};

TEST_F(HistoryTest, FirstPlayRunsTheIntroThenHowToPlay) {
  g_profileRecord.introSeen = 0;
  Send(WND_MENU, MSG_PLAY);
  ASSERT_TRUE(g_windowManager->IsShown(WND_HISTORY));
  Frame();
  EXPECT_TRUE(EndsWith(history->GetPicturePath(), "/source/story/frame1.jpg"));

  const std::vector<StepSpan> spans = Play(60);
  // The first frame only loaded frame1 (step 0 to 1); its span starts with the next frame.
  ASSERT_FALSE(spans.empty());
  ExpectTimeline(spans, kIntroTimeline);
  EXPECT_TRUE(EndsWith(history->GetPicturePath(), "/source/story/frame6.jpg"));
  EXPECT_LE(maxHeld, 2);
  EXPECT_EQ(history->HeldPictures(), 0) << "the pictures are freed when the router hides it";
  EXPECT_FALSE(g_windowManager->IsShown(WND_HISTORY));
  EXPECT_EQ(log.back(), "18:Show");
  EXPECT_EQ(g_profileRecord.introSeen, 1);
}

TEST_F(HistoryTest, ClicksAndKeysSkipOnlyTheIntrosLastHold) {
  g_windowManager->Show(WND_HISTORY);
  // Pressed every frame before the last hold, they change nothing.
  std::vector<StepSpan> spans = Play(
      60,
      [] {
        g_windowManager->OnMouseDown(400, 300);
        g_windowManager->OnKeyDown(32, ' ');
      },
      K_HistoryWnd::kIntroSkippableStep);
  ASSERT_EQ(spans.size(), 7u);
  spans.pop_back();
  ExpectTimeline(spans, {kIntroTimeline.begin(), kIntroTimeline.begin() + 6});
  // Play stopped in the first frame of step 100; a key press there starts the fade at once.
  ASSERT_EQ(history->GetStep(), K_HistoryWnd::kIntroSkippableStep);
  Frame();
  g_windowManager->OnKeyDown(13, 0);
  EXPECT_EQ(history->GetStep(), K_HistoryWnd::kIntroEndingStep);
  ExpectTimeline(Play(60), {{101, 1.275f}, {102, kDt}});
  EXPECT_EQ(log.back(), "18:Show");
}

TEST_F(HistoryTest, TheLastUpgradeLeadsToTheEndingThenTheCredits) {
  g_profileRecord.upgradesBought = 35;
  Send(WND_TOWN_INTERFACE, MSG_SHOW_ENDING);  // the town window after its final fade
  ASSERT_TRUE(g_windowManager->IsShown(WND_HISTORY));
  EXPECT_TRUE(fs::exists(store->PathOf("Robin"))) << "the player is saved first";
  Frame();
  EXPECT_TRUE(EndsWith(history->GetPicturePath(), "/source/story/end1.jpg"));
  // The ending cannot be skipped: a click every frame changes nothing.
  const std::vector<StepSpan> spans = Play(90, [] { g_windowManager->OnMouseDown(400, 300); });
  ExpectTimeline(spans, kEndingTimeline);
  EXPECT_TRUE(EndsWith(history->GetPicturePath(), "/source/story/end10.jpg"));
  EXPECT_LE(maxHeld, 2);
  EXPECT_EQ(history->HeldPictures(), 0);
  EXPECT_FALSE(g_windowManager->IsShown(WND_HISTORY));
  EXPECT_EQ(log.back(), "22:Show");
}

TEST_F(HistoryTest, TheStoryFollowsTheUpgradeCountAndRestartsOnEachShow) {
  const struct {
    int upgrades;
    const char* firstPicture;
  } cases[] = {{0, "frame1.jpg"}, {5, "frame1.jpg"}, {6, "end1.jpg"}, {35, "end1.jpg"}};
  for (const auto& c : cases) {
    g_profileRecord.upgradesBought = c.upgrades;
    for (int run = 0; run < 2; ++run) {
      g_windowManager->Show(WND_HISTORY);
      Frame();
      EXPECT_EQ(history->GetStep(), 1) << c.upgrades << " upgrades, run " << run;
      EXPECT_TRUE(EndsWith(history->GetPicturePath(), std::string("/") + c.firstPicture))
          << c.upgrades << " upgrades: " << history->GetPicturePath();
      for (int i = 0; i < 400; ++i) Frame();  // well into the second picture
      EXPECT_EQ(history->GetStep(), 2);
      g_windowManager->Hide(WND_HISTORY);
      EXPECT_EQ(history->HeldPictures(), 0);
    }
  }
}

TEST_F(HistoryTest, DrawsNothingWithoutACurrentPlayer) {
  g_profile = nullptr;
  g_windowManager->Show(WND_HISTORY);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(history->GetStep(), 0);
  EXPECT_EQ(history->HeldPictures(), 0);
}

TEST_F(HistoryTest, AVeryLongFrameEndsEachPanAtItsEndPose) {
  hge->System_SetFixedDelta(6.0f);
  g_windowManager->Show(WND_HISTORY);
  std::vector<int> steps;
  for (int i = 0; i < 12 && g_windowManager->IsShown(WND_HISTORY); ++i) {
    Frame();
    steps.push_back(history->GetStep());
    EXPECT_LE(history->GetPathT(), 1.0f);
  }
  // Each pan and cross-fade completes in one frame and its step ends at the next check; the
  // 10-s hold takes two frames of 6 s.
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 7, 100, 100, 101, 102}));
  EXPECT_EQ(log.back(), "18:Show");
}

TEST_F(HistoryTest, APictureThatFailsToLoadIsNotDrawnAndTheStoryGoesOn) {
  // A working folder whose story lacks frame1; frame2 is plain red.
  const fs::path previous = fs::current_path();
  const fs::path work = MakeTempDir("history");
  WriteFile(work / "source/story/frame2.jpg", MakeJpeg(1024, 1024, 0xFF0000));
  fs::current_path(work);
  g_drawScene = true;
  g_windowManager->Show(WND_HISTORY);
  for (int i = 0; i < 120; ++i) Frame();  // the overlay has faded from frame1's place
  EXPECT_EQ(history->GetStep(), 1);
  EXPECT_EQ(history->HeldPictures(), 0);
  EXPECT_EQ(hge->Gfx_ReadPixel(0, 400, 300) & 0xFFFFFF, 0u) << "no blank square for frame1";
  for (int i = 0; i < 600 && history->GetStep() == 1; ++i) Frame();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(history->GetStep(), 2);
  const DWORD red = hge->Gfx_ReadPixel(0, 400, 300);
  EXPECT_GT(GETR(red), 200u);
  EXPECT_LT(GETG(red), 60u);
  fs::current_path(previous);
  fs::remove_all(work);
}

TEST_F(HistoryTest, TakesTheLanguageTableOnlyWhileShown) {
  // The comic is built before the game reads its texts: building it must not create an empty
  // table, and once hidden it must hold no reference that would keep a table alive.
  const fs::path dir = MakeTempDir("history_lang");
  WriteFile(dir / "first.lng", "id=1 name=first\r\n");
  WriteFile(dir / "second.lng", "id=1 name=second\r\n");
  auto* early = new K_HistoryWnd();
  K_LangTable* table = K_LangTable::GetInstance((dir / "first.lng").c_str());
  EXPECT_STREQ(table->GetText(1), "first");
  early->Show();
  early->Show();
  early->Hide();
  delete early;
  K_LangTable::Release();
  table = K_LangTable::GetInstance((dir / "second.lng").c_str());
  EXPECT_STREQ(table->GetText(1), "second") << "a reference was left behind";
  K_LangTable::Release();
  fs::remove_all(dir);
}

// The music over both stories, with the game's baked music and sounds.
class HistoryMusicTest : public BakedScreenTest {
 protected:
  void SetUp() override {
    BakedScreenTest::SetUp();
    SetUpScreen(WND_HISTORY, &MakeHistory);
    if (!ready) GTEST_SKIP() << "no baked data";
    history = dynamic_cast<K_HistoryWnd*>(g_windowManager->GetWindow(WND_HISTORY));
    g_musicFader = new K_MusicFader();
    g_musicFader->FadeIn(MUS_THEME, true);  // the menu's music
  }
  void TearDown() override {
    delete g_musicFader;
    g_musicFader = nullptr;
    BakedScreenTest::TearDown();
  }
  bool Plays(int music) const { return g_resources->GetMusicChannel(music) != 0; }
  void RunToStep(int step) {
    for (int i = 0; i < 90 * 60 && history->GetStep() != step; ++i) Frames(1);
    ASSERT_EQ(history->GetStep(), step);
  }

  K_HistoryWnd* history = nullptr;
};

TEST_F(HistoryMusicTest, TheIntroPlaysItsOwnMusicAndHandsBackToTheTheme) {
  g_windowManager->Show(WND_HISTORY);
  EXPECT_FALSE(Plays(MUS_THEME)) << "the theme fades out";
  EXPECT_TRUE(Plays(MUS_COMICS));
  RunToStep(7);
  // The last picture: the comic music cut, the theme back, the photo sound once.
  EXPECT_FALSE(Plays(MUS_COMICS));
  EXPECT_TRUE(Plays(MUS_THEME));
  EXPECT_NE(g_resources->GetSoundChannel(SND_BIRD_PHOTO), 0u);
  g_windowManager->Hide(WND_HISTORY);
  EXPECT_TRUE(Plays(MUS_THEME));
}

TEST_F(HistoryMusicTest, TheEndingMovesFromTheLevelMusicToTheFinale) {
  g_profileRecord.upgradesBought = 35;
  g_windowManager->Show(WND_HISTORY);
  EXPECT_FALSE(Plays(MUS_THEME));
  EXPECT_TRUE(Plays(MUS_GAMEPLAY));
  EXPECT_FALSE(Plays(MUS_COMICS));
  RunToStep(8);
  EXPECT_FALSE(Plays(MUS_GAMEPLAY)) << "fading out";
  EXPECT_TRUE(Plays(MUS_FINAL_03));
  g_windowManager->Hide(WND_HISTORY);
  EXPECT_FALSE(Plays(MUS_FINAL_03));
  EXPECT_TRUE(Plays(MUS_THEME));
}

// The headless pictures: an intro frame mid-pan and an ending frame.
TEST_F(HistoryTest, Screenshots) {
  g_drawScene = true;
  g_windowManager->Show(WND_HISTORY);
  for (int i = 0; i < 60 * 7; ++i) Frame();  // step 2: frame2 over the fading frame1
  ASSERT_EQ(history->GetStep(), 2);
  ASSERT_TRUE(SaveScreenshot(hge, "screenshots/comic_intro.png"));
  EXPECT_GT(fs::file_size("screenshots/comic_intro.png"), 10000u);
  g_windowManager->Hide(WND_HISTORY);

  g_profileRecord.upgradesBought = 35;
  g_windowManager->Show(WND_HISTORY);
  g_drawScene = false;
  for (int i = 0; i < 60 * 60 && history->GetStep() < 8; ++i) Frame();
  g_drawScene = true;
  for (int i = 0; i < 60; ++i) Frame();  // end7 over the fading end6
  ASSERT_TRUE(SaveScreenshot(hge, "screenshots/comic_ending.png"));
  EXPECT_GT(fs::file_size("screenshots/comic_ending.png"), 10000u);
}

}  // namespace
