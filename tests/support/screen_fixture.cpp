/*
 * Stands up the game's real windows, router, resources and profile store on a headless engine and
 * feeds them input directly. SetUp goes from engine to resources to windows, and TearDown frees
 * the windows first and the engine last, because the later layers rest on the earlier ones. Input
 * helpers call g_windowManager at once, so a test calls Frames to let time pass.
 */
#include "support/screen_fixture.h"

#include <cctype>

#include "app/game_flow.h"
#include "app/resource_list.h"
#include "app/router.h"
#include "app/user_folder.h"
#include "app/window_table.h"
#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_preloader.h"
#include "engine/k_profile_store.h"
#include "engine/k_resource_manager.h"
#include "engine/k_settings.h"
#include "engine/k_user_profile.h"
#include "engine/k_utils.h"
#include "game/k_object_pools.h"
#include "support/screenshot.h"
#include "town/k_town.h"

namespace {
bool ScreenFrame() {
  if (g_hge->Gfx_BeginScene()) {
    g_hge->Gfx_Clear(0);
    if (g_windowManager) g_windowManager->Render();
    g_hge->Gfx_EndScene();
  }
  return false;
}
}  // namespace

void ScreenTest::SetUp() {
  HeadlessEngine::SetUp();
  // A failed check leaves SetUp here, before the globals are filled.
  ASSERT_TRUE(std::filesystem::is_directory("source")) << "run from the build folder";
  g_hge = hge;
  // Settings and profile start from defaults, so no values carry over from an earlier test.
  g_settings = K_Settings();
  g_profileRecord = K_UserProfile();
  g_profile = nullptr;
  g_resources = new K_ResourceManager(hge);
  K_LangTable::GetInstance((GetWorkingDirectory() + "/source/lang/lang.lng").c_str());
  LoadResources(0);
  saveFolder = std::filesystem::path(BuildUserFolder()) / "Save";
  K_ProfileStore::GetInstance()->SetFolder(saveFolder.string() + "/");
  g_windowManager = new K_WindowManager(GameWindowFactories());
  g_windowManager->SetRouter(RouteMessage);
  g_windowManager->CreateWindows();
  g_windowManager->SetAppCallback(OnAppMessage);
  hge->System_SetState(HGE_FRAMEFUNC, &ScreenFrame);
}

void ScreenTest::TearDown() {
  delete g_windowManager;
  g_windowManager = nullptr;
  ReleaseTown();
  delete g_preloader;  // made by the loading sequence, as shutdown frees it
  g_preloader = nullptr;
  ReleaseParticles();
  FreeObjectPools();
  delete g_resources;
  g_resources = nullptr;
  K_ProfileStore::Release();
  K_LangTable::Release();
  g_hge = nullptr;
  g_settings = K_Settings();
  g_profileRecord = K_UserProfile();
  g_profile = nullptr;
  HeadlessEngine::TearDown();
}

// A failed assertion ends only this helper; the test body runs on unless it checks for the
// failure.
void ScreenTest::Frames(int n) { ASSERT_TRUE(hge->System_RunFrames(n)); }

void ScreenTest::Press(float x, float y) {
  // The move comes first, so the windows are told the cursor's place before the button goes down.
  g_windowManager->OnMouseMove(x, y);
  g_windowManager->OnMouseDown(x, y);
}
void ScreenTest::Release(float x, float y) { g_windowManager->OnMouseUp(x, y); }
void ScreenTest::Click(float x, float y) {
  Press(x, y);
  Release(x, y);
}

void ScreenTest::Key(uint8_t key, uint8_t chr) {
  g_windowManager->OnKeyDown(key, chr);
  g_windowManager->OnKeyUp(key, chr);
}

void ScreenTest::Type(const std::string& keys) {
  for (char c : keys) {
    // isalpha and toupper need an unsigned value; a negative char would be undefined behaviour.
    const auto u = static_cast<unsigned char>(c);
    // Letters send their capital as the key code and keep their case as the character: 'a' gives
    // 65 and 97, while '1' gives 49 for both.
    Key(static_cast<uint8_t>(std::isalpha(u) ? std::toupper(u) : u), u);
  }
}

void ScreenTest::SavePlayer(const std::string& name, int level) {
  K_UserProfile player;
  player.SetName(name.c_str());
  player.level = level;
  // Saving a player must not change who is current, so g_profile is put back after the store is
  // released. A failed save returns before either step.
  K_UserProfile* previous = g_profile;
  ASSERT_TRUE(K_ProfileStore::GetInstance()->Save(player, name));
  K_ProfileStore::Release();
  g_profile = previous;
}

void ScreenTest::Screenshot(const std::string& name) {
  std::filesystem::create_directories("screenshots");
  // EXPECT rather than ASSERT, so a failed screenshot is reported but the test goes on.
  EXPECT_TRUE(SaveScreenshot(hge, "screenshots/" + name + ".png")) << name;
}
