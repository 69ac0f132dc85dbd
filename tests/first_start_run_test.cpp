// A first start of the game as a person sees it, through the program's own start-up with the
// baked data and an empty user folder, at a fixed delta: the loading screen, the logo's
// splash pictures, then the menu with the name entry over it; a name typed on the keyboard
// and Enter make the player, and the menu greets them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/app_globals.h"
#include "app/settings_file.h"
#include "app/shutdown.h"
#include "app/user_folder.h"
#include "engine/k_app_state.h"
#include "engine/k_engine.h"
#include "engine/k_music_fader.h"
#include "engine/k_profile_store.h"
#include "engine/k_settings.h"
#include "engine/k_text_object.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_manager.h"
#include "screens/k_enter_name_wnd.h"
#include "screens/k_menu_wnd.h"
#include "support/program_start.h"
#include "support/test_env.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

// Runs frames until `done`; a little real time each while the loading thread works.
template <typename Done>
bool RunUntil(Done done, int maxFrames, bool wait) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    if (!g_hge->System_RunFrames(1)) return false;
    if (wait) std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
  return done();
}

// A key pressed and released, one input event per frame as the frame takes them.
void PressKey(int key, int chr) {
  g_hge->Input_InjectKey(INPUT_KEYDOWN, key, chr);
  g_hge->System_RunFrames(1);
  g_hge->Input_InjectKey(INPUT_KEYUP, key, chr);
  g_hge->System_RunFrames(1);
}

TEST(FirstStartRun, LogoThenTheNameEntryOverTheMenuThenTheGreeting) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TempUserFolder user;
  K_MusicFader fader;
  g_musicFader = &fader;
  K_ProfileStore::GetInstance()->SetFolder(BuildUserFolder() + "/Save/");
  LoadSettings();
  ASSERT_FALSE(g_settings.HasLastUser());
  ASSERT_TRUE(StartEngineAndLoading());

  ASSERT_TRUE(RunUntil([] { return g_windowsReady.load(); }, 6000, true));
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_LOGO));
  // The five splash pictures take about 20 s; the first is on screen meanwhile.
  ASSERT_TRUE(RunUntil([] { return g_windowManager->IsShown(WND_ENTER_NAME); }, 60 * 22, false));
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_MENU, WND_ENTER_NAME));
  auto* entry = dynamic_cast<K_EnterNameWnd*>(g_windowManager->GetWindow(WND_ENTER_NAME));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetText(), "Player");
  g_hge->System_RunFrames(30);  // slid in

  for (int c : {'R', 'o', 'b', 'i', 'n'})
    PressKey(HGEK_A + (std::toupper(c) - 'A'), c);
  EXPECT_EQ(entry->GetText(), "Robin");
  PressKey(HGEK_ENTER, 13);
  EXPECT_STREQ(g_profileRecord.name, "Robin");
  ASSERT_TRUE(RunUntil([] { return !g_windowManager->IsShown(WND_ENTER_NAME); }, 120, false));
  EXPECT_THAT(g_windowManager->GetStack(), ElementsAre(WND_MENU));
  auto* menu = dynamic_cast<K_MenuWnd*>(g_windowManager->GetWindow(WND_MENU));
  ASSERT_NE(menu, nullptr);
  EXPECT_STREQ(menu->GetGreeting()->GetText(), "Hello, Robin");
  const fs::path save = fs::path(UserFolderPath()) / "Save";
  EXPECT_EQ(fs::file_size(save / "Robin.usr"), 212u);
  EXPECT_STREQ(g_settings.lastUser, "Robin");

  g_hge->System_PostQuit();
  Shutdown();
  g_musicFader = nullptr;
}

}  // namespace
