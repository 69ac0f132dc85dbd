#include "support/baked_screen.h"

#include <filesystem>

#include "app/game_flow.h"
#include "app/router.h"
#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "engine/k_user_profile.h"
#include "engine/k_utils.h"
#include "game/k_object_pools.h"
#include "support/draw_frames.h"
#include "support/screenshot.h"
#include "town/k_town.h"

namespace {
BakedScreenTest* g_current = nullptr;

bool ScreenFrame() {
  if (g_current != nullptr) RenderWindowStack(g_current->drawScene);
  return false;
}
}  // namespace

void BakedScreenTest::SetUpScreen(int screen, K_WindowFactory factory) {
  // Returning here leaves `ready` false, so TearDown skips the globals that were not set up.
  if (!std::filesystem::exists("source/lang/lang.lng")) return;
  g_hge = hge;
  g_resources = new K_ResourceManager(hge);
  LoadLoadingScreenTextures(*g_resources);
  LoadParticles();
  LoadGameTextures(*g_resources);
  LoadFontsMusicAndSounds(*g_resources);
  PreallocateBirds(130);
  AddSharedAnimations();
  K_LangTable::GetInstance((GetWorkingDirectory() + "/source/lang/lang.lng").c_str());
  GetTown()->LoadMap(GetWorkingDirectory() + "/source/maps/nw.kelptwn");
  g_profileRecord = K_UserProfile();
  g_profileRecord.SetName("Robin");
  g_profile = &g_profileRecord;

  g_windowManager = new K_WindowManager();
  g_windowManager->SetRouter(RouteMessage);
  g_windowManager->SetAppCallback(OnAppMessage);
  for (int id = 0; id < WND_COUNT; ++id) {
    if (!WindowName(id)) continue;
    if (id == screen) {
      g_windowManager->AddWindow(id, factory());
    } else {
      others[id] = new RoutedWindow(id, &log);
      g_windowManager->AddWindow(id, others[id]);
    }
  }
  // A lambda passed as a plain function cannot capture the fixture, so it counts through this
  // static; the separate assignment re-aims it at each new fixture, as a static's initializer runs
  // only once.
  static int* starts = nullptr;
  starts = &levelStarts;
  SetLevelStarter([] { ++*starts; });
  g_current = this;
  hge->System_SetState(HGE_FRAMEFUNC, &ScreenFrame);
  ready = true;
}

void BakedScreenTest::TearDown() {
  if (ready) {
    g_current = nullptr;
    // The starter writes into this fixture's levelStarts, so it must not outlive the fixture.
    SetLevelStarter(nullptr);
    delete g_windowManager;
    g_windowManager = nullptr;
    ReleaseTown();
    K_LangTable::Release();
    ReleaseParticles();
    FreeObjectPools();
    delete g_resources;
    g_resources = nullptr;
    g_profileRecord = K_UserProfile();
    g_profile = nullptr;
    g_hge = nullptr;
  }
  HeadlessEngine::TearDown();
}

void BakedScreenTest::Frames(int n) {
  // One frame per call, so a failure stops the loop at that frame.
  for (int i = 0; i < n; ++i) ASSERT_TRUE(hge->System_RunFrames(1));
}

void BakedScreenTest::SaveScreen(const std::string& path) {
  ASSERT_TRUE(SaveScreenshot(hge, path));
  EXPECT_GT(std::filesystem::file_size(path), 10000u);
}
