// The photo of the winning shot: the crop of the snapshot, the falling and the growing card,
// its caption and badge, and the camera flash window driven through the router.
#include <gtest/gtest.h>

#include "engine/k_message_codes.h"
#include "engine/k_photo_card.h"
#include "engine/k_photo_state.h"
#include "engine/k_resource_ids.h"
#include "engine/k_window_id.h"
#include "screens/k_foto_wnd.h"
#include "support/window_fixture.h"

namespace {

TEST(PhotoCrop, StaysInsideThePicture) {
  struct Case {
    float x, y;
    K_PhotoCrop crop;
  };
  for (const Case& c : {Case{400, 300, {225, 135, 350, 330}}, Case{790, 10, {450, 0, 350, 330}},
                        Case{5, 598, {0, 270, 350, 330}}, Case{175, 165, {0, 0, 350, 330}}}) {
    const K_PhotoCrop got = PhotoCropAround(c.x, c.y);
    EXPECT_FLOAT_EQ(got.x, c.crop.x) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(got.y, c.crop.y) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(got.w, c.crop.w) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(got.h, c.crop.h) << c.x << "," << c.y;
  }
}

class PhotoCardTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    PutTexts({{222, "Cheese, Sunny!"}, {245, "Inky poses!"}});
    PutSound(SND_BIRD_PHOTO);
    res->LoadTexture(TEX_BIRD1, Put("source/bird1.png", MakePng(1000, 1000, 0xFFFFFFFF)).c_str(),
                     true);
    g_photoX = 400;
    g_photoY = 300;
    g_photoTexture = TEX_BIRD1;
    g_photoAnim = 34;
    g_photoRotation = 0;
  }
  void TearDown() override {
    g_photoTexture = 1;
    g_photoAnim = 34;
    WindowTest::TearDown();
  }
};

TEST_F(PhotoCardTest, FallingCardWaitsATenthThenDropsFromFiftyAboveDriftingLeft) {
  K_PhotoCard card;
  card.SetBasePosition(400, 300);
  card.Start(1);
  EXPECT_TRUE(card.IsActive());
  EXPECT_EQ(card.GetState(), K_PhotoCard::kFalling);
  EXPECT_FLOAT_EQ(card.GetOffsetY(), -50);
  card.SkipHold();  // a hold of 0.1 s is short already
  EXPECT_FLOAT_EQ(card.GetHold(), 0.1f);
  card.Render(0.05f);
  card.Render(0.05f);
  // Still waiting: nothing placed (or drawn) yet.
  EXPECT_FLOAT_EQ(card.GetFrame().GetAlpha(), 255);
  EXPECT_LE(card.GetHold(), 0.0f);
  EXPECT_FLOAT_EQ(card.GetOffsetX(), 0);

  card.Render(0.1f);  // first drawn frame: starts 50 above the base, at no speed yet
  K_ObjectEx frame = card.GetFrame();
  EXPECT_FLOAT_EQ(frame.X(), 400 - 30);
  EXPECT_FLOAT_EQ(frame.Y(), 250);
  K_ObjectEx photo = card.GetPhoto();
  EXPECT_FLOAT_EQ(photo.X(), frame.X() - 1);
  EXPECT_FLOAT_EQ(photo.Y(), frame.Y() - 29);
  EXPECT_FLOAT_EQ(photo.ScaleX(), 0.8f);
  K_ObjectEx badge = card.GetBadge();
  EXPECT_FLOAT_EQ(badge.ScaleX(), 1.6f);
  EXPECT_FLOAT_EQ(badge.X(), photo.X());
  float lastY = card.GetOffsetY();
  float lastStep = -1;
  for (int i = 0; i < 30; ++i) {
    card.Render(1.0f / 30);
    const float step = card.GetOffsetY() - lastY;
    EXPECT_GT(step, lastStep) << "falls faster every frame";
    lastStep = step;
    lastY = card.GetOffsetY();
  }
  EXPECT_GT(card.GetOffsetY(), 500) << "off the screen after a second";
  EXPECT_EQ(card.GetState(), K_PhotoCard::kFalling) << "until the owner resets it";
  EXPECT_EQ(Channel(SND_BIRD_PHOTO), 0u) << "the falling card is silent";
  card.Reset();
  EXPECT_FALSE(card.IsActive());
}

TEST_F(PhotoCardTest, GrowingCardChimesOnceAtFullSizeThenRisesAndRests) {
  K_PhotoCard card;
  card.SetBasePosition(400, 300);
  card.Start(2);
  EXPECT_STREQ(card.GetCaption().GetText(), "Cheese, Sunny!");
  EXPECT_FLOAT_EQ(card.GetSize(), 3);
  EXPECT_FLOAT_EQ(card.GetFrame().GetAlpha(), 0);
  EXPECT_TRUE(card.HasBadge());
  card.SkipHold();  // no hold: nothing to shorten
  EXPECT_FLOAT_EQ(card.GetHold(), 0);

  const float dt = 1.0f / 100;
  int frames = 0;
  while (card.GetState() == K_PhotoCard::kGrowing && frames < 500) {
    EXPECT_EQ(Channel(SND_BIRD_PHOTO), 0u) << "frame " << frames;
    card.Render(dt);
    ++frames;
  }
  // Full size after 0.67 s; full opacity (500 t^2 = 255) after 0.714 s decides.
  EXPECT_NEAR(frames * dt, 0.715f, 0.02f);
  EXPECT_EQ(card.GetState(), K_PhotoCard::kRising);
  EXPECT_FLOAT_EQ(card.GetSize(), 1);
  EXPECT_FLOAT_EQ(card.GetFrame().GetAlpha(), 255);
  const HCHANNEL chime = Channel(SND_BIRD_PHOTO);
  EXPECT_NE(chime, 0u);
  EXPECT_FALSE(card.IsFinished());

  frames = 0;
  while (!card.IsFinished() && frames < 500) {
    card.Render(dt);
    ++frames;
  }
  // 100 px/s braking at 330: rests after 0.3 s, about 15 px higher.
  EXPECT_NEAR(frames * dt, 0.30f, 0.02f);
  EXPECT_EQ(card.GetState(), K_PhotoCard::kResting);
  EXPECT_NEAR(card.GetOffsetY(), -15.2f, 0.6f);
  card.Render(0.5f);
  EXPECT_EQ(Channel(SND_BIRD_PHOTO), chime) << "the chime plays only once";
  const float restY = card.GetOffsetY();
  card.Render(0.5f);
  EXPECT_FLOAT_EQ(card.GetOffsetY(), restY);
  // At rest the card is at 0.7 and its caption at 0.75, under the picture.
  EXPECT_FLOAT_EQ(K_ObjectEx(card.GetFrame()).ScaleX(), 0.7f);
  K_TextObject caption = card.GetCaption();
  EXPECT_FLOAT_EQ(caption.GetScale(), 0.75f);
  EXPECT_FLOAT_EQ(caption.X(), 405);
  EXPECT_FLOAT_EQ(caption.Y(), 300 + restY + 96);
}

TEST_F(PhotoCardTest, CaptionByBirdAndPoseAndNoneOutsideTheTable) {
  struct Case {
    int texture, anim;
    const char* caption;
    bool badge;
  };
  // The bomb bird (66) has neither a caption slot nor a texture of its own.
  for (const Case& c :
       {Case{1, 34, "Cheese, Sunny!", true}, Case{8, 36, "Inky poses!", false},
        Case{66, 34, "", false}, Case{10001, 34, "", false}, Case{-200, 0, "", false}}) {
    g_photoTexture = c.texture;
    g_photoAnim = c.anim;
    K_PhotoCard card;
    card.Start(2);
    EXPECT_STREQ(card.GetCaption().GetText(), c.caption) << c.texture;
    EXPECT_EQ(card.HasBadge(), c.badge) << c.texture;
  }
}

class FotoWndTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    PutSound(SND_PHOTO);
    foto = Add<K_FotoWnd>(WND_FOTO);
  }
  K_FotoWnd* foto = nullptr;
};

TEST_F(FotoWndTest, FlashFadesFasterAndReportsOnceThenLeavesTheStack) {
  manager->Show(WND_FOTO);
  EXPECT_NE(Channel(SND_PHOTO), 0u);
  EXPECT_FLOAT_EQ(foto->GetFlashAlpha(), 180);
  Frames(1, 0.1f);  // speed 60, alpha 174
  EXPECT_FLOAT_EQ(foto->GetFlashAlpha(), 174);
  // A click only clears the active flag: the flash and its message go on.
  Click(400, 300);
  EXPECT_FALSE(foto->IsVisible());
  int frames = 1;
  while (manager->IsShown(WND_FOTO) && frames < 100) {
    Frames(1, 0.01f);
    ++frames;
  }
  // alpha = 180 - 300 t^2 reaches 0 after about 0.77 s.
  EXPECT_NEAR(0.1f + (frames - 1) * 0.01f, 0.77f, 0.02f);
  EXPECT_EQ(messages, std::vector<std::string>{"foto_wnd:1014"});
  EXPECT_FLOAT_EQ(foto->GetFlashAlpha(), 0);

  // Shown again: from 180 and a standing start; one long frame ends it with one message.
  manager->Show(WND_FOTO);
  EXPECT_FLOAT_EQ(foto->GetFlashAlpha(), 180);
  Frames(1, 0.1f);
  EXPECT_FLOAT_EQ(foto->GetFlashAlpha(), 174);
  Frames(1, 1.5f);
  EXPECT_FALSE(manager->IsShown(WND_FOTO));
  EXPECT_EQ(messages, (std::vector<std::string>{"foto_wnd:1014", "foto_wnd:1014"}));
}

}  // namespace
