// Headless pictures of the start of the game, for looking at by eye:
//   cd build && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./screens_screenshot_test
// writes build/screenshots/logo.png (the first splash picture), menu.png (the menu over the
// town with the bird on the logo), name_entry.png (the name entry over the menu) and
// player_list.png (the list of players over the menu).
#include <gtest/gtest.h>

#include "engine/k_profile_store.h"
#include "engine/k_settings.h"
#include "engine/k_user_profile.h"
#include "engine/k_window_id.h"
#include "engine/k_window_ops.h"
#include "support/screen_fixture.h"

namespace {

class ScreensScreenshot : public ScreenTest {
 protected:
  void OpenMenuFor(const char* name) {
    SavePlayer(name, 3);
    ASSERT_TRUE(K_ProfileStore::GetInstance()->Load(g_profileRecord, name));
    K_ProfileStore::Release();
    g_settings.SetLastUser(name);
    g_windowManager->Show(WND_MENU);
    if (auto* menu = WindowOps<K_MenuWndOps>(g_windowManager->GetWindow(WND_MENU)))
      menu->SetUserName(name);
    Frames(150);  // out of black, and the bird has landed
  }
  // Not black: something is drawn there.
  bool Lit(int x, int y) { return (hge->Gfx_ReadPixel(0, x, y) & 0xFFFFFF) != 0; }
};

TEST_F(ScreensScreenshot, Logo) {
  g_windowManager->Show(WND_LOGO);
  Frames(120);  // the first picture, held
  EXPECT_TRUE(Lit(400, 300));
  Screenshot("logo");
}

TEST_F(ScreensScreenshot, Menu) {
  OpenMenuFor("Robin");
  EXPECT_TRUE(Lit(400, 294));  // the play button
  Screenshot("menu");
}

TEST_F(ScreensScreenshot, NameEntry) {
  g_windowManager->Show(WND_MENU);
  g_windowManager->Show(WND_ENTER_NAME);
  Frames(60);
  EXPECT_TRUE(Lit(400, 260));
  Screenshot("name_entry");
}

TEST_F(ScreensScreenshot, PlayerList) {
  SavePlayer("Wren");
  SavePlayer("Bob");
  OpenMenuFor("Robin");
  g_windowManager->Show(WND_CHANGE);
  Frames(60);
  EXPECT_TRUE(Lit(400, 300));
  Screenshot("player_list");
}

}  // namespace
