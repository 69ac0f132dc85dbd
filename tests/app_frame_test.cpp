// Input dispatch, the photo snapshot frame and the focus-lost pause of the application shell.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "app/app_globals.h"
#include "app/frame.h"
#include "engine/k_app_state.h"
#include "engine/k_engine.h"
#include "engine/k_window_manager.h"
#include "game/k_igame.h"
#include "support/idle_game.h"
#include "support/recording_window.h"
#include "support/test_env.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Writes its calls to the same log as the windows, so a test can check the order between game and
// windows as well as the calls themselves.
class RecordingGame : public IdleGame {
 public:
  explicit RecordingGame(std::vector<std::string>* log) : log_(log) {}
  // The flag is stored as well as logged, so that a test can start from a game that is already
  // paused.
  void SetPaused(bool p) override {
    paused = p;
    log_->push_back(std::string("game:SetPaused ") + (p ? "1" : "0"));
  }
  void RunFrame() override {
    log_->push_back("game:RunFrame");
    hgeQuad quad;  // the level: red over the whole screen
    // The corners run clockwise from the top left and cover the whole 800 by 600 screen, so a
    // pixel read at the centre tells who painted last.
    const float corners[4][2] = {{0, 0}, {800, 0}, {800, 600}, {0, 600}};
    for (int i = 0; i < 4; ++i) {
      quad.v[i].x = corners[i][0];
      quad.v[i].y = corners[i][1];
      quad.v[i].col = 0xFFFF0000;
    }
    g_hge->Gfx_RenderQuad(&quad);
  }
  void OnMouseDown(float x, float y, int b) override { Note("OnMouseDown", x, y, b); }
  void OnMouseUp(float x, float y, int b) override { Note("OnMouseUp", x, y, b); }
  void OnMouseMove(float x, float y) override { Note("OnMouseMove", x, y, -1); }

 private:
  // Coordinates are cut to whole numbers to keep the expected strings short. A button of -1 marks
  // a move, which gets no button suffix.
  void Note(const char* what, float x, float y, int b) {
    std::string line = std::string("game:") + what + " " + std::to_string(int(x)) + "," +
                       std::to_string(int(y));
    if (b >= 0) line += " b" + std::to_string(b);
    log_->push_back(line);
  }
  std::vector<std::string>* log_;
};

// Puts the shell's globals into a known state around each test. Windows 1, 2, 15 and 21 stand for
// the head-up display, the pause window, the photo window and the lose window, and each logs under
// its number.
class AppFrameTest : public HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    g_hge = hge;
    // The key and button states are globals that outlive a test: a key left held by an earlier one
    // would swallow the first key-down of the next.
    std::memset(g_keyDown, 0, sizeof(g_keyDown));
    g_leftButtonDown = g_rightButtonDown = 0;
    g_windowsReady = true;
    g_inLevel = false;
    g_snapshotRequested = g_snapshotTaken = false;
    g_windowManager = new K_WindowManager();
    for (int id : {1, 2, 15, 21}) {
      windows[id] = new RecordingWindow(std::to_string(id), &log);
      g_windowManager->AddWindow(id, windows[id]);
    }
    g_game = &game;
  }
  void TearDown() override {
    // The globals are emptied while the fixture still exists, because g_game points at one of its
    // members. The window manager goes before the engine is shut down.
    delete g_windowManager;
    g_windowManager = nullptr;
    g_game = nullptr;
    g_inLevel = false;
    g_windowsReady = false;
    g_hge = nullptr;
    HeadlessEngine::TearDown();
  }
  // One frame of input after the mouse has moved to (x, y) and the buttons were set.
  std::vector<std::string> Dispatch(float x, float y, bool left, bool right) {
    // Both button states are set on each call, so a button passed as false after a press counts as
    // a release in this frame.
    hge->Input_InjectMouseMove(x, y);
    hge->Input_InjectMouseButton(HGEK_LBUTTON, left);
    hge->Input_InjectMouseButton(HGEK_RBUTTON, right);
    // Cleared just before the input runs, so the result holds this frame's calls alone. It is
    // returned by value and survives the next Dispatch.
    log.clear();
    ProcessInput();
    return log;
  }

  std::vector<std::string> log;
  RecordingWindow* windows[WND_COUNT] = {};
  RecordingGame game{&log};
};

TEST_F(AppFrameTest, AHeldKeyReachesTheTopWindowOnceUntilItsKeyUp) {
  g_windowManager->Show(2);
  // Showing a window is logged too, so the log is emptied before the part under test.
  log.clear();
  hge->Input_InjectKey(INPUT_KEYDOWN, HGEK_A, 'a');
  hge->Input_InjectKey(INPUT_KEYDOWN, HGEK_A, 'a');  // auto-repeat
  hge->Input_InjectKey(INPUT_KEYUP, HGEK_A, 'a');
  hge->Input_InjectKey(INPUT_KEYDOWN, HGEK_A, 'a');
  for (int frame = 0; frame < 4; ++frame) ProcessInput();  // one event per frame
  std::vector<std::string> keys;
  for (const auto& line : log)
    if (line.find("Key") != std::string::npos) keys.push_back(line);
  EXPECT_THAT(keys, ElementsAre("2:OnKeyDown 65,97", "2:OnKeyUp 65,97", "2:OnKeyDown 65,97"));
}

// Such characters arrive with key code 0 and differ only in the character, here 0xE9 = 233. If
// code 0 were marked as held, the second letter would be lost as a repeat.
TEST_F(AppFrameTest, CharactersWithoutAKeyOfTheirOwnAreNeverHeld) {
  g_windowManager->Show(2);
  log.clear();
  hge->Input_InjectKey(INPUT_KEYDOWN, 0, 0xE9);  // two accented letters typed in a row
  hge->Input_InjectKey(INPUT_KEYDOWN, 0, 0xE9);
  for (int frame = 0; frame < 2; ++frame) ProcessInput();
  std::vector<std::string> keys;
  for (const auto& line : log)
    if (line.find("Key") != std::string::npos) keys.push_back(line);
  EXPECT_THAT(keys, ElementsAre("2:OnKeyDown 0,233", "2:OnKeyDown 0,233"));
}

// The key is still marked as held although no window received it.
TEST_F(AppFrameTest, KeysBeforeAnyWindowIsShownGoNowhere) {
  hge->Input_InjectKey(INPUT_KEYDOWN, HGEK_ENTER, 13);
  ProcessInput();
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(g_keyDown[HGEK_ENTER], 1);
}

// One row of the mouse table: where the pointer is, which buttons are down and which clicks must
// come out, in order.
struct MouseCase {
  const char* what;
  bool inLevel;
  float x, y;
  bool left, right;         // the buttons after the frame (all start released)
  bool releaseAfterPress;   // press in one frame, release in the next; the release is checked
  std::vector<std::string> expected;  // game and window calls, without the moves
};

class MouseDispatchTest : public AppFrameTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MouseDispatchTest, ReachesTheGameAndTheTopWindowAsTheRulesSay) {
  const MouseCase& c = GetParam();
  // The window must be on top before the input runs, or there would be no window to receive it.
  g_windowManager->Show(1);
  g_inLevel = c.inLevel;
  std::vector<std::string> calls = Dispatch(c.x, c.y, c.left, c.right);
  // The second frame replaces the calls of the first, so a release case does not see its own
  // press.
  if (c.releaseAfterPress) calls = Dispatch(c.x, c.y, false, false);
  // Moves are taken out here and checked separately below, which keeps them out of each table row.
  std::vector<std::string> clicks;
  for (const auto& line : calls)
    if (line.find("Move") == std::string::npos) clicks.push_back(line);
  EXPECT_EQ(clicks, c.expected) << c.what;
  // Moves always reach the window, and the game only during a level.
  EXPECT_THAT(calls, Contains("1:OnMouseMove " + std::to_string(int(c.x)) + "," +
                              std::to_string(int(c.y))));
  const std::string gameMove =
      "game:OnMouseMove " + std::to_string(int(c.x)) + "," + std::to_string(int(c.y));
  if (c.inLevel)
    EXPECT_THAT(calls, Contains(gameMove));
  else
    EXPECT_THAT(calls, Not(Contains(gameMove)));
}

// Buttons are logged to the game as 1 for left and 2 for right; the window hears of the left one
// only. A left press in the corner, or a left release at y = 35 or above it on the screen, stays
// with the window. The rows at 35 and 36 fix the release limit to the pixel, while the press rows
// only show points on either side of the corner's edges. With both buttons pressed in one frame
// the right one wins and the window gets no click.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MouseDispatchTest,
    ::testing::Values(
        MouseCase{"left press in the pause corner", true, 750, 20, true, false, false,
                  {"1:OnMouseDown 750,20"}},
        MouseCase{"left press just below the corner", true, 750, 40, true, false, false,
                  {"game:OnMouseDown 750,40 b1", "1:OnMouseDown 750,40"}},
        MouseCase{"left press left of the corner", true, 700, 20, true, false, false,
                  {"game:OnMouseDown 700,20 b1", "1:OnMouseDown 700,20"}},
        MouseCase{"right press", true, 400, 300, false, true, false,
                  {"game:OnMouseDown 400,300 b2"}},
        MouseCase{"both pressed in one frame", true, 400, 300, true, true, false,
                  {"game:OnMouseDown 400,300 b2"}},
        MouseCase{"release at y = 35", true, 400, 35, true, false, true, {"1:OnMouseUp 400,35"}},
        MouseCase{"release at y = 36", true, 400, 36, true, false, true,
                  {"game:OnMouseUp 400,36 b1", "1:OnMouseUp 400,36"}},
        MouseCase{"right release", true, 400, 300, false, true, true,
                  {"game:OnMouseUp 400,300 b2"}},
        MouseCase{"left press outside a level", false, 400, 300, true, false, false,
                  {"1:OnMouseDown 400,300"}},
        MouseCase{"right press outside a level", false, 400, 300, false, true, false, {}}));

// ElementsAre also fixes the order: the press comes before the release, and the moves follow the
// clicks, window first and game second.
TEST_F(AppFrameTest, ALeftReleaseAndARightPressInOneFrameBothUseButtonTwo) {
  g_windowManager->Show(1);
  g_inLevel = true;
  Dispatch(400, 300, true, false);
  std::vector<std::string> calls = Dispatch(400, 300, false, true);
  EXPECT_THAT(calls, ElementsAre("game:OnMouseDown 400,300 b2", "game:OnMouseUp 400,300 b2",
                                 "1:OnMouseMove 400,300", "game:OnMouseMove 400,300"));
}

// Runs whole frames through FrameFunc instead of input alone. The game paints red and window 1
// paints green over it, so one pixel shows whether the windows were drawn.
class SnapshotTest : public AppFrameTest {
 protected:
  void SetUp() override {
    AppFrameTest::SetUp();
    g_renderTarget = hge->Target_Create(800, 600, false);
    hge->System_SetState(HGE_FRAMEFUNC, FrameFunc);
    g_windowManager->Show(1);
    g_inLevel = true;
    // The head-up display paints the screen green so a frame with windows is easy to see.
    windows[1]->onRender = [] {
      hgeQuad quad;
      const float corners[4][2] = {{0, 0}, {800, 0}, {800, 600}, {0, 600}};
      for (int i = 0; i < 4; ++i) {
        quad.v[i].x = corners[i][0];
        quad.v[i].y = corners[i][1];
        quad.v[i].col = 0xFF00FF00;
      }
      g_hge->Gfx_RenderQuad(&quad);
    };
    // These frames run before any check, because a remaining overlay would tint the pixels the
    // tests compare exactly.
    hge->System_RunFrames(60);  // the overlay fades away
  }
  void TearDown() override {
    // The target is freed while the engine is still up; the base TearDown clears g_hge and ends
    // it.
    hge->Target_Free(g_renderTarget);
    g_renderTarget = 0;
    AppFrameTest::TearDown();
  }
};

// The photo is red because window 1 is left out of that frame. The request is used up at once,
// while the taken flag stays set and blocks the second request, so the next frame is an ordinary
// one with green on top.
TEST_F(SnapshotTest, APhotoRequestGivesOneFrameOfTheGameAloneThenThePhotoWindow) {
  log.clear();
  g_snapshotRequested = true;
  ASSERT_TRUE(hge->System_RunFrames(1));
  EXPECT_THAT(log, Contains("game:RunFrame"));
  EXPECT_THAT(log, Not(Contains("1:Render")));
  EXPECT_THAT(log, Contains("15:Show"));
  EXPECT_EQ(hge->Gfx_ReadPixel(g_renderTarget, 400, 300), 0xFFFF0000u);
  EXPECT_FALSE(g_snapshotRequested);
  EXPECT_TRUE(g_snapshotTaken);

  // A second request before the game clears the taken flag makes no second photo.
  log.clear();
  g_snapshotRequested = true;
  ASSERT_TRUE(hge->System_RunFrames(1));
  EXPECT_THAT(log, Contains("1:Render"));
  EXPECT_THAT(log, Not(Contains("15:Show")));
  EXPECT_EQ(hge->Gfx_ReadPixel(0, 400, 300), 0xFF00FF00u);
}

// SetUp has already drawn 60 green frames, so black here also shows that no old picture stays on
// the screen. The mask leaves the alpha out of the comparison.
TEST_F(SnapshotTest, UntilTheWindowsAreReadyNeitherGameNorWindowsAreDrawn) {
  g_windowsReady = false;
  log.clear();
  ASSERT_TRUE(hge->System_RunFrames(2));
  EXPECT_THAT(log, Not(Contains("game:RunFrame")));
  EXPECT_THAT(log, Not(Contains("1:Render")));
  EXPECT_EQ(hge->Gfx_ReadPixel(0, 400, 300) & 0xFFFFFF, 0u);
}

// One starting state of the shell and whether losing the focus must pause the game in it.
struct FocusCase {
  const char* what;
  bool inLevel, windowsReady, hudShown, loseShown, paused;
  bool pauses;
};

class FocusLostTest : public AppFrameTest, public ::testing::WithParamInterface<FocusCase> {};

// The callback returns true whether it pauses or not, and so does the one for regaining the focus.
TEST_P(FocusLostTest, PausesOnlyARunningLevel) {
  const FocusCase& c = GetParam();
  g_inLevel = c.inLevel;
  g_windowsReady = c.windowsReady;
  if (c.hudShown) g_windowManager->Show(1);
  if (c.loseShown) g_windowManager->Show(21);
  if (c.paused) game.SetPaused(true);
  // Drops the lines that the preparation wrote, among them the SetPaused of the already paused
  // case, which would look like the result.
  log.clear();
  EXPECT_TRUE(FocusLostFunc());
  if (c.pauses) {
    // The game is paused first and the pause window shown after it; the window must also end up as
    // the current one.
    EXPECT_THAT(log, ElementsAre("game:SetPaused 1", "2:Show")) << c.what;
    EXPECT_EQ(g_windowManager->GetCurrentWindow(), windows[2]);
  } else {
    EXPECT_THAT(log, IsEmpty()) << c.what;
  }
  EXPECT_TRUE(FocusGainFunc());
}

// The first row meets every condition for a pause. Each of the others changes a single field of
// it, so a failing row names the condition that is no longer respected.
INSTANTIATE_TEST_SUITE_P(
    Cases, FocusLostTest,
    ::testing::Values(FocusCase{"running level", true, true, true, false, false, true},
                      FocusCase{"lose window shown", true, true, true, true, false, false},
                      FocusCase{"already paused", true, true, true, false, true, false},
                      FocusCase{"outside a level", false, true, true, false, false, false},
                      FocusCase{"level still loading", true, false, true, false, false, false},
                      FocusCase{"head-up display hidden", true, true, false, false, false,
                                false}));

}  // namespace
