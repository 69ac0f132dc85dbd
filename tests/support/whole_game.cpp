/*
 * Runs the whole program from a test, one engine frame at a time. StartProgram resets the
 * program's globals, starts the engine and its loading thread, and runs frames until the logo
 * shows; the input and waiting helpers then all advance through Frame. Frame lets the aimer act,
 * gives a loading thread some time, runs the engine and notes which windows are on the stack.
 * PrepareFolder has to come before the start, since start-up loads the settings. What the game
 * saved is read back from its files, not from its memory.
 */
#include "support/whole_game.h"

#include <cctype>
#include <chrono>
#include <mutex>
#include <thread>
#include <cstdlib>

#include "app/app_globals.h"
#include "app/level_start.h"
#include "app/settings_file.h"
#include "app/shutdown.h"
#include "app/user_folder.h"
#include "engine/k_app_lock.h"
#include "engine/k_app_state.h"
#include "engine/k_button.h"
#include "engine/k_engine.h"
#include "engine/k_music_fader.h"
#include "engine/k_object.h"
#include "engine/k_profile_store.h"
#include "engine/k_results_export.h"
#include "engine/k_window_manager.h"
#include "game/k_game.h"
#include "game/k_game_event.h"
#include "support/chain_bot.h"
#include "support/program_start.h"
#include "support/screenshot.h"

namespace fs = std::filesystem;

void WholeGameRun::SetUp() {
  // The path is relative, so the tests must run from the folder that holds the baked data. A skip
  // leaves work empty, which TearDown checks for.
  if (!fs::exists("source/maps/level1.kelplvl")) GTEST_SKIP() << "no baked data here";
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  work = MakeTempDir("whole_game");
  results = work / "achievements.txt";
}

void WholeGameRun::TearDown() {
  // Still set when a test ended, or failed, without stopping the program itself.
  if (g_hge != nullptr) StopProgram();
  std::error_code ignored;
  if (!work.empty()) fs::remove_all(work, ignored);
}

// The profile goes through the game's own store, the settings as raw bytes of their fixed size,
// naming the same player.
void WholeGameRun::PrepareFolder(const K_UserProfile& player) {
  K_ProfileStore* store = K_ProfileStore::GetInstance();
  store->SetFolder(BuildUserFolder() + "/Save/");
  K_UserProfile copy = player;
  ASSERT_TRUE(store->Save(copy, player.name));
  K_ProfileStore::Release();
  K_Settings settings;
  settings.SetLastUser(player.name);
  uint8_t bytes[K_Settings::kFileSize];
  settings.ToBytes(bytes);
  WriteFile(fs::path(UserFolderPath()) / "nest_wick.ini",
            std::string(reinterpret_cast<const char*>(bytes), sizeof(bytes)));
}

void WholeGameRun::BeginStartUp() {
  // A fresh process: the hand-over flags down, no player, no settings.
  g_windowsReady = false;
  g_inLevel = false;
  g_profileRecord = K_UserProfile();
  g_settings = K_Settings();
  K_ResultsExport::ParseCommandLine({"-results", results.string()});
  // Owned by this fixture: StopProgram deletes it after the shutdown.
  fader_ = new K_MusicFader;
  g_musicFader = fader_;
  K_ProfileStore::GetInstance()->SetFolder(BuildUserFolder() + "/Save/");
  LoadSettings();
  ASSERT_TRUE(StartEngineAndLoading());
}

void WholeGameRun::StartProgram() {
  // A fatal assertion inside BeginStartUp returns only from that function, so this check is needed
  // to stop here as well.
  ASSERT_NO_FATAL_FAILURE(BeginStartUp());
  // The loading screen's waits follow the engine's clock: frames alone carry it through.
  ASSERT_TRUE(RunUntil([] { return g_windowsReady.load(); }, 60 * 60)) << "still loading";
  ASSERT_EQ(Stack(), std::vector<int>{WND_LOGO});
}

// The fader is deleted only after Shutdown and after the global pointer to it is cleared. The null
// g_hge tells TearDown that nothing is left to stop.
void WholeGameRun::StopProgram() {
  bot_ = nullptr;
  g_hge->System_PostQuit();
  Shutdown();
  g_hge = nullptr;
  g_musicFader = nullptr;
  delete fader_;
  fader_ = nullptr;
}

bool WholeGameRun::Frame() {
  // The aimer waits until loading is over and the main game is the current one.
  if (bot_ != nullptr && g_inLevel && g_windowsReady && g_game == g_mainGame) bot_->Step();
  // The engine's clock carries the loading screen's waits, but the worker's own work takes
  // real time, and the frames, back to back without the real loop's pacing, would keep the
  // lock it needs: while one runs, each frame leaves it a moment.
  if (!g_windowsReady || g_workerRunning)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const bool running = g_hge->System_RunFrames(1);
  // The window manager may not exist yet. A window that opens and closes within a single frame is
  // not noted.
  if (g_windowManager != nullptr)
    for (int id : Stack()) seen_.insert(id);
  return running;
}

// The condition is tested before each frame and once more at the end, so a result reached in the
// last frame still counts.
bool WholeGameRun::RunUntil(const std::function<bool()>& done, int maxFrames) {
  // Frames that wait for a loading thread count only after a long real-time allowance: on a
  // busy machine (or under the sanitizers) the thread's own work can outlast any frame count.
  const auto allowance = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    const bool loading = !g_windowsReady || g_workerRunning;
    if (!Frame()) return done();
    // Takes back the loop's step: with maxFrames 600, 500 loading frames still leave 600 to run.
    // After 120 seconds they count too, so the wait ends even if loading never does.
    if (loading && std::chrono::steady_clock::now() < allowance) --i;
  }
  return done();
}

// Each input gets a frame of its own, so the game meets the move, the press and the release one
// after another.
void WholeGameRun::Click(float x, float y) {
  g_hge->Input_InjectMouseMove(x, y);
  Frame();
  g_hge->Input_InjectMouseButton(HGEK_LBUTTON, true);
  Frame();
  g_hge->Input_InjectMouseButton(HGEK_LBUTTON, false);
  Frame();
}

void WholeGameRun::ClickOn(const K_Button& button) {
  const K_Object* image = button.GetCurrentImage();
  ASSERT_NE(image, nullptr);
  // Aims at the middle of the image as drawn: x 100 with a scaled width of 80 gives 140.
  Click(button.GetX() + image->GetScaledWidth() / 2, button.GetY() + image->GetScaledHeight() / 2);
}

void WholeGameRun::PressKey(int key, int chr) {
  g_hge->Input_InjectKey(INPUT_KEYDOWN, key, chr);
  Frame();
  g_hge->Input_InjectKey(INPUT_KEYUP, key, chr);
  Frame();
}

void WholeGameRun::Type(const std::string& text) {
  for (char c : text) {
    // The key ignores case while the character keeps it: 'c' and 'C' both press HGEK_A + 2.
    const int upper = std::toupper(static_cast<unsigned char>(c));
    PressKey(HGEK_A + (upper - 'A'), c);
  }
}

bool WholeGameRun::WaitForTop(int id, int maxFrames) {
  const bool reached = RunUntil(
      [this, id] {
        const std::vector<int> stack = Stack();
        return g_windowsReady && !stack.empty() && stack.back() == id;
      },
      maxFrames);
  // A player clicks once the window has slid or faded in.
  if (reached) RunUntil([] { return false; }, 40);
  return reached;
}

// The end is told by the window the game shows, not by an event. The result is 0 without a game,
// at the frame limit or when the engine stops.
int WholeGameRun::PlayLevel(bool shoot, int maxFrames) {
  K_Game* game = g_mainGame;
  if (game == nullptr) return 0;
  int endEvent = 0;
  K_ChainBot bot(game, K_ChainBot::Input::Engine);
  if (shoot) bot_ = &bot;
  for (int i = 0; i < maxFrames && endEvent == 0; ++i) {
    if (g_windowManager->IsShown(WND_STATISTICS)) endEvent = MSG_LEVEL_COMPLETE;
    if (g_windowManager->IsShown(WND_LOOS)) endEvent = MSG_LEVEL_LOST;
    if (endEvent != 0) break;
    if (!Frame()) break;
  }
  // The aimer is a local, so Frame must not find it after the return.
  bot_ = nullptr;
  // The aimer plays through the engine's input and may leave a button down; both are let go for
  // the clicks that follow.
  g_hge->Input_InjectMouseButton(HGEK_LBUTTON, false);
  g_hge->Input_InjectMouseButton(HGEK_RBUTTON, false);
  return endEvent;
}

void WholeGameRun::Shot(const std::string& name) {
  const char* folder = std::getenv("NESTWICK_GALLERY");
  if (folder == nullptr || *folder == 0) return;
  fs::create_directories(folder);
  EXPECT_TRUE(SaveScreenshot(g_hge, (fs::path(folder) / (name + ".png")).string())) << name;
}

std::set<int> WholeGameRun::TakeSeen() {
  std::set<int> seen;
  // The swap also empties the record, so the next call reports only newer frames.
  seen.swap(seen_);
  return seen;
}

// A copy taken under the game's lock: a loading thread shows its windows while frames run.
std::vector<int> WholeGameRun::Stack() const {
  std::lock_guard<std::recursive_mutex> hold(g_appLock);
  return g_windowManager->GetStack();
}

fs::path WholeGameRun::SaveFolder() const { return fs::path(UserFolderPath()) / "Save"; }

bool WholeGameRun::ReadProfile(const std::string& name, K_UserProfile* out) const {
  const fs::path path = SaveFolder() / (name + ".usr");
  // FromBytes gets just a pointer, so the size is checked first; on false, out is left as it was.
  if (!fs::exists(path) || fs::file_size(path) != K_UserProfile::kFileSize) return false;
  const std::string bytes = ReadFile(path);
  out->FromBytes(reinterpret_cast<const uint8_t*>(bytes.data()));
  return true;
}

// A missing file or one of another size gives the default settings.
K_Settings WholeGameRun::ReadSettings() const {
  K_Settings settings;
  const fs::path path = fs::path(UserFolderPath()) / "nest_wick.ini";
  if (fs::exists(path) && fs::file_size(path) == K_Settings::kFileSize) {
    const std::string bytes = ReadFile(path);
    settings.FromBytes(reinterpret_cast<const uint8_t*>(bytes.data()));
  }
  return settings;
}

int WholeGameRun::Achievements() const {
  if (!fs::exists(results)) return -1;
  const std::string text = ReadFile(results);
  if (text.rfind("[achievments]\n", 0) != 0) return -1;
  int lines = 0;
  for (char c : text) lines += c == '\n';
  // The heading's own line is taken off: a heading and three entries make four line ends, so 3. A
  // file without the heading gives -1, like a missing one.
  return lines - 1;
}
