// The game-flow handler behind the router: quitting ends the engine loop; players are
// created, switched and loaded; the level flow (start, pause, save and leave, restart) acts
// on the current game and the current profile; the level music fades out on leaving.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_globals.h"
#include "app/frame.h"
#include "app/game_flow.h"
#include "app/level_start.h"
#include "app/router.h"
#include "app/settings_file.h"
#include "app/user_folder.h"
#include "engine/k_app_state.h"
#include "engine/k_engine.h"
#include "engine/k_message_codes.h"
#include "engine/k_music_fader.h"
#include "engine/k_profile_store.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_settings.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_manager.h"
#include "game/k_igame.h"
#include "support/idle_game.h"
#include "support/routed_window.h"
#include "support/test_env.h"
#include "support/wav_fixture.h"
#include "town/k_town.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace fs = std::filesystem;

namespace {

class FakeGame : public IdleGame {
 public:
  explicit FakeGame(std::vector<std::string>* log) : log_(log) {}
  void BeginPlay() override { log_->push_back("game:BeginPlay"); }
  void SetPaused(bool p) override {
    paused = p;
    log_->push_back(std::string("game:SetPaused ") + (p ? "1" : "0"));
  }
  void ClearLevel() override { log_->push_back("game:ClearLevel"); }
  bool SaveGame() override {
    log_->push_back("game:SaveGame");
    return saveSucceeds;
  }
  // Set to false to make SaveGame report failure; the attempt is still logged.
  bool saveSucceeds = true;

 private:
  std::vector<std::string>* log_;
};

// The whole flow through the real router and handler, with every window a stand-in under its
// real id and name, a private user folder and a fake current game.
int levelStarts = 0;  // level starts the flow asked for

class GameFlowTest : public ::testing::Test {
 protected:
  // The flow works on globals, so settings, profile and level state are put back to fresh values
  // before each test. The store gets its folder only after BuildUserFolder has run, and
  // userFolder, being a member, is already in place by then.
  void SetUp() override {
    g_settings = K_Settings();
    g_profileRecord = K_UserProfile();
    g_profile = nullptr;
    BuildUserFolder();
    saveFolder = fs::path(UserFolderPath()) / "Save";
    store = K_ProfileStore::GetInstance();
    store->SetFolder(saveFolder.string() + "/");
    g_windowManager = new K_WindowManager();
    g_windowManager->SetRouter(RouteMessage);
    g_windowManager->SetAppCallback(OnAppMessage);
    for (int id = 0; id < WND_COUNT; ++id) {
      // Ids without a name get no window and their slot in windows stays null, so Send must only
      // be given an id that has a name.
      if (!WindowName(id)) continue;
      windows[id] = new RoutedWindow(id, &log);
      g_windowManager->AddWindow(id, windows[id]);
    }
    game = new FakeGame(&log);
    g_game = game;
    g_inLevel = true;
    levelStarts = 0;
    // Counts the request instead of loading a level. The lambda captures nothing, which is why the
    // counter lives at file level and is reset here.
    SetLevelStarter([] { ++levelStarts; });
  }
  // The manager goes first, while the log its windows write to still exists. g_game is cleared
  // before the game is deleted, so the global does not point at a freed object.
  void TearDown() override {
    SetLevelStarter(nullptr);
    delete g_windowManager;
    g_windowManager = nullptr;
    g_game = nullptr;
    delete game;
    g_inLevel = false;
    K_ProfileStore::Release();
    ReleaseTown();  // a player becoming current rebuilt the town
    g_profileRecord = K_UserProfile();
    g_profile = nullptr;
    g_settings = K_Settings();
  }

  // Sends as the window itself would, so the router and the handler both take part. Tests that
  // call OnAppMessage directly check the handler alone.
  void Send(int sender, int code, const std::string& text = "", int value = 0) {
    K_GuiEvent event;
    event.sender = windows[sender];
    event.code = code;
    event.senderName = WindowName(sender);
    event.text = text;
    event.intValue = value;
    windows[sender]->SendEvent(&event);
  }
  // A player saved on disk, as the game would have left them.
  void SavePlayer(const char* name, int level) {
    K_UserProfile player;
    player.SetName(name);
    player.level = level;
    store->Save(player, name);
    g_profile = nullptr;
  }
  // ASSERT_TRUE needs a function returning void and leaves only this helper, not the calling test.
  // The player is written first and then loaded, so file and live record start out equal.
  void MakeCurrent(const char* name, int level) {
    SavePlayer(name, level);
    ASSERT_TRUE(store->Load(g_profileRecord, name));
    g_settings.SetLastUser(name);
  }
  // Reads into a separate record, so the live one keeps its unsaved values. g_profile is then set
  // to the live record, so it cannot be left on the local one that ends with this call. EXPECT is
  // used because ASSERT cannot return from a function with a value.
  K_UserProfile OnDisk(const std::string& name) {
    K_UserProfile player;
    EXPECT_TRUE(store->Load(player, name)) << name;
    g_profile = &g_profileRecord;
    return player;
  }
  bool Shown(int id) const { return g_windowManager->IsShown(id); }

  TempUserFolder userFolder;
  fs::path saveFolder;
  K_ProfileStore* store = nullptr;
  std::vector<std::string> log;
  RoutedWindow* windows[WND_COUNT] = {};
  FakeGame* game = nullptr;
};

// Ann's file says level 3 and memory says 7. Reading 7 back from the file shows that her progress
// was written before the record was reused for Bob, who starts at level 1.
TEST_F(GameFlowTest, ANewPlayerIsSavedAfterThePreviousPlayersProgress) {
  MakeCurrent("Ann", 3);
  g_profileRecord.level = 7;  // progress not yet written
  windows[WND_ENTER_NAME]->text = "Bob";  // the router asks the window for the typed name
  Send(WND_ENTER_NAME, MSG_RESUME);
  EXPECT_EQ(OnDisk("Ann").level, 7);
  EXPECT_STREQ(g_profileRecord.name, "Bob");
  EXPECT_EQ(g_profileRecord.level, 1);
  EXPECT_EQ(OnDisk("Bob").level, 1);
  // Exact sizes for the player file and the settings file: a change in the length of either saved
  // format fails here.
  EXPECT_EQ(fs::file_size(saveFolder / "Bob.usr"), 212u);
  EXPECT_STREQ(g_settings.lastUser, "Bob");
  EXPECT_EQ(fs::file_size(SettingsPath()), 28u);
  EXPECT_EQ(g_profile, &g_profileRecord);
  EXPECT_THAT(log, Contains("0:SetUserName Bob"));
}

TEST_F(GameFlowTest, TheFirstPlayerIsCreatedWithoutWritingANamelessFile) {
  K_GuiEvent event;
  event.code = MSG_CREATE_USER;
  event.text = "Wren";
  OnAppMessage(&event);
  EXPECT_EQ(g_profile, &g_profileRecord);
  EXPECT_STREQ(g_profileRecord.name, "Wren");
  std::vector<std::string> files;
  // Lists the whole folder rather than looking for one file, so a stray file saved for the unnamed
  // previous record would show up.
  for (const auto& entry : fs::directory_iterator(saveFolder))
    files.push_back(entry.path().filename().string());
  EXPECT_THAT(files, ElementsAre("Wren.usr"));
}

TEST_F(GameFlowTest, ANameThatCannotBeAFileKeepsThePlayerAndOpensTheEntryWithTheMessageBox) {
  MakeCurrent("Ann", 4);
  for (const char* bad : {"", "../x", "a/b"}) {
    // Both windows are hidden before the log is cleared, so each round logs just its own three
    // entries. An entry starts with the window's id; the message box gets its mode before it is
    // shown.
    g_windowManager->Hide(WND_DIALOG);
    g_windowManager->Hide(WND_ENTER_NAME);
    log.clear();
    K_GuiEvent event;
    event.code = MSG_CREATE_USER;
    event.text = bad;
    OnAppMessage(&event);
    EXPECT_EQ(event.intValue, 0) << bad;
    EXPECT_STREQ(g_profileRecord.name, "Ann") << bad;
    EXPECT_EQ(g_profileRecord.level, 4);
    EXPECT_STREQ(g_settings.lastUser, "Ann");
    EXPECT_EQ(g_profile, &g_profileRecord);
    EXPECT_THAT(log, ElementsAre("6:Show", "11:SetMode 3", "11:Show")) << bad;
  }
  // Seen from the Save folder, the name "../x" would put x.usr one level up, so that is where a
  // leaked file would be.
  EXPECT_FALSE(fs::exists(saveFolder.parent_path() / "x.usr"));
}

TEST_F(GameFlowTest, SwitchingPlayersSavesTheCurrentOneAndLoadsTheChosenOne) {
  SavePlayer("Bob", 9);
  MakeCurrent("Ann", 2);
  g_profileRecord.totalScore = 500;
  // The choice and the chosen name are set on the window, not in the event, because that is where
  // the router picks them up when the close message arrives.
  windows[WND_CHANGE]->result = 2;
  windows[WND_CHANGE]->selectedName = "Bob";
  Send(WND_CHANGE, MSG_CLOSE);  // OK in the user list
  EXPECT_EQ(OnDisk("Ann").totalScore, 500);
  EXPECT_STREQ(g_profileRecord.name, "Bob");
  EXPECT_EQ(g_profileRecord.level, 9);
  EXPECT_STREQ(g_settings.lastUser, "Bob");
  EXPECT_THAT(log, Contains("0:SetUserName Bob"));
}

// The failed switch must leave the live record alone: the name and the last user are still Ann, so
// closing the entry does not lose the player.
TEST_F(GameFlowTest, SwitchingToAPlayerWithoutAFileOpensTheNameEntry) {
  MakeCurrent("Ann", 2);
  K_GuiEvent event;
  event.code = MSG_CHANGE_USER;
  event.text = "Ghost";
  OnAppMessage(&event);
  EXPECT_TRUE(Shown(WND_ENTER_NAME));
  EXPECT_STREQ(g_profileRecord.name, "Ann");
  EXPECT_STREQ(g_settings.lastUser, "Ann");
}

TEST_F(GameFlowTest, AfterTheLogoTheMenuOpensWithTheLastPlayerOrTheNameEntry) {
  struct Case {
    const char* lastUser;
    bool fileExists;
    bool nameEntry;
  };
  for (const Case& c : {Case{"", false, true}, Case{"Ann", false, true}, Case{"Ann", true, false}}) {
    // Each round starts without Ann's file, so the middle case is a remembered player whose file
    // is gone and the last one has both.
    fs::remove(saveFolder / "Ann.usr");
    if (c.fileExists) SavePlayer("Ann", 5);
    g_settings.SetLastUser(c.lastUser);
    g_profileRecord = K_UserProfile();
    g_windowManager->Show(WND_LOGO);
    log.clear();
    Send(WND_LOGO, MSG_CLOSED);
    EXPECT_FALSE(Shown(WND_LOGO));
    EXPECT_TRUE(Shown(WND_MENU));
    EXPECT_EQ(Shown(WND_ENTER_NAME), c.nameEntry) << c.lastUser << c.fileExists;
    // The level tells whether the file reached the live record: 5 comes from the saved player, 1
    // is what a fresh record holds.
    EXPECT_EQ(g_profileRecord.level, c.fileExists ? 5 : 1);
    EXPECT_EQ(std::find(log.begin(), log.end(), "0:SetUserName Ann") != log.end(), c.fileExists);
    g_windowManager->Hide(WND_MENU);
    g_windowManager->Hide(WND_ENTER_NAME);
  }
}

// The number travels in intValue. 17 is taken as it is, while -3 is raised to the lowest level, 1.
TEST_F(GameFlowTest, TheLevelEntrySetsTheLevelFromOneUp) {
  Send(WND_SEL_LVL, MSG_CLOSE, "", 17);
  EXPECT_EQ(g_profileRecord.level, 17);
  Send(WND_SEL_LVL, MSG_CLOSE, "", -3);
  EXPECT_EQ(g_profileRecord.level, 1);
}

// Each page opens the next one only through its own closing message: play opens the comic, its end
// opens the how-to-play page, and closing that starts the level. By then introSeen is 1, which
// makes the second play skip both pages.
TEST_F(GameFlowTest, TheFirstPlayShowsTheIntroAndHowToPlayBeforeTheLevelTheSecondGoesStraight) {
  MakeCurrent("Ann", 1);
  g_windowManager->Show(WND_MENU);
  Send(WND_MENU, MSG_PLAY);
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_HISTORY));
  Send(WND_HISTORY, MSG_FINISHED);
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_HINT_GAME));
  g_windowManager->Show(WND_MENU);  // the level start hides the menu, wherever it is
  Send(WND_HINT_GAME, MSG_CLOSED);
  EXPECT_THAT(g_windowManager->GetStack(), IsEmpty());
  EXPECT_EQ(g_profileRecord.introSeen, 1);

  g_windowManager->Show(WND_MENU);
  log.clear();
  Send(WND_MENU, MSG_PLAY);
  EXPECT_THAT(g_windowManager->GetStack(), IsEmpty());
  EXPECT_THAT(log, ElementsAre("0:Hide"));  // no intro: the level starts
  // One start came from the how-to-play page closing, the other from the second press of play.
  EXPECT_EQ(levelStarts, 2);
}

TEST_F(GameFlowTest, TheLevelIntroClosingStartsTheCountdown) {
  g_windowManager->Show(WND_START_GAME);
  Send(WND_START_GAME, MSG_CLOSED);
  EXPECT_THAT(log, Contains("game:BeginPlay"));
  // There is nothing to assert after this; the test passes if the handler copes with a null
  // current game.
  g_game = nullptr;  // before the first level: nothing to start
  Send(WND_START_GAME, MSG_CLOSED);
}

TEST_F(GameFlowTest, ResumeUnpausesAtOnceWhileThePauseWindowStillCloses) {
  g_windowManager->Show(WND_GAME_FACE);
  Send(WND_GAME_FACE, MSG_PLAY);  // the menu button
  EXPECT_TRUE(game->IsPaused());
  EXPECT_TRUE(Shown(WND_PAUSE));
  Send(WND_PAUSE, MSG_RESUME);
  EXPECT_FALSE(game->IsPaused());
  // IsShown and IsVisible differ here: the window has been told to hide but stays in the manager's
  // stack until it reports MSG_CLOSED, while the game already runs.
  EXPECT_TRUE(Shown(WND_PAUSE));
  EXPECT_FALSE(windows[WND_PAUSE]->IsVisible());
}

// The pause window's menu button: the save-and-leave question.
class SaveAndLeaveTest : public GameFlowTest {
 protected:
  // Reaches the question the way a player does: the menu button pauses the game, the pause window
  // is asked for the menu, and its closing brings up the question. The log is cleared last, so the
  // tests see only what the answer causes.
  void SetUp() override {
    GameFlowTest::SetUp();
    MakeCurrent("Ann", 6);
    g_windowManager->Show(WND_GAME_FACE);
    Send(WND_GAME_FACE, MSG_PLAY);
    windows[WND_PAUSE]->action = 4;
    Send(WND_PAUSE, MSG_TO_MENU);
    Send(WND_PAUSE, MSG_CLOSED);
    EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_GAME_FACE, WND_RESTART));
    log.clear();
  }
  // The answer must be on the window before the message is sent, since the router reads it while
  // handling MSG_CLOSED.
  void Answer(int answer) {
    windows[WND_RESTART]->answer = answer;
    Send(WND_RESTART, MSG_CLOSED);
  }
};

TEST_F(SaveAndLeaveTest, NoShowsThePauseWindowAgainAndTheGameStaysPaused) {
  Answer(0);
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_GAME_FACE, WND_PAUSE));
  EXPECT_TRUE(game->IsPaused());
  EXPECT_TRUE(g_inLevel);
}

TEST_F(SaveAndLeaveTest, YesSavesTheGameLeavesTheLevelAndShowsTheMenuNotTheTown) {
  Answer(1);
  // The order matters: the game is saved while the level is still there, and only then is the
  // level cleared. The level's window is hidden before the menu is shown.
  EXPECT_THAT(log, ElementsAre("8:Hide", "game:SaveGame", "game:ClearLevel", "1:Hide", "0:Show"));
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_MENU));
  EXPECT_FALSE(g_inLevel);
  EXPECT_EQ(OnDisk("Ann").continueSaved, 1);
}

// The flag starts at 1, so a handler that merely skipped setting it after a failed save would
// leave 1 on disk. It has to be written as 0, and the player still reaches the menu.
TEST_F(SaveAndLeaveTest, AGameThatCouldNotBeWrittenLeavesNoPromiseOfOne) {
  g_profileRecord.continueSaved = 1;  // left over from an earlier save
  game->saveSucceeds = false;
  Answer(1);
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_MENU));
  EXPECT_EQ(OnDisk("Ann").continueSaved, 0);
}

// Only what this level earned is taken back: 900 total less 150 from the level leaves 750, the 12
// birds of the level go to 0, and the 40 banked ones stay.
TEST_F(GameFlowTest, RestartingDropsTheLevelsBirdsAndScoreBeforeTheLevelReloads) {
  MakeCurrent("Ann", 6);
  g_profileRecord.totalScore = 900;
  g_profileRecord.levelScore = 150;
  g_profileRecord.levelBirds[2] = 12;
  g_profileRecord.bankedBirds[2] = 40;
  g_windowManager->Show(WND_GAME_FACE);
  Send(WND_GAME_FACE, MSG_PLAY);
  // Action 2 leads to the same question window as the save-and-leave path does with action 4; mode
  // 0 marks the restart question.
  windows[WND_PAUSE]->action = 2;
  Send(WND_PAUSE, MSG_ASK_RESTART);
  Send(WND_PAUSE, MSG_CLOSED);
  EXPECT_EQ(windows[WND_RESTART]->mode, 0);
  windows[WND_RESTART]->answer = 1;
  Send(WND_RESTART, MSG_CLOSED);
  EXPECT_EQ(g_profileRecord.levelBirds[2], 0);
  EXPECT_EQ(g_profileRecord.bankedBirds[2], 40);
  EXPECT_EQ(g_profileRecord.totalScore, 750);
  EXPECT_EQ(g_profileRecord.levelScore, 0);
  EXPECT_FALSE(g_inLevel);
  EXPECT_THAT(log, Contains("game:ClearLevel"));
  EXPECT_FALSE(Shown(WND_GAME_FACE));
  EXPECT_EQ(levelStarts, 1);  // the same level again
}

TEST_F(GameFlowTest, ARestartWhileALevelStillLoadsChangesNothing) {
  MakeCurrent("Ann", 6);
  g_profileRecord.totalScore = 900;
  g_profileRecord.levelScore = 150;
  g_windowManager->Show(WND_GAME_FACE);
  // Stands for a level load in progress. The message goes straight to the handler, which has to
  // refuse it before touching anything: a booked loss would turn 900 into 750, and clearing the
  // level would appear in the log.
  g_workerRunning = true;
  K_GuiEvent restart;
  restart.code = MSG_RESTART_LEVEL;
  OnAppMessage(&restart);
  g_workerRunning = false;
  EXPECT_EQ(g_profileRecord.totalScore, 900) << "no loss booked";
  EXPECT_EQ(g_profileRecord.levelScore, 150);
  EXPECT_TRUE(g_inLevel);
  EXPECT_THAT(log, Not(Contains("game:ClearLevel")));
  EXPECT_TRUE(Shown(WND_GAME_FACE));
  EXPECT_EQ(levelStarts, 0);
}

// Unlike the save-and-leave answer, which ends at the menu, this way out of the level ends at the
// town, with both level windows gone from the stack.
TEST_F(GameFlowTest, TheStatisticsCloseLeavesTheLevelForTheTown) {
  g_windowManager->Show(WND_GAME_FACE);
  g_windowManager->Show(WND_STATISTICS);
  Send(WND_STATISTICS, MSG_CLOSED);
  EXPECT_FALSE(g_inLevel);
  EXPECT_THAT(log, Contains("game:ClearLevel"));
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_TOWN_INTERFACE));
}

TEST_F(GameFlowTest, TheEndingSavesThePlayerAndPlaysTheComic) {
  MakeCurrent("Ann", 80);
  // Changed in memory after the player was saved, so the 35 can be on disk only if the handler
  // wrote the profile before the comic.
  g_profileRecord.upgradesBought = 35;
  g_windowManager->Show(WND_TOWN_INTERFACE);
  Send(WND_TOWN_INTERFACE, MSG_SHOW_ENDING);
  EXPECT_EQ(OnDisk("Ann").upgradesBought, 35);
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_HISTORY));
}

TEST_F(GameFlowTest, BeforeAnyPlayerNothingIsWrittenAndTheCurrentProfileStaysNone) {
  // The list's type is spelled out because a braced list can be deduced only when all its elements
  // share one type, and the named codes and the plain 4242 need not.
  for (int code : std::initializer_list<int>{MSG_SAVE_GAME, MSG_SHOW_ENDING, MSG_RESTART_LEVEL, MSG_LEAVE_LEVEL,
                   MSG_SET_LEVEL, MSG_TOGGLE_PAUSE, MSG_BEGIN_PLAY, MSG_START_LEVEL, 4242}) {
    K_GuiEvent event;
    event.code = code;
    OnAppMessage(&event);
  }
  EXPECT_EQ(g_profile, nullptr);
  EXPECT_TRUE(fs::is_empty(saveFolder));
  // Second round without a current game. Only the global is cleared; the fixture keeps its own
  // pointer and deletes the game in TearDown.
  g_game = nullptr;
  for (int code : {MSG_SAVE_GAME, MSG_RESTART_LEVEL, MSG_LEAVE_LEVEL, MSG_TOGGLE_PAUSE}) {
    K_GuiEvent event;
    event.code = code;
    OnAppMessage(&event);  // no current game: nothing to call
  }
  // A null event has to be ignored, not read.
  OnAppMessage(nullptr);
}

// With the engine running: the quit message ends the loop, and leaving a level fades its
// music out.
class GameFlowEngineTest : public HeadlessEngine {
 protected:
  // The base fixture must run first, as it provides the engine that g_hge is pointed at. Only the
  // menu window is added, and it gets no log. TearDown goes the other way round, dropping the
  // windows before the engine.
  void SetUp() override {
    HeadlessEngine::SetUp();
    g_hge = hge;
    g_windowManager = new K_WindowManager();
    g_windowManager->SetRouter(RouteMessage);
    g_windowManager->SetAppCallback(OnAppMessage);
    menu = new RoutedWindow(WND_MENU, nullptr);
    g_windowManager->AddWindow(WND_MENU, menu);
  }
  void TearDown() override {
    delete g_windowManager;
    g_windowManager = nullptr;
    g_windowsReady = false;
    g_hge = nullptr;
    HeadlessEngine::TearDown();
  }
  RoutedWindow* menu = nullptr;
};

int g_framesRun = 0;

TEST_F(GameFlowEngineTest, TheMenusExitEndsTheEngineLoop) {
  // The game's own frame draws the menu, whose exit button is clicked on the third frame.
  g_windowsReady = true;
  g_windowManager->Show(WND_MENU);
  g_framesRun = 0;
  // The close message is sent from inside the drawing of the third frame, so it passes through
  // router and handler while the engine is still in its frame.
  menu->onRender = [this] {
    if (++g_framesRun == 3) menu->Send(MSG_CLOSE);
  };
  hge->System_SetState(HGE_FRAMEFUNC, FrameFunc);
  EXPECT_TRUE(hge->System_Start());  // returns only on the quit message
  // Still 3: the menu was not drawn again after the quit message.
  EXPECT_EQ(g_framesRun, 3);
  EXPECT_FALSE(hge->System_RunFrames(1));  // the loop stays ended
}

TEST_F(GameFlowEngineTest, LeavingTheLevelFadesItsMusicOut) {
  g_resources = new K_ResourceManager(hge);
  g_resources->LoadMusic(MUS_GAMEPLAY, WriteWav(MakeTempDir("flow_music"), "play.wav", 3).c_str());
  K_MusicFader fader;
  g_musicFader = &fader;
  // The channel is kept here because the resource manager gives 0 for this music once the level is
  // left, while the sound itself is still fading.
  const HCHANNEL channel = g_resources->PlayMusic(MUS_GAMEPLAY, true);
  ASSERT_NE(channel, 0u);
  g_inLevel = true;
  K_GuiEvent event;
  event.code = MSG_LEAVE_LEVEL;
  OnAppMessage(&event);
  EXPECT_FALSE(g_inLevel);
  EXPECT_EQ(g_resources->GetMusicChannel(MUS_GAMEPLAY), 0u);
  // Leaving queues one fade, downwards. This fixture sets no current game, so the fade does not
  // depend on one.
  ASSERT_EQ(fader.GetFades().size(), 1u);
  EXPECT_EQ(fader.GetFades()[0].direction, -1);
  // A single step of 1.25 carries the fade to its end, and the fader then stops the channel.
  fader.Update(1.25f);
  EXPECT_FALSE(hge->Channel_IsPlaying(channel));
  // The fader is local to this test, so the global is cleared before it goes out of scope; the
  // resources are deleted while the engine they were made with still runs.
  g_musicFader = nullptr;
  delete g_resources;
  g_resources = nullptr;
}

}  // namespace
