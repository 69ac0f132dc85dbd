#include "support/routed_screen_fixture.h"

#include "app/router.h"
#include "engine/k_engine.h"
#include "engine/k_window_id.h"

namespace {

K_WindowManager* g_shownManager = nullptr;
std::vector<std::string>* g_appLog = nullptr;

bool RenderStack() {
  if (g_hge->Gfx_BeginScene()) {
    g_hge->Gfx_Clear(0xFF000000);
    if (g_shownManager) g_shownManager->Render();
    g_hge->Gfx_EndScene();
  }
  return false;
}

void RecordApp(K_GuiEvent* event) {
  if (g_appLog) g_appLog->push_back("app:" + std::to_string(event->code));
}

// The texts the screens read, in the table's own file form.
constexpr const char* kTexts =
    "id=6 name=Menu\n"
    "id=31 name=Level\n"
    "id=32 name=Time left\n"
    "id=39 name=Time trial!\n"
    "id=210 name=Aim Beam\n"
    "id=213 name=Bomb\n"
    "id=216 name=Lightning Strike\n"
    "id=219 name=Wrong block\n"
    "id=250 name=A beam shows the way\n"
    "id=253 name=A blast blows birds away\n";

}  // namespace

void RoutedScreenTest::SetUp() {
  ResourceTest::SetUp();
  Put("source/lang/lang.lng", kTexts);
  manager = new K_WindowManager();
  manager->SetRouter(RouteMessage);
  manager->SetAppCallback(RecordApp);
  g_appLog = &log;
  for (int id = 0; id < WND_COUNT; ++id) {
    // Ids without a name get no window, and their routed entry stays null.
    if (!WindowName(id)) continue;
    routed[id] = new RoutedWindow(id, &log);
    manager->AddWindow(id, routed[id]);
  }
  g_shownManager = manager;
  hge->System_SetState(HGE_FRAMEFUNC, &RenderStack);
}

void RoutedScreenTest::TearDown() {
  g_shownManager = nullptr;
  g_appLog = nullptr;
  delete manager;
  manager = nullptr;
  ResourceTest::TearDown();
}

void RoutedScreenTest::Frames(int n) { ASSERT_TRUE(hge->System_RunFrames(n)); }

void RoutedScreenTest::LoadTestSound(int soundId) {
  res->LoadSound(soundId, WriteWav(work, "sound" + std::to_string(soundId) + ".wav", 0.2f).c_str());
}

bool RoutedScreenTest::Played(int soundId) {
  // A play shows as a changed channel. The first call compares with 0, and soundId must be below
  // 64, the size of lastChannel_.
  const HCHANNEL now = res->GetSoundChannel(soundId);
  const bool played = now != lastChannel_[soundId];
  lastChannel_[soundId] = now;
  return played;
}

std::vector<std::string> RoutedScreenTest::Calls() const {
  std::vector<std::string> calls;
  // Drops entries ending in ":Render", so "8:Render" goes and "8:Show" stays.
  for (const std::string& entry : log)
    if (entry.size() < 7 || entry.compare(entry.size() - 7, 7, ":Render") != 0)
      calls.push_back(entry);
  return calls;
}
