// The counter widget: clamping of counts, icon types and have/need pairs, the time format,
// where the number and the icon are drawn, and the colours of a shortfall.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/k_counter.h"
#include "engine/k_object.h"
#include "engine/k_resource_ids.h"
#include "platform/hge_font.h"
#include "support/resource_fixture.h"

namespace {

// Checks a K_Counter from two sides. The CounterValueTest cases need no fixture: they set counts,
// icon types, times and have/need pairs, then read back what the counter stored. The CounterTest
// cases draw it for real: SetUp supplies a font of known glyph sizes and an invisible icon sheet,
// Draw renders one scene on black, and Pixel then reads single points of that frame, so the
// expected positions follow from arithmetic on the glyph sizes and the font scale.
class CounterTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    // Digits, '/' and ':' 10x20 each with 2 px after, on a white page.
    std::string fnt = "[HGEFONT]\nBitmap=digits.png\n";
    // The order sets where a glyph lies on the page: glyph i starts at x = 10 i, so ':' ends at
    // 120, inside the 128 px page.
    const std::string glyphs = "0123456789/:";
    for (size_t i = 0; i < glyphs.size(); ++i)
      fnt +=
          "Char=\"" + std::string(1, glyphs[i]) + "\"," + std::to_string(i * 10) + ",0,10,20,0,2\n";
    Put("fonts/digits.png", MakePng(128, 32, 0xFFFFFFFF));
    Put("fonts/digits.fnt", fnt);
    // Both font ids get the same glyphs, so one set of widths holds whichever font the counter
    // picks.
    res->LoadFont(FONT_GOLD, "fonts/digits.fnt");
    res->LoadFont(FONT_TEXT, "fonts/digits.fnt");
    ASSERT_NE(res->GetFont(FONT_GOLD), nullptr);
    // A clear sheet: the icons draw nothing, so every lit pixel is the number's.
    res->LoadTexture(TEX_MENU5, Put("menu5.png", MakePng(1024, 1024, 0x00000000)).c_str(), true);
  }
  // The alpha byte is masked off, so the opaque black background compares equal to 0.
  DWORD Pixel(int x, int y) { return hge->Gfx_ReadPixel(0, x, y) & 0xFFFFFF; }
  template <typename F>
  void Draw(F&& draw) {
    ASSERT_TRUE(hge->Gfx_BeginScene());
    // Without the clear, pixels of an earlier Draw in the same test would still be lit and the
    // dark-pixel checks would fail.
    hge->Gfx_Clear(0xFF000000);
    draw();
    hge->Gfx_EndScene();
  }
};

TEST(CounterValueTest, CountsAreClampedRawValuesAndIconTypesKeptInRange) {
  K_Counter counter;
  EXPECT_EQ(counter.GetValue(), 99);
  const int counts[][2] = {{1500, 999}, {-3, 0}, {0, 0}, {999, 999}, {42, 42}};
  for (const auto& c : counts) {
    counter.SetCount(c[0]);
    EXPECT_EQ(counter.GetValue(), c[1]) << c[0];
  }
  // A raw value skips the 0 to 999 clamp that SetCount applies.
  counter.SetRawValue(123456);
  EXPECT_EQ(counter.GetValue(), 123456);
  const int types[][2] = {{15, 11}, {-1, 0}, {7, 7}};
  for (const auto& t : types) {
    counter.SetIconType(t[0]);
    EXPECT_EQ(counter.GetIconType(), t[1]) << t[0];
  }
}

TEST(CounterValueTest, IconTypesPickTheirCellAndScale) {
  K_Counter counter;
  counter.SetPosition(10, 20);
  counter.SetScale(2);
  EXPECT_FLOAT_EQ(counter.GetIcon()->GetTextureRectX(), 500);
  // The icon has its own factor of 0.6, multiplied by the counter's scale: 0.6 x 2 = 1.2.
  EXPECT_FLOAT_EQ(counter.GetIcon()->GetScaleX(), 1.2f);
  counter.SetIconType(10);
  EXPECT_FLOAT_EQ(counter.GetIcon()->GetTextureRectX(), 395);
  EXPECT_FLOAT_EQ(counter.GetIcon()->GetTextureRectW(), 78);
  EXPECT_FLOAT_EQ(counter.GetIcon()->GetTextureRectY(), 124);
  EXPECT_NEAR(counter.GetIcon()->GetScaleX(), 0.84f * 2, 1e-5);
  EXPECT_FLOAT_EQ(counter.GetIcon()->GetWidth(), 65);  // the quad stays 65x65
  EXPECT_FLOAT_EQ(counter.GetIcon()->GetX(), 10);
  counter.SetIconType(6);
  EXPECT_FLOAT_EQ(counter.GetIcon()->GetTextureRectX(), 0);
  EXPECT_FLOAT_EQ(counter.GetIcon()->GetTextureRectY(), 200);
}

// Fractions are cut, not rounded: 754.5 s is 12 minutes and 34.5 s, shown as 12:34. Negative and
// NaN times read as zero, and the minutes may grow past two digits.
TEST(CounterValueTest, TimesShowMinutesAndSecondsWithLeadingZeros) {
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {{59.9f, "00:59"},
               {600, "10:00"},
               {307, "05:07"},
               {754.5f, "12:34"},
               {0, "00:00"},
               {-5, "00:00"},
               {std::numeric_limits<float>::quiet_NaN(), "00:00"},
               {6000, "100:00"}};
  for (const auto& c : cases) EXPECT_EQ(K_Counter::FormatTime(c.seconds), c.shown) << c.seconds;
}

// A shortfall is stored as a negative have: 3 of 5 becomes -3. Both numbers are capped first, at
// 999 or, for icon types 8 and 9, at 99999, and compared afterwards: 1500 of 2000 turns into 999
// of 999 and counts as covered. A have of 0 can't carry the sign, so its value alone doesn't show
// a shortfall.
TEST(CounterValueTest, HaveNeedPairsAreCappedByIconKindAndMarkAShortfall) {
  const struct {
    int iconType, have, need;
    int value, storedNeed;
  } cases[] = {
      {0, 3, 5, -3, 5},
      {0, 7, 5, 7, 5},
      {0, 5, 5, 5, 5},
      {0, 0, 0, 0, 0},
      {0, -4, 2, 0, 2},
      {0, 1500, 2000, 999, 999},
      {3, 1000, 20, 999, 20},
      {9, 150000, 200000, 99999, 99999},
      {9, 500, 123456, -500, 99999},
      {8, 99999, 99999, 99999, 99999},
  };
  for (const auto& c : cases) {
    K_Counter counter;
    counter.SetIconType(c.iconType);
    counter.SetHaveNeed(c.have, c.need);
    EXPECT_EQ(counter.GetValue(), c.value) << c.iconType << " " << c.have << "/" << c.need;
    EXPECT_EQ(counter.GetNeed(), c.storedNeed) << c.iconType << " " << c.have << "/" << c.need;
  }
}

TEST_F(CounterTest, TheWideIconStandsTwentyPixelsLeftOfTheNumber) {
  K_Counter counter;
  counter.SetIconType(10);
  counter.SetPosition(100, 50);
  EXPECT_FLOAT_EQ(counter.GetX(), 120);
  counter.SetCount(7);
  Draw([&] { counter.Render(); });
  EXPECT_FLOAT_EQ(counter.GetIcon()->GetX(), 100);
  EXPECT_FLOAT_EQ(counter.GetIcon()->GetY(), 41);
  EXPECT_EQ(counter.GetText(), "7");
  // The digit is 8 px wide at the font scale 0.8, from x 161, y 59.
  EXPECT_NE(Pixel(163, 65), 0u);
  // The digit covers x 161 to 169, so 159 and 171 are the dark points on either side of it.
  EXPECT_EQ(Pixel(159, 65), 0u);
  EXPECT_EQ(Pixel(171, 65), 0u);
}

TEST_F(CounterTest, ScoreAndTimeStandAtTheirOffsetsAndStayCleanFrameAfterFrame) {
  K_Counter counter;
  counter.SetPosition(100, 100);
  counter.SetRawValue(12345);
  Draw([&] { counter.RenderScore(); });
  EXPECT_EQ(counter.GetText(), "12345");
  EXPECT_NE(Pixel(143, 115), 0u);  // from x 142
  EXPECT_EQ(Pixel(141, 115), 0u);
  EXPECT_EQ(Pixel(139, 115), 0u);
  for (int frame = 0; frame < 3; ++frame) {
    // The time comes from the argument, not from the stored 12345. Drawing it repeatedly shows
    // that the text is replaced, not appended to.
    Draw([&] { counter.RenderTime(600); });
    EXPECT_EQ(counter.GetText(), "10:00");
  }
  EXPECT_NE(Pixel(139, 115), 0u);  // from x 138
}

TEST_F(CounterTest, AShortfallIsRedOverAGreyNeedAndACoveredNeedIsInTheCountersColour) {
  K_Counter counter;
  counter.SetPosition(100, 100);
  counter.SetColor(0xFF00FF00);
  counter.SetHaveNeed(3, 5);
  EXPECT_EQ(counter.GetFont(), res->GetFont(FONT_TEXT));
  Draw([&] { counter.RenderHaveNeed(); });
  EXPECT_EQ(counter.GetText(), "3/5");
  // At font scale 0.6 the '3' covers 140..146 from y 109; "/5" starts 7.2 px later.
  EXPECT_EQ(Pixel(143, 115), 0xFF0000u);
  // The '/' starts at 147.2 and is 6 px wide, so x 150 falls inside it.
  EXPECT_EQ(Pixel(150, 115), 0x555555u);
  counter.SetHaveNeed(7, 5);
  Draw([&] { counter.RenderHaveNeed(); });
  // Once the need is covered only the need is written, without the have or the slash, which is why
  // x 150 goes dark below.
  EXPECT_EQ(counter.GetText(), "5");
  EXPECT_EQ(Pixel(143, 115), 0x00FF00u);
  EXPECT_EQ(Pixel(150, 115), 0u);
  counter.SetHaveNeed(0, 0);  // nothing needed still reads as a red 0 over a grey /0
  Draw([&] { counter.RenderHaveNeed(); });
  EXPECT_EQ(counter.GetText(), "0/0");
  EXPECT_EQ(Pixel(143, 115), 0xFF0000u);
}

TEST_F(CounterTest, WidthIsTheIconAndTheDigitsAtTheCountersScale) {
  K_Counter counter;
  counter.SetCount(42);
  // Icon 65 x 0.6; two digits of 12 px at font scale 0.8, times 0.8 again.
  EXPECT_NEAR(counter.GetWidth(), 39 + 24 * 0.8f * 0.8f, 1e-4);
  counter.SetRawValue(12345678);  // counted as 999999
  // Six digits make 72 px, so the width is 39 + 46.08 = 85.08.
  EXPECT_NEAR(counter.GetWidth(), 39 + 72 * 0.8f * 0.8f, 1e-4);
}

}  // namespace
