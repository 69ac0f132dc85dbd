// The text object and the letter-by-letter caption animator: measuring, alignment, colours,
// missing glyphs, layout and timings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/k_text_animator.h"
#include "engine/k_text_object.h"
#include "platform/hge_font.h"
#include "support/resource_fixture.h"

namespace {

class TextTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    res->LoadFont(FONT_TEXT, PutTestFont("text").c_str());
    res->LoadFont(FONT_JELLIBELLI_80, PutTestFont("big").c_str());
    font = res->GetFont(FONT_TEXT);
    ASSERT_NE(font, nullptr);
  }

  bool Lit(int x, int y) { return GETR(hge->Gfx_ReadPixel(0, x, y)) > 128; }

  hgeFont* font = nullptr;
};

K_PointTextAnimator* g_animator = nullptr;

bool DrawAnimator() {
  HGE* hge = hgeCreate(HGE_VERSION);
  if (hge->Gfx_BeginScene()) {
    hge->Gfx_Clear(0xFF000000);
    if (g_animator) g_animator->Render();
    hge->Gfx_EndScene();
  }
  hge->Release();
  return false;
}

}  // namespace

TEST_F(TextTest, MeasuresAtItsScaleAndSkipsMissingGlyphs) {
  K_TextObject t(font);
  EXPECT_EQ(t.GetAlign(), 2);
  t.SetText("AB");
  EXPECT_FLOAT_EQ(t.GetWidth(), 22);  // (10 + 1 + 2) + (8 + 0 + 1)
  EXPECT_FLOAT_EQ(t.GetHeight(), 20);
  t.SetScale(2);
  EXPECT_FLOAT_EQ(t.GetWidth(), 44);
  EXPECT_FLOAT_EQ(t.GetHeight(), 40);
  t.SetScale(1);
  t.SetText("AzB");  // 'z' is not in the font: no room
  EXPECT_FLOAT_EQ(t.GetWidth(), 22);
  t.SetText("\xE9");  // a byte above 0x7F is a glyph like any other
  EXPECT_FLOAT_EQ(t.GetWidth(), 6);
  t.SetText("AB\nA");  // the widest line
  EXPECT_FLOAT_EQ(t.GetWidth(), 22);
  t.SetText("");
  EXPECT_FLOAT_EQ(t.GetWidth(), 0);
}

TEST_F(TextTest, WithoutAFontNothingMeasuresOrDraws) {
  K_TextObject t(nullptr);
  t.SetText("AB");
  t.SetScale(3);
  t.SetAlpha(100);
  EXPECT_FLOAT_EQ(t.GetWidth(), 0);
  EXPECT_FLOAT_EQ(t.GetHeight(), 0);
  ASSERT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_Clear(0xFF000000);
  t.Render();
  hge->Gfx_EndScene();
  t.SetFont(font);
  t.SetScale(1);
  EXPECT_FLOAT_EQ(t.GetWidth(), 22);
  EXPECT_STREQ(t.GetText(), "AB");
}

TEST_F(TextTest, LongTextIsCutToTheBuffer) {
  K_TextObject t(font);
  std::string longText(700, 'A');
  t.SetText(longText.c_str());
  EXPECT_EQ(std::strlen(t.GetText()), 511u);
  EXPECT_FLOAT_EQ(t.GetWidth(), 511 * 13);
}

TEST_F(TextTest, ColourAndAlphaReachTheFont) {
  K_TextObject t(font);
  t.SetAlpha(128);
  t.SetColor(0xAB123456);
  EXPECT_EQ(font->GetColor(), 0x80123456u);
  t.SetAlpha(-1);
  EXPECT_FLOAT_EQ(t.GetAlpha(), 0);
  EXPECT_EQ(font->GetColor() >> 24, 0u);
  t.SetAlpha(400);  // drawn fully opaque, never wrapped
  EXPECT_EQ(font->GetColor() >> 24, 0xFFu);
}

TEST_F(TextTest, HitBoxIsCentredWhateverTheAlignment) {
  K_TextObject t(font);
  t.SetText("AB");
  t.X() = 100;
  t.Y() = 50;
  for (int align : {0, 1, 2}) {
    t.SetAlign(align);
    EXPECT_TRUE(t.HitTest(89, 50));
    EXPECT_TRUE(t.HitTest(111, 70));
    EXPECT_FALSE(t.HitTest(88.9f, 60));
    EXPECT_FALSE(t.HitTest(111.1f, 60));
    EXPECT_FALSE(t.HitTest(100, 49.9f));
    EXPECT_FALSE(t.HitTest(100, 70.1f));
  }
}

TEST_F(TextTest, RendersAlignedInItsOwnColourAndScale) {
  K_TextObject centred(font), right(font), other(font);
  centred.SetText("AB");
  centred.X() = 400;
  centred.Y() = 100;
  centred.SetColor(0xFF0000);
  right.SetText("AB");
  right.SetAlign(1);
  right.X() = 300;
  right.Y() = 200;
  right.SetColor(0xFF0000);
  other.SetScale(3);  // leaves the shared font at scale 3 and green
  other.SetColor(0x00FF00);

  ASSERT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_Clear(0xFF000000);
  centred.Render();  // starts at 389: A at 390..399, B at 402..409
  other.SetColor(0x00FF00);
  right.Render();  // starts at 278: A at 279..288
  hge->Gfx_EndScene();

  EXPECT_FALSE(Lit(388, 110));
  EXPECT_TRUE(Lit(395, 110));
  EXPECT_TRUE(Lit(405, 110));
  EXPECT_FALSE(Lit(411, 110));
  EXPECT_FALSE(Lit(400, 125));  // one line of 20 px: scale 1, not the other text's 3
  EXPECT_FALSE(Lit(277, 210));
  EXPECT_TRUE(Lit(283, 210));
  EXPECT_FALSE(Lit(301, 210));
  EXPECT_EQ(GETG(hge->Gfx_ReadPixel(0, 283, 210)), 0u);  // red, not the other's green
}

TEST_F(TextTest, AnimatorLaysTheLineOutAroundItsCentre) {
  K_PointTextAnimator a;  // font 3 of the manager
  a.SetText("AB");
  a.Setup(400, 300, 1, 10, 20, 2, 0.15f, 0);
  a.Start();
  EXPECT_TRUE(a.IsRunning());
  const auto& l = a.GetLetters();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_FLOAT_EQ(l[0].toX, 390);  // line 22 wide from 389; A's pre-width 1
  EXPECT_FLOAT_EQ(l[1].toX, 402);  // + 10 + 2
  EXPECT_FLOAT_EQ(l[0].toY, 290);
  EXPECT_FLOAT_EQ(l[0].fromX, 10);
  EXPECT_FLOAT_EQ(l[0].fromY, 20);
  EXPECT_FLOAT_EQ(l[0].delay, 0);
  EXPECT_FLOAT_EQ(l[1].delay, 0.15f);
  EXPECT_FLOAT_EQ(l[1].t, 0);
  EXPECT_FLOAT_EQ(l[1].rate, 2);

  // Spacing and scale: three letters have one spacing term in the line width.
  a.SetText("ABA");
  a.Setup(400, 300, 2, 0, 0, 1, 0.1f, 5);
  a.Start();
  ASSERT_EQ(a.GetLetters().size(), 3u);
  EXPECT_FLOAT_EQ(a.GetLetters()[0].toX, 362);  // 400 - (35 * 2 + 10) / 2 + 2
  EXPECT_FLOAT_EQ(a.GetLetters()[1].toX, 396);  // + (10 + 2 + 5) * 2
  EXPECT_FLOAT_EQ(a.GetLetters()[2].toX, 426);  // + (8 + 1 + 5) * 2 + 2
  EXPECT_FLOAT_EQ(a.GetLetters()[2].scale, 2);
  EXPECT_FLOAT_EQ(a.GetLetters()[0].toY, 280);
}

TEST_F(TextTest, AnimatorKeepsTheBlanksBetweenWordsOfATightTitle) {
  K_PointTextAnimator a;
  a.SetText("A B");
  a.Setup(400, 300, 1, 0, 0, 1, 0, -5);  // the letters squeezed by 5
  a.Start();
  const auto& l = a.GetLetters();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_FLOAT_EQ(l[1].toX - l[0].toX, 10 + 2 - 5);  // A squeezed
  EXPECT_FLOAT_EQ(l[2].toX - l[1].toX, 4);           // the blank's own width, not -1
  EXPECT_FLOAT_EQ(l[0].toX, 400 - 26.0f / 2 + 1);    // 13 + 4 + 9 wide, no squeezed gap
}

TEST_F(TextTest, AnimatorSkipsMissingGlyphsAndCentresShortTexts) {
  K_PointTextAnimator a;
  a.SetText("AzB");
  a.Setup(400, 300, 1, 0, 0, 1, 0.5f, 0);
  a.Start();
  ASSERT_EQ(a.GetLetters().size(), 2u);
  EXPECT_FLOAT_EQ(a.GetLetters()[1].toX, 402);
  EXPECT_FLOAT_EQ(a.GetLetters()[1].delay, 0.5f);  // no gap for the missing letter

  a.SetText("A");  // one letter: no negative spacing term
  a.Setup(400, 300, 1, 0, 0, 1, 0, 50);
  a.Start();
  ASSERT_EQ(a.GetLetters().size(), 1u);
  EXPECT_FLOAT_EQ(a.GetLetters()[0].toX, 400 - 13.0f / 2 + 1);

  a.SetText("zz");
  a.Start();
  EXPECT_TRUE(a.GetLetters().empty());
  a.Render();
  a.Reverse();
  EXPECT_FALSE(a.IsRunning());

  a.SetFont(55);  // no such font: nothing to lay out
  a.SetText("AB");
  a.Start();
  EXPECT_TRUE(a.GetLetters().empty());
}

TEST_F(TextTest, AnimatorTimingsInAndBack) {
  K_PointTextAnimator a;
  a.SetText("AB");
  a.SetColor(0xFFFF0000);
  a.Setup(400, 300, 1, 0, 0, 2, 0.15f, 0);
  a.Start();
  g_animator = &a;
  hge->System_SetState(HGE_FRAMEFUNC, &DrawAnimator);
  const auto& l = a.GetLetters();

  hge->System_RunFrames(8);  // 0.133 s
  EXPECT_NEAR(l[0].t, 8 / 60.0f * 2, 1e-4f);
  EXPECT_FLOAT_EQ(l[1].t, 0);  // still waiting
  hge->System_RunFrames(22);  // 0.5 s
  EXPECT_FLOAT_EQ(l[0].t, 1);
  EXPECT_GT(l[1].t, 0.6f);  // moving for 0.35 s at 2 per second
  EXPECT_LT(l[1].t, 0.75f);
  hge->System_RunFrames(10);  // 0.667 s: the second letter is in after 0.15 + 0.5 s
  EXPECT_FLOAT_EQ(l[1].t, 1);
  EXPECT_TRUE(Lit(395, 300));  // A at its place, full size, red
  EXPECT_EQ(GETG(hge->Gfx_ReadPixel(0, 395, 300)), 0u);
  EXPECT_TRUE(Lit(405, 300));

  a.Reverse();
  EXPECT_FLOAT_EQ(l[0].t, 1);
  EXPECT_FLOAT_EQ(l[1].t, 1);
  hge->System_RunFrames(8);
  EXPECT_LT(l[0].t, 0.75f);
  EXPECT_FLOAT_EQ(l[1].t, 1);  // waits its 0.15 s at full size
  EXPECT_TRUE(Lit(405, 300));
  hge->System_RunFrames(32);
  EXPECT_FLOAT_EQ(l[0].t, 0);
  EXPECT_FLOAT_EQ(l[1].t, 0);
  EXPECT_FALSE(Lit(395, 300));
  EXPECT_FALSE(Lit(405, 300));
  g_animator = nullptr;
}
