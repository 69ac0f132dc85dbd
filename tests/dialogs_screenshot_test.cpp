// Headless pictures of the level's end screens and dialogs on the baked data:
//   cd build && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./dialogs_screenshot_test
// writes build/screenshots/<window>.png for each of them.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/k_app_state.h"
#include "engine/k_engine.h"
#include "engine/k_object.h"
#include "engine/k_photo_state.h"
#include "engine/k_resource_ids.h"
#include "engine/k_restart_modes.h"
#include "engine/k_window_id.h"
#include "screens/k_foto_wnd.h"
#include "screens/k_loose_wnd.h"
#include "screens/k_options_wnd.h"
#include "screens/k_pause_wnd.h"
#include "screens/k_restart_wnd.h"
#include "screens/k_statistics_wnd.h"
#include "screens/k_winner_wnd.h"
#include "support/window_fixture.h"

namespace {

// Takes one picture of each end screen or dialog: a test adds the real window to the fixture's
// manager, shows it, runs frames to let it move into place and calls Shoot with the picture's
// name. The pictures are not compared with anything here. The statistics board takes its input
// from globals, which are filled before Show and put back afterwards because they outlive the
// test.
class DialogsScreenshotTest : public BakedWindowTest {};

TEST_F(DialogsScreenshotTest, StatisticsBoard) {
  const int colours[9] = {12, 0, 7, 30, 0, 4, 0, 0, 2};
  // The length comes from the local array, so its element type and count must match
  // g_statColourCounts.
  std::memcpy(g_statColourCounts, colours, sizeof(colours));
  g_statLevelScore = 1460;
  g_statCombos = 5;
  g_statPlayTime = 154;
  g_snapshotTaken = false;
  Add<K_StatisticsWnd>(WND_STATISTICS);
  manager->Show(WND_STATISTICS);
  Frames(80, 1.0f / 16);
  Shoot("statistics_wnd");
  std::memset(g_statColourCounts, 0, sizeof(g_statColourCounts));
}

// The board at its end, with the photo card of a snapshot (here the cage picture).
TEST_F(DialogsScreenshotTest, StatisticsBoardWithPhoto) {
  // The snapshot has to exist before the board is shown. Its scene is closed before the first
  // frame runs, since HGE allows only one open scene at a time.
  g_renderTarget = hge->Target_Create(800, 600, false);
  ASSERT_NE(g_renderTarget, 0u);
  ASSERT_TRUE(hge->Gfx_BeginScene(g_renderTarget));
  K_Object snapshot(800, 600);
  snapshot.SetTexture(TEX_LOOSE);
  snapshot.SetPosition(0, 0);
  snapshot.Render();
  hge->Gfx_EndScene();
  g_snapshotTaken = true;
  g_photoX = 400;
  g_photoY = 280;
  g_photoTexture = TEX_BIRD3;
  g_photoAnim = 35;
  std::memset(g_statColourCounts, 0, sizeof(g_statColourCounts));
  g_statColourCounts[2] = 9;
  g_statLevelScore = 90;
  auto* board = Add<K_StatisticsWnd>(WND_STATISTICS);
  manager->Show(WND_STATISTICS);
  Frames(30);
  manager->OnMouseUp(10, 10);  // hurry the lines, then the wait for the photo
  // The frame limit keeps a board that stops advancing from hanging the test. The < relies on the
  // reveal states being declared in the order they are passed through.
  for (int i = 0; i < 100 && board->GetRevealState() < K_StatisticsWnd::kPhotoDelay; ++i) Frames(1);
  manager->OnMouseUp(10, 10);
  for (int i = 0; i < 400 && board->GetRevealState() < K_StatisticsWnd::kDone; ++i) Frames(1);
  // This check doesn't end the test on failure, so the picture is still taken and the globals
  // below are still restored.
  EXPECT_EQ(board->GetRevealState(), K_StatisticsWnd::kDone);
  Shoot("statistics_wnd_photo");
  g_snapshotTaken = false;
  g_photoTexture = 1;
  g_photoAnim = 34;
  std::memset(g_statColourCounts, 0, sizeof(g_statColourCounts));
  hge->Target_Free(g_renderTarget);
  // Clearing the handle keeps the global from naming a target that has been freed.
  g_renderTarget = 0;
}

TEST_F(DialogsScreenshotTest, LevelLost) {
  Add<K_LooseWnd>(WND_LOOS);
  manager->Show(WND_LOOS);
  Frames(30);
  Shoot("loos_wnd");
}

TEST_F(DialogsScreenshotTest, Winner) {
  Add<K_WinnerWnd>(WND_WINNER);
  manager->Show(WND_WINNER);
  Frames(200);
  Shoot("winner_wnd");
}

TEST_F(DialogsScreenshotTest, PhotoFlash) {
  Add<K_LooseWnd>(WND_LOOS);  // something under the flash
  Add<K_FotoWnd>(WND_FOTO);
  manager->Show(WND_LOOS);
  Frames(30);
  manager->Show(WND_FOTO);
  Frames(15);
  Shoot("foto_wnd");
}

TEST_F(DialogsScreenshotTest, Pause) {
  Add<K_PauseWnd>(WND_PAUSE);
  manager->Show(WND_PAUSE);
  Frames(30);
  Shoot("pause_wnd");
}

TEST_F(DialogsScreenshotTest, OptionsOverThePause) {
  Add<K_PauseWnd>(WND_PAUSE);
  Add<K_Options>(WND_OPTIONS);
  manager->Show(WND_PAUSE);
  Frames(30);
  // The options are shown second so that they lie over a pause window that has already had its
  // frames.
  manager->Show(WND_OPTIONS);
  Frames(30);
  Shoot("options_wnd");
}

TEST_F(DialogsScreenshotTest, ContinueQuestion) {
  auto* question = Add<K_RestartWnd>(WND_RESTART);
  // The mode selects the question and is set before the window is shown.
  question->SetMode(ASK_CONTINUE);
  manager->Show(WND_RESTART);
  Frames(30);
  Shoot("restart_wnd");
}

}  // namespace
