/*
 * Drives a window manager for tests through the game's own router and records what passes. The
 * frame and application callbacks here are free functions with no object, so the constructor
 * publishes the driver through file globals; only one driver can be live at a time. The fixtures
 * build the engine and resources around it and take the windows down first.
 */
#include "support/window_fixture.h"

#include <filesystem>

#include "app/router.h"
#include "engine/k_animation_table.h"
#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "game/k_object_pools.h"
#include "support/screenshot.h"
#include "support/wav_fixture.h"

namespace {
WindowDriver* g_driver = nullptr;
std::vector<int>* g_appCodes = nullptr;

bool DriverFrame() {
  if (g_hge->Gfx_BeginScene()) {
    g_hge->Gfx_Clear(0xFF304050);
    if (g_driver) g_driver->manager->Render();
    g_hge->Gfx_EndScene();
  }
  // False keeps HGE's loop going; true would end the run early.
  return false;
}

void RecordApp(K_GuiEvent* event) {
  if (g_appCodes) g_appCodes->push_back(event->code);
}
}  // namespace

WindowDriver::WindowDriver() : manager(new K_WindowManager()) {
  g_driver = this;
  g_appCodes = &appCodes;
  manager->SetAppCallback(RecordApp);
  // The message is recorded before it is routed, so it is kept whatever the routing does to the
  // windows.
  manager->SetRouter([this](K_WindowManager* wm, K_GuiEvent* event) {
    messages.push_back(std::string(event->senderName ? event->senderName : "?") + ":" +
                       std::to_string(event->code));
    RouteMessage(wm, event);
  });
  g_windowManager = manager;
}

WindowDriver::~WindowDriver() {
  g_windowManager = nullptr;
  delete manager;
  g_driver = nullptr;
  g_appCodes = nullptr;
}

void WindowDriver::Frames(HGE* hge, int n, float dt) {
  hge->System_SetState(HGE_FRAMEFUNC, &DriverFrame);
  hge->System_SetFixedDelta(dt);
  // A failed assertion returns only from Frames; the calling test goes on.
  ASSERT_TRUE(hge->System_RunFrames(n));
}

void WindowTest::SetUp() { ResourceTest::SetUp(); }

void WindowTest::TearDown() {
  // The windows go before the resources they draw with.
  delete manager;
  // The destructor deletes manager again, so it needs a live one; this one is empty, with no
  // router or callback.
  manager = new K_WindowManager();
  ResourceTest::TearDown();
}

void WindowTest::PutTexts(const std::vector<std::pair<int, std::string>>& texts) {
  std::string file;
  // The pair {3, "Play"} becomes the line "id=3 name=Play".
  for (const auto& [id, text] : texts) file += "id=" + std::to_string(id) + " name=" + text + "\n";
  Put("source/lang/lang.lng", file);
}

void WindowTest::PutSound(int id) {
  res->LoadSound(id, Put("source/sound" + std::to_string(id) + ".wav", MakeWav(0.05f)).c_str());
}

void WindowDriver::Click(float x, float y) {
  manager->OnMouseMove(x, y);
  manager->OnMouseDown(x, y);
  manager->OnMouseUp(x, y);
}

void WindowDriver::Key(int key) {
  manager->OnKeyDown(uint8_t(key), uint8_t(key));
  manager->OnKeyUp(uint8_t(key), uint8_t(key));
}

void BakedWindowTest::SetUp() {
  HeadlessEngine::SetUp();
  // The skip leaves SetUp here, but TearDown still runs, hence its null check on g_resources.
  if (!std::filesystem::exists("source/lang/lang.lng")) GTEST_SKIP() << "no baked data here";
  g_hge = hge;
  g_resources = new K_ResourceManager(hge);
  K_LangTable::GetInstance("source/lang/lang.lng");
  LoadLoadingScreenTextures(*g_resources);
  LoadGameTextures(*g_resources);
  LoadFontsMusicAndSounds(*g_resources);
  if (g_resources->GetTexture(TEX_MENU4) == 0) GTEST_SKIP() << "no baked art in source/";
  LoadParticles();
  // The table outlives a test, so only the first one to find it empty fills it.
  if (g_animations.empty()) AddSharedAnimations();
}

void BakedWindowTest::TearDown() {
  delete manager;
  manager = new K_WindowManager();
  if (g_resources != nullptr) {
    K_LangTable::Release();
    ReleaseParticles();
    FreeObjectPools();
    delete g_resources;
    g_resources = nullptr;
  }
  g_hge = nullptr;
  HeadlessEngine::TearDown();
}

void BakedWindowTest::Shoot(const std::string& name) {
  const std::string out = "screenshots/" + name + ".png";
  ASSERT_TRUE(SaveScreenshot(hge, out));
  // A blank frame compresses to a very small PNG, so the size shows that something was drawn.
  EXPECT_GT(std::filesystem::file_size(out), 5000u) << out;
}
