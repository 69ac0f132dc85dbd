// The window stack, input to the top window only, the fade overlay, window creation and
// destruction order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/k_engine.h"
#include "engine/k_window_manager.h"
#include "support/recording_window.h"
#include "support/test_env.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Shared setup: a manager holding recording windows under a handful of ids, all writing to one
// log, so a test reads the order of calls across windows from a single list. Ids such as 3, 12 and
// 19 stay unregistered, and some tests rely on that.
class WindowManagerTest : public HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    g_hge = hge;
    for (int id : {0, 1, 2, 5, 7, 18, 20, 21}) {
      windows[id] = new RecordingWindow(std::to_string(id), &log);
      manager.AddWindow(id, windows[id]);
    }
  }
  void TearDown() override {
    // The fixture's members outlive TearDown, so the manager and its windows are destroyed when
    // the global is already null.
    g_hge = nullptr;
    HeadlessEngine::TearDown();
  }
  // Rendering outside the engine loop needs a scene of its own.
  void RenderOnce() {
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(hge->Gfx_BeginScene());
    hge->Gfx_Clear(0xFFFFFFFF);
    manager.Render();
    hge->Gfx_EndScene();
  }
  // One engine frame sets the delta to 1/60 s. RenderOnce doesn't move the timer, so each later
  // RenderOnce fades the overlay by that same delta.
  void StepTimer() { hge->System_RunFrames(1); }  // advances the fixed frame delta

  // Declared before the manager so that it is destroyed after it: deleting the manager deletes the
  // windows, and each writes a last line here.
  std::vector<std::string> log;
  // Borrowed pointers, indexed by window id and null for ids not registered; the manager owns the
  // windows.
  RecordingWindow* windows[WND_COUNT] = {};
  K_WindowManager manager;
};

TEST_F(WindowManagerTest, ShowPushesOnTopAndShowingAgainMovesToTheTopOnce) {
  manager.Show(20);
  manager.Show(1);
  manager.Show(2);
  EXPECT_THAT(manager.GetStack(), ElementsAre(20, 1, 2));
  manager.Show(1);
  EXPECT_THAT(manager.GetStack(), ElementsAre(20, 2, 1));
  EXPECT_EQ(manager.GetCurrentWindow(), windows[1]);
  // Showing a window already in the stack calls its Show again, with no Hide in between.
  EXPECT_THAT(log, ElementsAre("20:Show", "1:Show", "2:Show", "1:Show"));
}

// A window whose Show shows another window (as a dialog over it would).
class ShowsAnotherWindow : public RecordingWindow {
 public:
  ShowsAnotherWindow(K_WindowManager* manager, std::vector<std::string>* log)
      : RecordingWindow("opener", log), manager_(manager) {}
  void Show() override {
    RecordingWindow::Show();
    // Runs while the manager is still inside its own Show for the opener. The opener must already
    // be on the stack by then, and the outer call must not make it current again once this
    // returns.
    manager_->Show(2);
  }

 private:
  K_WindowManager* manager_;
};

TEST_F(WindowManagerTest, InputGoesToTheTopWindowEvenWhenAShowShowsAnotherWindow) {
  manager.AddWindow(3, new ShowsAnotherWindow(&manager, &log));
  manager.Show(3);
  EXPECT_THAT(manager.GetStack(), ElementsAre(3, 2));
  EXPECT_EQ(manager.GetCurrentWindow(), windows[2]);
}

TEST_F(WindowManagerTest, InputGoesOnlyToTheTopWindowAndFallsToTheOneBelowOnHide) {
  manager.Show(1);
  manager.Show(2);
  log.clear();
  manager.OnMouseDown(10, 20);
  manager.OnMouseMove(11, 21);
  manager.OnMouseUp(12, 22);
  manager.OnKeyDown(13, 'a');
  manager.OnKeyUp(13, 'a');
  EXPECT_THAT(log, ElementsAre("2:OnMouseDown 10,20", "2:OnMouseMove 11,21", "2:OnMouseUp 12,22",
                               "2:OnKeyDown 13,97", "2:OnKeyUp 13,97"));
  log.clear();
  manager.Hide(2);
  manager.OnKeyDown(27, 0);
  EXPECT_THAT(log, ElementsAre("2:Hide", "1:OnKeyDown 27,0"));
}

// The first release of 13 finds window 2 on top and is dropped, and it also uses up the press, so
// the second release reaches nobody although window 1 is back on top. Key 27 is released with
// window 1 on top again, so that release is delivered.
TEST_F(WindowManagerTest, AKeyUpReachesOnlyTheWindowThatGotItsDown) {
  manager.Show(1);
  manager.OnKeyDown(13, 13);
  manager.Show(2);  // opened by the press
  manager.OnKeyUp(13, 13);
  manager.Hide(2);
  manager.OnKeyUp(13, 13);  // a second release of the same press
  manager.OnKeyDown(27, 27);
  manager.Show(2);
  manager.Hide(2);  // back to the window that got the down
  manager.OnKeyUp(27, 27);
  manager.OnKeyUp(32, 32);  // no down at all
  std::vector<std::string> keys;
  for (const auto& line : log)
    if (line.find("Key") != std::string::npos) keys.push_back(line);
  EXPECT_THAT(keys, ElementsAre("1:OnKeyDown 13,13", "1:OnKeyDown 27,27", "1:OnKeyUp 27,27"));
}

TEST_F(WindowManagerTest, HidingAWindowNotShownCallsNothingButResetsTheCurrentWindow) {
  manager.Show(1);
  manager.Show(2);
  manager.Hide(2);
  log.clear();
  manager.Hide(21);
  EXPECT_THAT(log, IsEmpty());
  // Hiding an absent window still takes the current window from the top of the stack, here window
  // 1.
  EXPECT_EQ(manager.GetCurrentWindow(), windows[1]);
  manager.Hide(1);
  EXPECT_EQ(manager.GetCurrentWindow(), nullptr);
}

TEST_F(WindowManagerTest, IdsWithoutAWindowAreIgnored) {
  // The ids fail for different reasons: -1 is below the range, 19 is refused at registration, and
  // 3 is usable but left empty by the fixture.
  for (int id : {19, -1, 23, 100, 3}) {
    manager.Show(id);
    manager.Hide(id);
    EXPECT_EQ(manager.GetWindow(id), nullptr) << id;
  }
  EXPECT_THAT(manager.GetStack(), IsEmpty());
  EXPECT_THAT(log, IsEmpty());
  // Window 19 has no name and cannot be registered.
  std::vector<std::string> other;
  // The manager takes ownership even when it refuses the window, and deletes it at once. The log
  // is a local that dies before the manager, so a later deletion would write to a dead vector.
  manager.AddWindow(19, new RecordingWindow("x", &other));
  EXPECT_EQ(manager.GetWindow(19), nullptr);
  EXPECT_THAT(other, ElementsAre("x:deleted"));
}

TEST_F(WindowManagerTest, EmptyStackTakesInputQuietlyAndOnlyFadesTheOverlay) {
  manager.OnMouseDown(1, 1);
  manager.OnKeyDown(1, 1);
  StepTimer();
  RenderOnce();
  EXPECT_THAT(log, IsEmpty());
  // The overlay starts opaque at 255, and one frame takes off 400/60, about 6.67, leaving about
  // 248.33.
  EXPECT_FLOAT_EQ(manager.GetOverlayAlpha(), 255.0f - 400.0f / 60.0f);
}

TEST_F(WindowManagerTest, OverlayFadesAt400PerSecondAndIsDrawnBlackOverTheWindows) {
  manager.Show(20);
  StepTimer();
  RenderOnce();
  const DWORD dimmed = hge->Gfx_ReadPixel(0, 400, 300);
  EXPECT_LT(GETR(dimmed), 20u);  // the white clear is almost fully covered
  // Sixty more frames would take off 400 from the remaining 248, so the exact zero below also
  // shows that the fade stops there and doesn't go negative.
  for (int i = 0; i < 60; ++i) RenderOnce();
  EXPECT_FLOAT_EQ(manager.GetOverlayAlpha(), 0.0f);  // 255/400 s is well under a second
  RenderOnce();
  EXPECT_EQ(hge->Gfx_ReadPixel(0, 400, 300) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(WindowManagerTest, MenuTownIntroAndHowToPlayStartAFreshFadeFromBlack) {
  for (int id : {0, 5, 7, 18}) {
    StepTimer();
    // Twenty frames take off about 133, so the return to 255 can only come from the Show that
    // follows.
    for (int i = 0; i < 20; ++i) RenderOnce();
    ASSERT_LT(manager.GetOverlayAlpha(), 255.0f);
    manager.Show(id);
    EXPECT_FLOAT_EQ(manager.GetOverlayAlpha(), 255.0f) << id;
  }
  for (int i = 0; i < 5; ++i) RenderOnce();
  const float midFade = manager.GetOverlayAlpha();
  manager.Show(1);
  manager.Show(20);
  EXPECT_FLOAT_EQ(manager.GetOverlayAlpha(), midFade);
  manager.SetOverlayOpaque();
  EXPECT_FLOAT_EQ(manager.GetOverlayAlpha(), 255.0f);
}

TEST_F(WindowManagerTest, RenderDrawsBottomToTopAndSurvivesAWindowHidingItselfMidPass) {
  manager.Show(20);
  manager.Show(1);
  manager.Show(2);
  // Changes the stack in three ways during the pass: removes the window being drawn, removes one
  // not yet drawn, and adds a new one.
  windows[1]->onRender = [&] {
    manager.Hide(1);
    manager.Hide(2);
    manager.Show(21);
  };
  log.clear();
  RenderOnce();
  // The pass keeps to the stack it started with; the changes show from the next frame.
  EXPECT_THAT(log, ElementsAre("20:Render", "1:Render", "1:Hide", "2:Hide", "21:Show",
                               "2:Render"));
  EXPECT_THAT(manager.GetStack(), ElementsAre(20, 21));
  windows[1]->onRender = nullptr;
  log.clear();
  RenderOnce();
  EXPECT_THAT(log, ElementsAre("20:Render", "21:Render"));
}

TEST_F(WindowManagerTest, AddedWindowsCarryTheirNameAndSendToTheRouter) {
  std::vector<std::string> routed;
  // The windows were registered before this router was set, so a window's Send must look the
  // router up through the manager when it is called.
  manager.SetRouter([&](K_WindowManager* from, K_GuiEvent* event) {
    EXPECT_EQ(from, &manager);
    routed.push_back(std::string(event->senderName) + " " + std::to_string(event->code));
  });
  windows[21]->Send(1007);
  windows[0]->Send(1000);
  // These names come from the manager's own naming by id; the "21" and "0" given to the
  // constructors only label log lines.
  EXPECT_THAT(routed, ElementsAre("loos_wnd 1007", "menu_wnd 1000"));
  EXPECT_STREQ(windows[18]->GetName(), "hint_game_wnd");
}

TEST_F(WindowManagerTest, CallAppPassesTheRecordOnlyOnceACallbackIsInstalled) {
  // The callback below captures nothing, so what it records has to live in statics. The count is
  // set to zero again because statics survive a repeated run in the same process.
  static int calls = 0;
  static int lastCode = 0;
  calls = 0;
  K_GuiEvent event;
  event.code = 2005;
  manager.CallApp(&event);
  EXPECT_EQ(calls, 0);
  manager.SetAppCallback([](K_GuiEvent* e) {
    ++calls;
    lastCode = e->code;
  });
  manager.CallApp(&event);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(lastCode, 2005);
}

// The factories stand in for the game's window classes.
std::vector<std::string>* g_factoryLog = nullptr;
// A factory takes no arguments, so the id is fixed as a template parameter and the log is reached
// through the global.
template <int Id>
K_IWindow* MakeRecording() {
  g_factoryLog->push_back("made " + std::to_string(Id));
  return new RecordingWindow(std::to_string(Id), g_factoryLog);
}

TEST(WindowManagerLifetime, StoryWindowComesFirstThenAscendingIdsAndDeletionRunsDownward) {
  std::vector<std::string> log;
  g_factoryLog = &log;
  K_WindowFactories factories{};
  factories[12] = &MakeRecording<12>;
  factories[0] = &MakeRecording<0>;
  factories[5] = &MakeRecording<5>;
  factories[22] = &MakeRecording<22>;
  factories[19] = &MakeRecording<19>;  // no window may live at 19
  // The constructor alone makes window 12. CreateWindows then makes the rest in ascending order,
  // without making 12 a second time and passing over 19.
  auto* manager = new K_WindowManager(factories);
  EXPECT_THAT(log, ElementsAre("made 12"));
  EXPECT_STREQ(manager->GetWindow(12)->GetName(), "history_wnd");
  manager->CreateWindows();
  EXPECT_THAT(log, ElementsAre("made 12", "made 0", "made 5", "made 22"));
  EXPECT_STREQ(manager->GetWindow(22)->GetName(), "credits_wnd");
  log.clear();
  // Deleted by hand while the log is still alive, so the order of deletion can be checked: by
  // descending id, not the reverse of creation, which would put 12 last.
  delete manager;
  EXPECT_THAT(log, ElementsAre("22:deleted", "12:deleted", "5:deleted", "0:deleted"));
  g_factoryLog = nullptr;
}

}  // namespace
