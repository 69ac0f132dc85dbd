// The logo window's splash sequence: five pictures, each about 4 s (in at 200 alpha per
// second, held 1.5 s, out again), then MSG_CLOSED; a picture that does not load ends it early.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/k_engine.h"
#include "engine/k_message_codes.h"
#include "screens/k_logo_wnd.h"
#include "support/resource_fixture.h"

namespace fs = std::filesystem;

namespace {

K_LogoWnd* g_logo = nullptr;

bool LogoFrame() {
  if (g_hge->Gfx_BeginScene()) {
    g_hge->Gfx_Clear(0);
    if (g_logo) g_logo->Render();
    g_hge->Gfx_EndScene();
  }
  return false;
}

class LogoTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    logo = new K_LogoWnd();
    logo->SetName("logo_wnd");
    logo->SetMessageSink([this](K_GuiEvent* e) {
      if (e->code == MSG_CLOSED && std::string(e->senderName) == "logo_wnd") ++closed;
    });
    g_logo = logo;
    hge->System_SetState(HGE_FRAMEFUNC, &LogoFrame);
  }
  void TearDown() override {
    g_logo = nullptr;
    delete logo;
    ResourceTest::TearDown();
  }
  // Splash1 .. Splash<count>, each a plain picture of its own colour.
  void PutPictures(int count) {
    for (int i = 1; i <= count; ++i)
      Put("source/gui/Splash" + std::to_string(i) + ".jpg", MakeJpeg(800, 600, 0x204060u * i));
  }
  // Frames until MSG_CLOSED (or the limit); returns how many ran.
  int RunToClose(int limit) {
    int frames = 0;
    while (closed == 0 && frames < limit) {
      EXPECT_TRUE(hge->System_RunFrames(1));
      ++frames;
    }
    return frames;
  }

  K_LogoWnd* logo = nullptr;
  int closed = 0;
};

// Per picture at 1/60 s: 77 frames in, 90 held, 77 out.
constexpr int kFramesPerPicture = 77 + 90 + 77;

TEST_F(LogoTest, PlaysEveryPictureOrStopsAtTheFirstThatDoesNotLoad) {
  struct Case {
    int pictures;
    int index;  // the picture index when the sequence ends
  };
  for (const Case c : {Case{5, 5}, Case{2, 2}, Case{0, 0}}) {
    fs::remove_all(work / "source");
    PutPictures(c.pictures);
    closed = 0;
    logo->Show();
    const int frames = RunToClose(6 * kFramesPerPicture);
    EXPECT_EQ(closed, 1) << c.pictures;
    EXPECT_EQ(logo->GetPictureIndex(), c.index);
    EXPECT_NEAR(frames, c.pictures * kFramesPerPicture + 1, c.pictures * 2 + 1) << c.pictures;
    // Finished: nothing more is sent or drawn.
    ASSERT_TRUE(hge->System_RunFrames(5));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(hge->Gfx_ReadPixel(0, 400, 300) & 0xFFFFFF, 0u);
    logo->Hide();
  }
}

TEST_F(LogoTest, APictureFadesInIsHeldAndFadesOut) {
  PutPictures(5);
  logo->Show();
  ASSERT_TRUE(hge->System_RunFrames(30));
  EXPECT_NEAR(logo->GetPictureAlpha(), 100.0f, 0.1f);
  ASSERT_TRUE(hge->System_RunFrames(100));  // held
  EXPECT_FLOAT_EQ(logo->GetPictureAlpha(), 255.0f);
  const DWORD held = hge->Gfx_ReadPixel(0, 400, 300);
  EXPECT_NEAR(int((held >> 16) & 0xFF), 0x20, 6);
  EXPECT_NEAR(int((held >> 8) & 0xFF), 0x40, 6);
  EXPECT_NEAR(int(held & 0xFF), 0x60, 6);
  ASSERT_TRUE(hge->System_RunFrames(kFramesPerPicture - 130 + 2));
  EXPECT_EQ(logo->GetPictureIndex(), 1);
  EXPECT_LT(logo->GetPictureAlpha(), 10.0f) << "the second picture fades in from nothing";
  EXPECT_EQ(closed, 0);
  logo->Hide();  // frees the picture: nothing more is drawn
  ASSERT_TRUE(hge->System_RunFrames(3));
  EXPECT_EQ(hge->Gfx_ReadPixel(0, 400, 300) & 0xFFFFFF, 0u);
}

}  // namespace
