// The router: for each sender and code, the windows shown and hidden, the window operations
// called and the codes passed on to the application, in order; windows that are absent are
// skipped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/router.h"
#include "engine/k_message_codes.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_id.h"
#include "engine/k_window_manager.h"
#include "support/routed_window.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// One list for both kinds of entry: the windows write to it and so does RecordApp, which is what
// lets a test check the order between window calls and application codes. Null while no test is
// collecting.
std::vector<std::string>* g_log = nullptr;
// Only compared by address, never read through, since the event it names may be gone by then.
K_GuiEvent* g_lastApp = nullptr;

bool g_createFails = false;  // the application cannot write the new player

// The application callback: notes the code (and the text, when there is one) and answers a
// player creation as the game-flow handler does.
void RecordApp(K_GuiEvent* event) {
  g_lastApp = event;
  // The answer travels back in the same event, where the router finds it after the callback
  // returns: CREATE_USER_DONE lets it hide the name entry, 0 leaves the entry open.
  if (event->code == MSG_CREATE_USER) event->intValue = g_createFails ? 0 : CREATE_USER_DONE;
  std::string entry = "app:" + std::to_string(event->code);
  if (!event->text.empty()) entry += " " + event->text;
  if (g_log) g_log->push_back(entry);
}

// The state the router looks up besides sender and code. The defaults describe a player who has
// seen the intro and windows with nothing chosen, so a row names only what it changes.
struct Setup {
  int pauseAction = 0;
  int restartMode = 0;
  int answer = 0;
  int changeResult = 0;
  bool introSeen = true;
  bool createFails = false;
};

// One row of the table. The log holds the calls made and leftStack their effect, and the two can
// differ: PauseResume logs "2:Hide" yet expects no id in leftStack, because that window stays on
// the stack while its closing slide runs.
struct RouteCase {
  const char* name;
  int sender;
  int code;
  Setup setup;
  std::vector<std::string> log;
  std::set<int> leftStack;  // ids taken off the stack
};

// Joins a manager, the router under test and a recording window for each named id. The windows are
// handed to the manager with AddWindow and never deleted here. A test sets state with Apply, sends
// from a window, then reads the log and the stack.
class RouterFixture {
 public:
  // Every window of the table, all shown in id order, so each Hide of the router shows up.
  explicit RouterFixture(bool showAll = true) {
    g_log = &log;
    g_lastApp = nullptr;
    manager.SetRouter(RouteMessage);
    manager.SetAppCallback(RecordApp);
    for (int id = 0; id < WND_COUNT; ++id) {
      // Ids without a name are gaps; their pointer stays null, which LeftStack checks for.
      if (!WindowName(id)) continue;
      windows[id] = new RoutedWindow(id, &log);
      // The two names differ so that the log tells which window a text came from: the name entry
      // gives "app:1009 Robin", the player list "app:1010 Wren".
      windows[id]->text = "Robin";
      windows[id]->selectedName = "Wren";
      manager.AddWindow(id, windows[id]);
      if (showAll) manager.Show(id);
    }
    // The Show calls above were logged as well; from here on the list holds only what the test
    // causes.
    log.clear();
  }
  ~RouterFixture() {
    // The globals are reset so that the next test starts from the defaults. The log pointer goes
    // first, before the list it names is destroyed.
    g_log = nullptr;
    g_createFails = false;
    g_profileRecord = K_UserProfile();
  }
  // Must run before the message is sent, as the router reads these values while it handles it.
  void Apply(const Setup& s) {
    windows[WND_PAUSE]->action = s.pauseAction;
    windows[WND_RESTART]->mode = s.restartMode;
    windows[WND_RESTART]->answer = s.answer;
    windows[WND_CHANGE]->result = s.changeResult;
    g_profileRecord.introSeen = s.introSeen ? 1 : 0;
    g_createFails = s.createFails;
  }
  std::set<int> LeftStack() const {
    // Tells something only when the fixture showed every window; with showAll false, windows that
    // were never shown would be listed too.
    std::set<int> gone;
    for (int id = 0; id < WND_COUNT; ++id)
      if (windows[id] && !manager.IsShown(id)) gone.insert(id);
    return gone;
  }

  // Declared before the manager, so it is destroyed after it: the windows keep a pointer to this
  // list.
  std::vector<std::string> log;
  RoutedWindow* windows[WND_COUNT] = {};
  K_WindowManager manager;
};

class RouterTableTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouterTableTest, ActsInOrder) {
  const RouteCase& c = GetParam();
  RouterFixture f;
  f.Apply(c.setup);
  // The sender has to be a named id, otherwise this pointer is null.
  f.windows[c.sender]->Send(c.code);
  EXPECT_THAT(f.log, ElementsAreArray(c.log));
  EXPECT_EQ(f.LeftStack(), c.leftStack);
}

// Sets of the yes/no question: mode, answer.
Setup Question(int mode, int answer) {
  // Modes as the rows use them: 0 restart, 2 save and leave, 3 delete a player, 4 continue a saved
  // level. Mode 1 takes no answer, so even a yes only hides the window. An answer of 1 is yes, 0
  // is no.
  Setup s;
  s.restartMode = mode;
  s.answer = answer;
  return s;
}
Setup Pause(int action) {
  // Action 2 leads to the restart question and 4 to the save-and-leave question; 0 opens neither.
  Setup s;
  s.pauseAction = action;
  return s;
}
Setup Users(int result) {
  // Result 1 asks for a new player, 2 switches to the selected one, and 3 marks a deletion aimed
  // at the current player, which is answered with a message box instead of the yes/no question.
  Setup s;
  s.changeResult = result;
  return s;
}
Setup CreateFails() {
  Setup s;
  s.createFails = true;
  return s;
}
Setup FirstPlay() {
  Setup s;
  s.introSeen = false;
  return s;
}

// In the logs the number before the colon is a window id, and "app:" comes before a code passed
// on. Order counts: SaveAndLeaveYes must send 2008 before 2006, and only then hide window 1 and
// show window 0. The row name becomes part of the test name, so a new row needs a unique one made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, RouterTableTest,
    ::testing::Values(
        RouteCase{"MenuPlay", WND_MENU, MSG_PLAY, {}, {"app:2000", "0:Hide"}, {0}},
        RouteCase{"MenuFirstPlayShowsTheIntro", WND_MENU, MSG_PLAY, FirstPlay(),
                  {"12:Show", "0:Hide"}, {0}},
        RouteCase{"MenuOptions", WND_MENU, MSG_OPEN_OPTIONS, {}, {"3:Show"}, {}},
        RouteCase{"MenuExit", WND_MENU, MSG_CLOSE, {}, {"app:8"}, {}},
        RouteCase{"MenuUsers", WND_MENU, MSG_CHANGE_USER, {}, {"10:Show"}, {}},
        RouteCase{"MenuCredits", WND_MENU, MSG_OPEN_CREDITS, {}, {"0:Hide", "22:Show"}, {0}},
        RouteCase{"MenuOtherCode", WND_MENU, MSG_RESUME, {}, {}, {}},
        RouteCase{"HudAnyCodePauses", WND_GAME_FACE, 77, {}, {"2:Show", "app:2005"}, {}},
        RouteCase{"PauseHelp", WND_PAUSE, MSG_OPEN_OPTIONS, {}, {"3:Show"}, {}},
        RouteCase{"PauseResume", WND_PAUSE, MSG_RESUME, {}, {"2:Hide", "app:2005"}, {}},
        RouteCase{"PauseMenuButton", WND_PAUSE, MSG_TO_MENU, {}, {"2:Hide"}, {}},
        RouteCase{"PauseRestartButton", WND_PAUSE, MSG_ASK_RESTART, {}, {"2:Hide"}, {}},
        RouteCase{"PauseClosedRestart", WND_PAUSE, MSG_CLOSED, Pause(2),
                  {"8:SetMode 0", "8:Show", "2:Hide"}, {2}},
        RouteCase{"PauseClosedMenu", WND_PAUSE, MSG_CLOSED, Pause(4),
                  {"8:SetMode 2", "8:Show", "2:Hide"}, {2}},
        RouteCase{"PauseClosedNoAction", WND_PAUSE, MSG_CLOSED, Pause(0), {"2:Hide"}, {2}},
        RouteCase{"StatisticsClosed", WND_STATISTICS, MSG_CLOSED, {},
                  {"app:2006", "4:Hide", "2:Hide", "1:Hide", "9:Hide", "5:Show"}, {1, 2, 4, 9}},
        RouteCase{"StatisticsOther", WND_STATISTICS, MSG_LEAVE, {}, {"4:Hide"}, {}},
        RouteCase{"TownPlay", WND_TOWN_INTERFACE, MSG_PLAY, {}, {"5:Hide", "app:2000"}, {5}},
        RouteCase{"TownMenu", WND_TOWN_INTERFACE, MSG_TO_MENU, {}, {"5:Hide", "0:Show"}, {5}},
        RouteCase{"TownThanks", WND_TOWN_INTERFACE, MSG_SHOW_THANKS, {}, {"17:Show"}, {}},
        RouteCase{"TownEnding", WND_TOWN_INTERFACE, MSG_SHOW_ENDING, {}, {"5:Hide", "app:1017"},
                  {5}},
        RouteCase{"TownHallThanks", WND_TOWN_INTERFACE, MSG_FINAL_THANKS, {},
                  {"17:Show", "17:SetHallMode"}, {}},
        RouteCase{"TownOtherCode", WND_TOWN_INTERFACE, MSG_CLOSED, {}, {}, {}},
        RouteCase{"NameTaken", WND_ENTER_NAME, MSG_CLOSE, {}, {"11:SetMode 2", "11:Show"}, {}},
        RouteCase{"NameClosed", WND_ENTER_NAME, MSG_CLOSED, {}, {"6:Hide"}, {6}},
        RouteCase{"NameNew", WND_ENTER_NAME, MSG_RESUME, {}, {"app:1009 Robin", "6:Hide"}, {}},
        // The entry stays open: the handler has put the message box over it.
        RouteCase{"NameNotCreated", WND_ENTER_NAME, MSG_RESUME, CreateFails(), {"app:1009 Robin"},
                  {}},
        RouteCase{"OptionsClosed", WND_OPTIONS, MSG_CLOSED, {}, {"3:Hide"}, {3}},
        RouteCase{"OptionsOther", WND_OPTIONS, MSG_CLOSE, {}, {"3:Hide"}, {}},
        RouteCase{"IntroClosed", WND_START_GAME, MSG_CLOSED, {},
                  {"14:StartClose", "7:Hide", "app:1019"}, {7}},
        RouteCase{"IntroDoneIgnored", WND_START_GAME, MSG_INTRO_DONE, {}, {}, {}},
        RouteCase{"RestartYes", WND_RESTART, MSG_CLOSED, Question(0, 1), {"8:Hide", "app:2007"},
                  {8}},
        RouteCase{"RestartNo", WND_RESTART, MSG_CLOSED, Question(0, 0), {"8:Hide", "2:Show"}, {8}},
        RouteCase{"SaveAndLeaveYes", WND_RESTART, MSG_CLOSED, Question(2, 1),
                  {"8:Hide", "app:2008", "app:2006", "1:Hide", "0:Show"}, {1, 8}},
        RouteCase{"SaveAndLeaveNo", WND_RESTART, MSG_CLOSED, Question(2, 0), {"8:Hide", "2:Show"},
                  {8}},
        RouteCase{"DeleteUserYes", WND_RESTART, MSG_CLOSED, Question(3, 1),
                  {"8:Hide", "10:DeleteSelectedUser"}, {8}},
        RouteCase{"DeleteUserNo", WND_RESTART, MSG_CLOSED, Question(3, 0), {"8:Hide"}, {8}},
        RouteCase{"ContinueYes", WND_RESTART, MSG_CLOSED, Question(4, 1),
                  {"8:Hide", "1:Show", "app:2005"}, {8}},
        RouteCase{"ContinueNo", WND_RESTART, MSG_CLOSED, Question(4, 0),
                  {"8:Hide", "app:2007", "1:Hide"}, {1, 8}},
        RouteCase{"LostModeHasNoAnswer", WND_RESTART, MSG_CLOSED, Question(1, 1), {"8:Hide"}, {8}},
        RouteCase{"RestartOther", WND_RESTART, MSG_PLAY, {}, {"8:Hide"}, {}},
        RouteCase{"WinnerAny", WND_WINNER, 5, {}, {"app:2005", "4:Show"}, {}},
        RouteCase{"UsersClosedNew", WND_CHANGE, MSG_CLOSED, Users(1), {"10:Hide", "6:Show"}, {10}},
        RouteCase{"UsersClosedSwitch", WND_CHANGE, MSG_CLOSED, Users(2), {"10:Hide"}, {10}},
        RouteCase{"UsersDeleteCurrent", WND_CHANGE, MSG_DELETE_USER, Users(3),
                  {"11:SetMode 1", "11:Show"}, {}},
        RouteCase{"UsersDeleteOther", WND_CHANGE, MSG_DELETE_USER, Users(0),
                  {"8:SetMode 3", "8:Show"}, {}},
        RouteCase{"UsersOk", WND_CHANGE, MSG_CLOSE, Users(2), {"app:1010 Wren", "10:Hide"}, {}},
        RouteCase{"UsersCancel", WND_CHANGE, MSG_CLOSE, Users(0), {"10:Hide"}, {}},
        RouteCase{"DialogClosed", WND_DIALOG, MSG_CLOSED, {}, {"11:Hide"}, {11}},
        RouteCase{"DialogOther", WND_DIALOG, MSG_CLOSE, {}, {"11:Hide"}, {}},
        RouteCase{"ComicIntroFinished", WND_HISTORY, MSG_FINISHED, {}, {"12:Hide", "18:Show"}, {12}},
        RouteCase{"ComicEndingFinished", WND_HISTORY, MSG_SHOW_ENDING, {}, {"12:Hide", "22:Show"},
                  {12}},
        RouteCase{"ComicOtherCode", WND_HISTORY, MSG_CLOSED, {}, {}, {}},
        RouteCase{"LevelEntryOk", WND_SEL_LVL, MSG_CLOSE, {}, {"app:1013"}, {}},
        RouteCase{"LevelEntryClosed", WND_SEL_LVL, MSG_CLOSED, {}, {"13:Hide"}, {13}},
        RouteCase{"CornersAny", WND_THREE, MSG_CLOSED, {}, {"14:Hide"}, {14}},
        RouteCase{"PhotoAny", WND_FOTO, MSG_FINISHED, {}, {"15:Hide"}, {15}},
        RouteCase{"ThanksAny", WND_THANKS, MSG_CLOSED, {}, {"17:Hide", "5:OnBuildFinished"}, {17}},
        RouteCase{"HowToPlayAny", WND_HINT_GAME, MSG_CLOSED, {}, {"18:Hide", "app:2000"}, {18}},
        RouteCase{"LogoAny", WND_LOGO, MSG_CLOSED, {}, {"app:1016"}, {}},
        RouteCase{"LostRetry", WND_LOOS, MSG_PLAY, {}, {"app:2007", "1:Hide", "21:Hide"}, {1, 21}},
        RouteCase{"LostToTown", WND_LOOS, MSG_LEAVE, {},
                  {"app:2006", "1:Hide", "5:Show", "21:Hide"}, {1, 21}},
        RouteCase{"CreditsAny", WND_CREDITS, MSG_CLOSED, {}, {"22:Hide", "0:Show"}, {22}},
        RouteCase{"TutorialIgnored", WND_TUTORIAL, MSG_CLOSED, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RouterTest, TheFirstPlayMarksTheIntroSeen) {
  RouterFixture f;
  g_profileRecord.introSeen = 0;
  f.windows[WND_MENU]->Send(MSG_PLAY);
  EXPECT_EQ(g_profileRecord.introSeen, 1);
  // The first message hid the menu, so it is shown again to send the second from the same state;
  // that Show is logged, hence the clearing.
  f.manager.Show(WND_MENU);
  f.log.clear();
  f.windows[WND_MENU]->Send(MSG_PLAY);
  EXPECT_THAT(f.log, ElementsAre("app:2000", "0:Hide"));  // no second intro
}

TEST(RouterTest, TheApplicationGetsTheSameRecordWithItsValues) {
  RouterFixture f;
  K_GuiEvent event;
  event.code = MSG_CLOSE;
  event.senderName = "sel_lvl_wnd";
  event.intValue = 42;
  f.windows[WND_SEL_LVL]->SendEvent(&event);
  // Same address, not just equal content: a router that passed on a copy would fail here. The code
  // is rewritten in place from MSG_CLOSE to MSG_SET_LEVEL, while the entered number, 42, stays as
  // it was.
  EXPECT_EQ(g_lastApp, &event);
  EXPECT_EQ(event.code, MSG_SET_LEVEL);
  EXPECT_EQ(event.intValue, 42);
}

TEST(RouterTest, UnknownSendersAreDropped) {
  RouterFixture f;
  // Near misses of a real name, one letter short or with a space added, show that the whole name
  // has to match.
  for (const char* name : {"nobody_wnd", "menu_wn", "menu_wnd ", "", "play_btn"}) {
    K_GuiEvent event;
    event.code = MSG_PLAY;
    event.senderName = name;
    // Called directly, without a window, so that the sender name can be anything.
    RouteMessage(&f.manager, &event);
  }
  // An event whose sender name was never set, and after it no event at all: both must be dropped
  // without a call.
  K_GuiEvent nameless;
  nameless.code = MSG_PLAY;
  RouteMessage(&f.manager, &nameless);
  RouteMessage(&f.manager, nullptr);
  EXPECT_THAT(f.log, IsEmpty());
}

// Windows not built yet are not in the manager: the rows that reach them skip those calls,
// and everything else of the row still happens.
TEST(RouterTest, AbsentWindowsAreSkipped) {
  // Built by hand because the fixture would add every window. The list again comes before the
  // manager, so it outlives the windows that point to it.
  std::vector<std::string> log;
  g_log = &log;
  K_WindowManager manager;
  manager.SetRouter(RouteMessage);
  manager.SetAppCallback(RecordApp);
  auto* pause = new RoutedWindow(WND_PAUSE, &log);
  // With action 2 the closed message of the pause window takes the branch that opens the question,
  // so a target that exists is reached as well.
  pause->action = 2;
  manager.AddWindow(WND_PAUSE, pause);
  auto* question = new RoutedWindow(WND_RESTART, &log);
  manager.AddWindow(WND_RESTART, question);
  manager.Show(WND_PAUSE);
  log.clear();

  // Every sender's every code, from senders that have a window; none of their targets exist.
  for (int code : {8, 1000, 1001, 1002, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012,
                   1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020}) {
    K_GuiEvent event;
    event.code = code;
    for (int id = 0; id < WND_COUNT; ++id) {
      if (!WindowName(id)) continue;
      // Set again for each sender because the router may overwrite the code in the event; without
      // this the next window would send the rewritten one.
      event.code = code;
      event.senderName = WindowName(id);
      RouteMessage(&manager, &event);
    }
  }
  // Only the two windows that exist were ever called.
  for (const std::string& entry : log)
    EXPECT_TRUE(entry.rfind("2:", 0) == 0 || entry.rfind("8:", 0) == 0 || entry.rfind("app:", 0) == 0)
        << entry;
  // The list is a local, so the global must let go of it before the function ends. The profile is
  // reset because the menu's play message may have marked the intro as seen.
  g_log = nullptr;
  g_profileRecord = K_UserProfile();
}

TEST(RouterTest, ThePauseQuestionOpensOnlyAfterThePauseWindowHasClosed) {
  // Starts with an empty stack, so the exact stack can be compared at the end.
  RouterFixture f(false);
  f.manager.Show(WND_GAME_FACE);
  f.windows[WND_GAME_FACE]->Send(MSG_RESUME);  // the head-up display's menu button
  EXPECT_EQ(f.manager.GetCurrentWindow(), f.windows[WND_PAUSE]);
  f.windows[WND_PAUSE]->action = 2;
  // The button only starts the closing. The router hides the pause window and leaves the question
  // for the MSG_CLOSED that follows, so that the two are not on screen together.
  f.windows[WND_PAUSE]->Send(MSG_ASK_RESTART);
  EXPECT_FALSE(f.manager.IsShown(WND_RESTART));
  EXPECT_TRUE(f.manager.IsShown(WND_PAUSE));  // its closing slide still runs
  f.windows[WND_PAUSE]->Send(MSG_CLOSED);
  // The pause window has left and the question lies above the game face. Its mode is 0, the
  // restart question, which follows from action 2.
  EXPECT_THAT(f.manager.GetStack(), ElementsAre(WND_GAME_FACE, WND_RESTART));
  EXPECT_EQ(f.windows[WND_RESTART]->mode, 0);
}

}  // namespace
