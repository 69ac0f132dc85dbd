// The sliding dialogs of a level and the menu, driven through the router: the yes/no
// question's texts and answers, the pause window's buttons and the question each leads to,
// the options window's volumes, cursor and screen mode, and the fly-in and fly-out of each.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/k_engine.h"
#include "engine/k_message_codes.h"
#include "engine/k_object.h"
#include "engine/k_restart_modes.h"
#include "engine/k_settings.h"
#include "engine/k_window_id.h"
#include "engine/k_window_ops.h"
#include "screens/k_options_wnd.h"
#include "screens/k_pause_wnd.h"
#include "screens/k_restart_wnd.h"
#include "support/window_fixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

constexpr float kDt = 1.0f / 16;

struct Point {
  float x, y;
};
// The middle of a button's current image, wherever the panel stands now.
Point Middle(const K_Button& button) {
  const K_Object* image = button.GetCurrentImage();
  return {button.GetX() + image->GetScaledWidth() / 2,
          button.GetY() + image->GetScaledHeight() / 2};
}

class DialogsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    PutTexts({{1, "Options"},
              {6, "Menu"},
              {7, "Restart"},
              {8, "Back"},
              {12, "Restart this level?"},
              {13, "Yes"},
              {14, "No"},
              {15, "Are you sure?"},
              {22, "Continue saved game?"}});
    question = Add<K_RestartWnd>(WND_RESTART);
    pause = Add<K_PauseWnd>(WND_PAUSE);
    options = Add<K_Options>(WND_OPTIONS);
    g_settings = K_Settings();
  }
  void TearDown() override {
    g_settings = K_Settings();
    WindowTest::TearDown();
  }
  void ClickOn(const K_Button& button) {
    const Point p = Middle(button);
    Click(p.x, p.y);
  }
  // Frames until the window leaves the stack; how many.
  int FramesUntilGone(int id) {
    int frames = 0;
    while (manager->IsShown(id) && frames < 200) {
      Frames(1, kDt);
      ++frames;
    }
    return frames;
  }

  K_RestartWnd* question = nullptr;
  K_PauseWnd* pause = nullptr;
  K_Options* options = nullptr;
};

TEST_F(DialogsTest, QuestionTextFollowsTheMode) {
  struct Case {
    int mode;
    const char* text;
  };
  for (const Case& c :
       {Case{ASK_RESTART, "Restart this level?"}, Case{ASK_LEVEL_LOST, "Restart this level?"},
        Case{ASK_SAVE_AND_LEAVE, "Are you sure?"}, Case{ASK_DELETE_USER, "Are you sure?"},
        Case{ASK_CONTINUE, "Continue saved game?"}, Case{9, "Are you sure?"}}) {
    question->SetMode(c.mode);
    EXPECT_STREQ(question->GetQuestion().GetText(), c.text) << c.mode;
    EXPECT_EQ(question->GetMode(), c.mode);
  }
}

TEST_F(DialogsTest, QuestionFliesInAnswersOnThePressAndTheRouterActsAfterItHasFlownOut) {
  enum Input { kPressYes, kPressNo, kEnter, kEscape };
  struct Case {
    int mode;
    Input input;
    int answer;
    std::vector<int> app;
    bool pauseAgain;
  };
  const Case cases[] = {
      {ASK_CONTINUE, kPressYes, 1, {MSG_TOGGLE_PAUSE}, false},
      {ASK_CONTINUE, kEscape, 0, {MSG_RESTART_LEVEL}, false},
      {ASK_RESTART, kEnter, 1, {MSG_RESTART_LEVEL}, false},
      {ASK_RESTART, kPressNo, 0, {}, true},
      {ASK_SAVE_AND_LEAVE, kPressYes, 1, {MSG_SAVE_GAME, MSG_LEAVE_LEVEL}, false},
      {ASK_SAVE_AND_LEAVE, kEscape, 0, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " input " << c.input);
    manager->Hide(WND_PAUSE);
    messages.clear();
    appCodes.clear();
    question->SetMode(c.mode);
    manager->Show(WND_RESTART);
    Frames(2, kDt);
    EXPECT_FLOAT_EQ(question->GetFlyProgress(), 0.5f);
    Frames(2, kDt);
    EXPECT_FLOAT_EQ(question->GetFlyProgress(), 1.0f) << "in after a quarter second";
    EXPECT_FLOAT_EQ(question->GetDimAlpha(), 175);
    Frames(1, kDt);
    EXPECT_FLOAT_EQ(question->GetDimAlpha(), 200);
    switch (c.input) {
      case kPressYes:
      case kPressNo: {
        // The press decides: dragged off before the release, it still counts.
        const Point p =
            Middle(c.input == kPressYes ? question->GetYesButton() : question->GetNoButton());
        manager->OnMouseMove(p.x, p.y);
        manager->OnMouseDown(p.x, p.y);
        manager->OnMouseMove(5, 5);
        manager->OnMouseUp(5, 5);
        break;
      }
      case kEnter:
      case kEscape: {
        const int key = c.input == kEnter ? 13 : 27;
        manager->OnKeyDown(uint8_t(key), 0);
        EXPECT_THAT(messages, IsEmpty()) << "keys act on release";
        manager->OnKeyUp(uint8_t(key), 0);
        break;
      }
    }
    EXPECT_THAT(messages, ElementsAre("restart_wnd:1000"));
    EXPECT_EQ(question->GetAnswer(), c.answer);
    EXPECT_THAT(appCodes, IsEmpty()) << "nothing happens before the window has gone";
    // Back up in a quarter second; the dimmer clears at 400 a second: half a second.
    EXPECT_EQ(FramesUntilGone(WND_RESTART), 8);
    EXPECT_THAT(messages, ElementsAre("restart_wnd:1000", "restart_wnd:1007"));
    EXPECT_THAT(appCodes, ElementsAreArray(c.app));
    EXPECT_EQ(manager->IsShown(WND_PAUSE), c.pauseAgain);
  }
}

TEST_F(DialogsTest, AnAnsweredQuestionIgnoresFurtherPresses) {
  question->SetMode(ASK_CONTINUE);
  manager->Show(WND_RESTART);
  Frames(1, kDt);  // no delay during the fly-in
  ClickOn(question->GetNoButton());
  ASSERT_EQ(question->GetAnswer(), 0);
  // The leaving panel is still under the pointer: neither a press on yes nor Enter turns the
  // no into a yes.
  ClickOn(question->GetYesButton());
  manager->OnKeyUp(13, 0);
  EXPECT_EQ(question->GetAnswer(), 0);
  EXPECT_THAT(messages, ElementsAre("restart_wnd:1000"));
  FramesUntilGone(WND_RESTART);
  EXPECT_THAT(appCodes, ElementsAre(MSG_RESTART_LEVEL));
  // Asked again, it answers again; the last answer stays until then.
  manager->Show(WND_RESTART);
  EXPECT_EQ(question->GetAnswer(), 0);
  ClickOn(question->GetYesButton());
  EXPECT_EQ(question->GetAnswer(), 1);
}

TEST_F(DialogsTest, PauseTakesInputOnlyOnceNearlyInAndEscResumesAtOnce) {
  manager->Show(WND_PAUSE);
  Frames(3, kDt);  // 0.75 along
  manager->OnKeyDown(27, 0);
  manager->OnKeyDown(13, 0);
  EXPECT_THAT(messages, IsEmpty());
  Frames(1, kDt);
  ASSERT_GE(pause->GetFlyProgress(), K_PauseWnd::kInputFrom);
  manager->OnKeyDown(27, 0);
  EXPECT_THAT(messages, ElementsAre("pause_wnd:1004"));
  EXPECT_THAT(appCodes, ElementsAre(MSG_TOGGLE_PAUSE)) << "the game resumes at once";
  EXPECT_EQ(pause->GetAction(), PAUSE_ACTION_RESUME);
  // The dimmer (175) clears at 400 a second: 7 frames.
  EXPECT_EQ(FramesUntilGone(WND_PAUSE), 7);
  EXPECT_THAT(messages, ElementsAre("pause_wnd:1004", "pause_wnd:1007"));
  EXPECT_FALSE(manager->IsShown(WND_RESTART)) << "a resume opens nothing after it";
}

TEST_F(DialogsTest, PauseButtonsLeadToTheirQuestionOrToTheOptions) {
  struct Case {
    int button;  // 0 resume, 1 restart, 2 options, 3 menu
    const char* message;
    int action;
    int questionMode;  // -1: no question after the pause has gone
  };
  for (const Case& c : {Case{0, "pause_wnd:1004", PAUSE_ACTION_RESUME, -1},
                        Case{1, "pause_wnd:1008", PAUSE_ACTION_RESTART, ASK_RESTART},
                        Case{3, "pause_wnd:1005", PAUSE_ACTION_MENU, ASK_SAVE_AND_LEAVE}}) {
    SCOPED_TRACE(c.message);
    manager->Hide(WND_RESTART);
    messages.clear();
    question->SetMode(ASK_CONTINUE);
    manager->Show(WND_PAUSE);
    Frames(5, kDt);
    const float buttonY[] = {105, 161, 215, 270};
    // The buttons sit 69 right of the panel's left edge (260), below its top (151).
    Click(260 + 69 + 40, 151 + buttonY[c.button] + 25);
    Click(260 + 69 + 40, 151 + buttonY[(c.button + 1) % 4] + 25);  // the panel is leaving
    EXPECT_THAT(messages, ElementsAre(c.message));
    EXPECT_EQ(pause->GetAction(), c.action);
    FramesUntilGone(WND_PAUSE);
    if (c.questionMode < 0) {
      EXPECT_FALSE(manager->IsShown(WND_RESTART));
    } else {
      EXPECT_TRUE(manager->IsShown(WND_RESTART));
      EXPECT_EQ(question->GetMode(), c.questionMode);
    }
  }

  // Options: the pause stays open under the options window, its action unchanged.
  manager->Hide(WND_RESTART);
  messages.clear();
  manager->Show(WND_PAUSE);
  Frames(5, kDt);
  Click(260 + 69 + 40, 151 + 215 + 25);
  EXPECT_THAT(messages, ElementsAre("pause_wnd:1001"));
  EXPECT_EQ(pause->GetAction(), PAUSE_ACTION_NONE);
  EXPECT_THAT(manager->GetStack(), ElementsAre(WND_PAUSE, WND_OPTIONS));
  EXPECT_TRUE(pause->IsVisible());
}

TEST_F(DialogsTest, PauseHiddenDuringTheFlyInFliesBackFromWhereItIs) {
  manager->Show(WND_PAUSE);
  Frames(2, kDt);
  ASSERT_FLOAT_EQ(pause->GetFlyProgress(), 0.5f);
  const float halfwayY = pause->GetPanelY();
  pause->Hide();
  Frames(1, kDt);
  EXPECT_FLOAT_EQ(pause->GetFlyProgress(), 0.25f);
  EXPECT_LT(pause->GetPanelY(), halfwayY);
  // The dimmer had reached 87.5: clear after 4 frames at 400 a second.
  EXPECT_EQ(FramesUntilGone(WND_PAUSE), 3);
  EXPECT_THAT(messages, ElementsAre("pause_wnd:1007"));
}

class OptionsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    g_settings.musicVolume = 70;
    g_settings.soundVolume = 100;
    g_settings.ownCursor = 1;
    hge->System_SetState(HGE_WINDOWED, true);
  }
  void Report(const char* control) {
    K_GuiEvent event;
    event.code = CTL_RELEASED;
    event.senderName = control;
    options->OnMessage(&event);
  }
};

TEST_F(OptionsTest, ShowTakesTheSettingsAndTheEnginesMode) {
  manager->Show(WND_OPTIONS);
  EXPECT_FLOAT_EQ(options->GetMusicSlider().GetValue(), 0.7f);
  EXPECT_FLOAT_EQ(options->GetSoundSlider().GetValue(), 1.0f);
  EXPECT_TRUE(options->GetCursorBox().IsChecked());
  EXPECT_FALSE(options->GetScreenBox().IsChecked());
  EXPECT_STREQ(options->GetSoundSlider().GetName(), "slider2");
}

TEST_F(OptionsTest, VolumesFollowTheSlidersInFloat) {
  manager->Show(WND_OPTIONS);
  Frames(5, kDt);
  // A step down from full: 0.95 x 100 in float is 95, not the 94 a double gives.
  ClickOn(options->GetSoundSlider().GetMinusButton());
  EXPECT_FLOAT_EQ(options->GetSoundSlider().GetValue(), 0.95f);
  EXPECT_FLOAT_EQ(g_settings.soundVolume, 95);
  EXPECT_EQ(res->GetSoundVolume(), 95);
  ClickOn(options->GetSoundSlider().GetPlusButton());
  EXPECT_FLOAT_EQ(g_settings.soundVolume, 100);
  EXPECT_EQ(res->GetSoundVolume(), 100);

  struct Case {
    float value;
    float settings;
    int manager;
  };
  for (const Case& c :
       {Case{0.999f, 99.9f, 99}, Case{1.0f, 100, 100}, Case{0, 0, 0}, Case{0.5f, 50, 50}}) {
    options->GetMusicSlider().SetValue(c.value);
    Report("slider1");
    EXPECT_FLOAT_EQ(g_settings.musicVolume, c.settings) << c.value;
    EXPECT_EQ(res->GetMusicVolume(), c.manager) << c.value;
  }
  // Dragging along the track changes the volume as it goes.
  K_SliderOpt& music = options->GetMusicSlider();
  const float left = music.GetX(), mid = music.GetY() + music.GetTrackHeight() / 2;
  manager->OnMouseDown(left + music.GetTrackWidth() * 0.2f, mid);
  const int pressed = res->GetMusicVolume();
  manager->OnMouseMove(left + music.GetTrackWidth() * 0.6f, mid);
  EXPECT_NEAR(pressed, 20, 1);
  EXPECT_NEAR(res->GetMusicVolume(), 60, 1);
  manager->OnMouseUp(left + music.GetTrackWidth() * 0.6f, mid);
  EXPECT_THAT(messages, IsEmpty());
}

TEST_F(OptionsTest, CursorAndScreenBoxesChangeTheEngineAndTheBoxShowsTheRealMode) {
  manager->Show(WND_OPTIONS);
  Frames(5, kDt);
  ClickOn(options->GetCursorBox());
  EXPECT_EQ(g_settings.ownCursor, 0);
  EXPECT_FALSE(hge->System_GetState(HGE_HIDEMOUSE));
  ClickOn(options->GetCursorBox());
  EXPECT_EQ(g_settings.ownCursor, 1);
  EXPECT_TRUE(hge->System_GetState(HGE_HIDEMOUSE));

  ClickOn(options->GetScreenBox());
  EXPECT_FALSE(hge->System_GetState(HGE_WINDOWED));
  EXPECT_TRUE(options->GetScreenBox().IsChecked());
  ClickOn(options->GetScreenBox());
  EXPECT_TRUE(hge->System_GetState(HGE_WINDOWED)) << "twice returns to the first mode";
  // Whatever else changes the mode, the next frame shows the engine's.
  hge->System_SetState(HGE_WINDOWED, false);
  Frames(1, kDt);
  EXPECT_TRUE(options->GetScreenBox().IsChecked());
  hge->System_SetState(HGE_WINDOWED, true);
  Frames(1, kDt);
  EXPECT_FALSE(options->GetScreenBox().IsChecked());
}

TEST_F(OptionsTest, EscDuringTheFlyInClosesAtOnceAndChangesStay) {
  manager->Show(WND_OPTIONS);
  g_settings.soundVolume = 40;  // what a slider left: not undone on closing
  Frames(1, kDt);
  manager->OnKeyDown(27, 0);
  EXPECT_THAT(messages, ElementsAre("options_wnd:1002"));
  // From 0.25 along and a dimmer of 43.75: out in one frame, clear in two.
  EXPECT_EQ(FramesUntilGone(WND_OPTIONS), 2);
  EXPECT_THAT(messages, ElementsAre("options_wnd:1002", "options_wnd:1007"));
  EXPECT_FLOAT_EQ(g_settings.soundVolume, 40);
  EXPECT_THAT(appCodes, IsEmpty());
}

}  // namespace
