// The sliders: value clamping and the fill it shows, pressing and dragging on the track, the
// end caps, and the options slider's forwarding, step buttons and sounds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/k_object.h"
#include "engine/k_resource_ids.h"
#include "engine/k_slider.h"
#include "engine/k_text_object.h"
#include "support/recording_window.h"
#include "support/resource_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Keeps each report with the value the slider held when the report arrived.
class OwnerWindow : public RecordingWindow {
 public:
  // The null second argument goes straight to the base class. Tests create one window per case, so
  // its two lists start empty and indexes such as events[0] count from that test's first report.
  OwnerWindow() : RecordingWindow("owner", nullptr) {}
  void OnMessage(K_GuiEvent* event) override {
    // The event is copied, so the recorded code and floatValue outlive the call that delivered
    // them.
    events.push_back(*event);
    // The downcast is unchecked, so this window may be made the handler of K_Slider objects and
    // their subclasses, but not of other controls.
    auto* slider = static_cast<K_Slider*>(event->sender);
    valuesSeen.push_back(slider->GetValue());
  }
  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (const K_GuiEvent& e : events) codes.push_back(e.code);
    return codes;
  }
  std::vector<K_GuiEvent> events;
  std::vector<float> valuesSeen;
};

// The HUD's bar at (100, 200): a track 153.76 x 17.5.
constexpr float kX = 100, kY = 200;
// The track size is the bar's texture size times its scale: 248 * 0.62 = 153.76 wide and 28 *
// 0.625 = 17.5 high. The two scales differ, so width and height must be checked separately.
constexpr float kW = 248 * 0.62f, kH = 28 * 0.625f;

// Puts a slider on the shared test position. With a null owner no handler is set at all, which is
// the state the tests of ownerless sliders need.
void Place(K_Slider& slider, OwnerWindow* owner) {
  slider.SetX(kX);
  slider.SetY(kY);
  slider.SetName("slider1");
  // The pointer names the interface's method, but a call through it is still virtual, so reports
  // arrive in OwnerWindow::OnMessage.
  if (owner) slider.SetHandler(owner, &K_IWindow::OnMessage);
}

struct ValueCase {
  float in;
  float stored;
};

TEST(SliderTest, ValueIsClampedAndTheFillShowsThatFractionOfItsTexture) {
  K_SliderEx slider;
  EXPECT_FLOAT_EQ(slider.GetTrackWidth(), kW);
  EXPECT_FLOAT_EQ(slider.GetTrackHeight(), kH);
  // Values beyond either end are pulled back to it. NaN needs its own row because it compares
  // false with both bounds, so a plain pair of range comparisons would let it through; the slider
  // must store 0 for it.
  const ValueCase cases[] = {{1.4f, 1}, {-0.2f, 0}, {0.5f, 0.5f}, {1, 1},
                             {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const ValueCase& c : cases) {
    slider.SetValue(c.in);
    EXPECT_FLOAT_EQ(slider.GetValue(), c.stored) << c.in;
    // The fill is cropped, not squeezed. At 0.5 the texture rectangle is 124 wide and the drawn
    // width 124 * 0.62 = 76.88, while the vertical scale and the rectangle's left and top stay as
    // they were.
    EXPECT_FLOAT_EQ(slider.GetFill()->GetTextureRectW(), 248 * c.stored) << c.in;
    EXPECT_FLOAT_EQ(slider.GetFill()->GetScaledWidth(), kW * c.stored) << c.in;
    EXPECT_FLOAT_EQ(slider.GetFill()->GetScaleY(), 0.625f) << c.in;
    EXPECT_FLOAT_EQ(slider.GetFill()->GetTextureRectX(), 0) << c.in;
    EXPECT_FLOAT_EQ(slider.GetFill()->GetTextureRectY(), 136) << c.in;
  }
  // Moving the slider after its values were set shows that the fill follows the position without
  // another SetValue.
  slider.SetX(30);
  slider.SetY(40);
  EXPECT_FLOAT_EQ(slider.GetFill()->GetX(), 30);
  EXPECT_FLOAT_EQ(slider.GetFill()->GetY(), 40);
}

TEST(SliderTest, PressAtTheLeftEdgeThenDragReportsTheNewValueAlreadyStored) {
  OwnerWindow owner;
  K_SliderEx slider;
  Place(slider, &owner);
  // Starting at 0.8 makes sure the 0 found after the press comes from the press itself and is not
  // a value left from construction.
  slider.SetValue(0.8f);
  slider.OnMouseDown(kX, kY);
  EXPECT_TRUE(slider.IsDragging());
  EXPECT_FLOAT_EQ(slider.GetValue(), 0);
  // The value is the pointer's distance from the left edge over the track width: 76.88 / 153.76 =
  // 0.5. The next move gives 0.25 and lies exactly on the bottom edge, which still counts as on
  // the track.
  slider.OnMouseMove(kX + kW / 2, kY + 5);
  slider.OnMouseMove(kX + kW / 4, kY + kH);
  // The press reports CTL_PRESSED, and each move of the drag reports CTL_RELEASED although the
  // button is still down. A handler can't take that code as the end of the drag.
  EXPECT_THAT(owner.Codes(), ElementsAre(CTL_PRESSED, CTL_RELEASED, CTL_RELEASED));
  EXPECT_FLOAT_EQ(owner.events[0].floatValue, 0);
  EXPECT_NEAR(owner.events[1].floatValue, 0.5f, 1e-5);
  EXPECT_NEAR(owner.events[2].floatValue, 0.25f, 1e-5);
  // A handler reading the slider sees the value the report is about.
  EXPECT_THAT(owner.valuesSeen, ElementsAre(0.0f, owner.events[1].floatValue,
                                            owner.events[2].floatValue));
  for (const K_GuiEvent& e : owner.events) {
    EXPECT_EQ(e.sender, &slider);
    EXPECT_STREQ(e.senderName, "slider1");
  }
  // Letting go on the track sends one more CTL_RELEASED, whose floatValue is 0 while the slider
  // keeps 0.25. The held value has to be read from the slider, not from this last report.
  slider.OnMouseUp(kX + kW / 4, kY + 5);
  EXPECT_FALSE(slider.IsDragging());
  EXPECT_EQ(owner.Codes().back(), CTL_RELEASED);
  EXPECT_FLOAT_EQ(owner.events.back().floatValue, 0);
  EXPECT_NEAR(slider.GetValue(), 0.25f, 1e-5);
}

struct DragCase {
  const char* name;
  char how;  // 'm' leave by a move, 'u' release off the track
};

// The two ways to lose a drag must leave the same state: not dragging, the value from the press
// kept (10 / 153.76, about 0.065), and no report after CTL_PRESSED. This differs from a release on
// the track, which does report.
TEST(SliderTest, ADragEndsWhenThePointerLeavesOrIsReleasedOffTheTrack) {
  for (const DragCase& c : {DragCase{"move off", 'm'}, DragCase{"release off", 'u'}}) {
    OwnerWindow owner;
    K_SliderEx slider;
    Place(slider, &owner);
    slider.OnMouseDown(kX + 10, kY + 5);
    // The point is one unit above the track's top edge; the release in the next line is one unit
    // past its right edge.
    if (c.how == 'm') slider.OnMouseMove(kX + 10, kY - 1);
    if (c.how == 'u') slider.OnMouseUp(kX + kW + 1, kY + 5);
    EXPECT_FALSE(slider.IsDragging()) << c.name;
    const float before = slider.GetValue();
    slider.OnMouseMove(kX + kW / 2, kY + 5);  // back on the track: no drag resumes
    EXPECT_FLOAT_EQ(slider.GetValue(), before) << c.name;
    EXPECT_THAT(owner.Codes(), ElementsAre(CTL_PRESSED)) << c.name;
  }
}

TEST(SliderTest, PressesOffTheTrackAndMovesWithoutAPressDoNothing) {
  OwnerWindow owner;
  K_SliderEx slider;
  Place(slider, &owner);
  slider.SetValue(0.3f);
  // Half a unit left of the track, then half a unit below it: close enough to catch an edge test
  // that rounds or has slack. The move after them is on the track but has no press before it.
  slider.OnMouseDown(kX - 0.5f, kY + 5);
  slider.OnMouseDown(kX + 10, kY + kH + 0.5f);
  slider.OnMouseMove(kX + 50, kY + 5);
  EXPECT_FALSE(slider.IsDragging());
  EXPECT_FLOAT_EQ(slider.GetValue(), 0.3f);
  EXPECT_THAT(owner.Codes(), IsEmpty());
  // The far edge belongs to the track.
  slider.OnMouseDown(kX + kW, kY + kH);
  EXPECT_FLOAT_EQ(slider.GetValue(), 1);
}

// With a width of 0 the value of a press would be 0 / 0. The point used is the corner of the empty
// track, which passes a test with inclusive edges, so the slider has to rule out the missing width
// separately.
TEST(SliderTest, ATrackWithoutWidthChangesNothing) {
  OwnerWindow owner;
  K_Slider slider;  // no fill attached: the track is 0 x 0
  Place(slider, &owner);
  slider.SetValue(0.3f);
  slider.OnMouseDown(kX, kY);
  slider.OnMouseMove(kX, kY);
  slider.OnMouseUp(kX, kY);
  EXPECT_FLOAT_EQ(slider.GetValue(), 0.3f);
  EXPECT_FALSE(slider.IsDragging());
  EXPECT_THAT(owner.Codes(), IsEmpty());
}

// The press reaches the point where a report would be sent while no handler is set; the new value
// must be stored all the same.
TEST(SliderTest, WithoutAnOwnerTheSliderStillMovesButReportsNothing) {
  K_SliderEx slider;
  Place(slider, nullptr);
  slider.OnMouseDown(kX + kW / 2, kY + 5);
  EXPECT_NEAR(slider.GetValue(), 0.5f, 1e-5);
}

// The options slider at (200, 300): track 168.64 x 14; minus button (157, 290) 31.5 x 33.75,
// plus button (378, 290).
constexpr float kOx = 200, kOy = 300, kOw = 248 * 0.68f;

// Does for the options slider what Place does for the plain one, at its own position. The buttons'
// places follow from this position, so the fixed points pressed in the tests depend on these two
// coordinates.
void PlaceOpt(K_SliderOpt& slider, OwnerWindow* owner) {
  slider.SetX(kOx);
  slider.SetY(kOy);
  slider.SetName("slider2");
  if (owner) slider.SetHandler(owner, &K_IWindow::OnMessage);
}

// Nothing is called on the slider before the checks, so the scale, caption colour and button
// images must all come from its constructor.
TEST(SliderOptTest, TakesThePresetBarAtItsOwnScale) {
  K_SliderOpt slider;
  EXPECT_FLOAT_EQ(slider.GetTrackWidth(), kOw);
  EXPECT_FLOAT_EQ(slider.GetTrackHeight(), 14);
  EXPECT_FLOAT_EQ(slider.GetCaption()->GetScale(), 0.75f);
  EXPECT_EQ(slider.GetCaption()->GetColor(), 0x693915u);
  EXPECT_FLOAT_EQ(slider.GetPlusButton().GetNormalImage()->GetTextureRectX(), 70);
  EXPECT_FLOAT_EQ(slider.GetMinusButton().GetPressedImage()->GetTextureRectY(), 790);
}

TEST(SliderOptTest, PlusAndMinusStepByAVigintileAndStopAtTheEnds) {
  OwnerWindow owner;
  K_SliderOpt slider;
  PlaceOpt(slider, &owner);
  slider.SetValue(0.97f);
  // The step happens on the press: 0.97 + 0.05 = 1.02, held at 1. The release adds no report, and
  // the second press, already at the end, still sends one with the value 1.
  slider.OnMouseDown(390, 305);  // plus
  slider.OnMouseUp(390, 305);
  slider.OnMouseDown(390, 305);
  EXPECT_FLOAT_EQ(slider.GetValue(), 1);
  EXPECT_THAT(owner.Codes(), ElementsAre(CTL_RELEASED, CTL_RELEASED));
  EXPECT_FLOAT_EQ(owner.events[0].floatValue, 1);
  EXPECT_FLOAT_EQ(owner.events[1].floatValue, 1);
  // One step down would be 0.02 - 0.05 = -0.03, which is held at 0. From 0.5, away from the ends,
  // the same button gives the plain step to 0.45.
  slider.SetValue(0.02f);
  slider.OnMouseDown(170, 305);  // minus
  EXPECT_FLOAT_EQ(slider.GetValue(), 0);
  EXPECT_FLOAT_EQ(owner.events.back().floatValue, 0);
  slider.SetValue(0.5f);
  slider.OnMouseDown(170, 305);
  EXPECT_NEAR(slider.GetValue(), 0.45f, 1e-5);
  EXPECT_EQ(owner.valuesSeen.back(), slider.GetValue());
}

TEST(SliderOptTest, PointsJustOutsideTheTrackReachTheSliderWhichIgnoresThem) {
  OwnerWindow owner;
  K_SliderOpt slider;
  PlaceOpt(slider, &owner);
  slider.SetValue(0.4f);
  // The points are x = 197, 195, 372.64 and 377.64. They lie outside the track, which runs from
  // 200 to 368.64, and also miss the buttons, since minus ends at 188.5 and plus begins at 378.
  for (float px : {kOx - 3, kOx - 5, kOx + kOw + 4, kOx + kOw + 9}) {
    slider.OnMouseDown(px, kOy + 5);
    EXPECT_FALSE(slider.IsDragging()) << px;
  }
  EXPECT_FLOAT_EQ(slider.GetValue(), 0.4f);
  EXPECT_THAT(owner.Codes(), IsEmpty());
  // One unit inside the left edge the press does work, which shows that the silence above is due
  // to the positions and not to a slider that ignores all presses.
  slider.OnMouseDown(kOx + 1, kOy + 5);
  EXPECT_TRUE(slider.IsDragging());
  EXPECT_THAT(owner.Codes(), ElementsAre(CTL_PRESSED));
}

TEST(SliderOptTest, AReleaseFarFromTheTrackEndsTheDrag) {
  OwnerWindow owner;
  K_SliderOpt slider;
  PlaceOpt(slider, &owner);
  slider.OnMouseDown(kOx + 20, kOy + 5);
  // Unlike the plain slider, which drops its drag on a move off the track, this one keeps it when
  // the move is too far away to be forwarded. The release must therefore be passed on at any
  // distance, or the drag would resume on the next move over the bar.
  slider.OnMouseMove(kOx + 20, kOy + 200);  // too far to reach the slider part
  EXPECT_TRUE(slider.IsDragging());
  slider.OnMouseUp(kOx + 20, kOy + 200);
  EXPECT_FALSE(slider.IsDragging());
  slider.OnMouseMove(kOx + 100, kOy + 5);
  EXPECT_THAT(owner.Codes(), ElementsAre(CTL_PRESSED));
}

// Drawing and sounds need the engine, the interface sheet and the two interface sounds.
class SliderDrawTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    // The sheet is solid white and the scene is cleared to black, so a bright pixel means that
    // some part of the slider was drawn there, whichever part of the sheet it uses.
    res->LoadTexture(TEX_MENU5, Put("menu5.png", MakePng(1024, 1024, 0xFFFFFFFF)).c_str(), true);
    res->LoadSound(SND_MOUSE_OVER, WriteWav(work, "over.wav", 0.5f).c_str());
    res->LoadSound(SND_MOUSE_CLICK, WriteWav(work, "click.wav", 0.5f).c_str());
    ASSERT_NE(res->GetTexture(TEX_MENU5), 0u);
  }
  bool Lit(int x, int y) { return GETR(hge->Gfx_ReadPixel(0, x, y)) > 128; }
  void Draw(K_Slider& slider) {
    ASSERT_TRUE(hge->Gfx_BeginScene());
    hge->Gfx_Clear(0xFF000000);
    slider.Render();
    hge->Gfx_EndScene();
  }
  // True for each sound that has been played since the last call.
  std::vector<bool> PlayedSince() {
    // A sound's channel handle changes when the sound is played, so comparing it with the one kept
    // from the last call detects a play without listening. A test that has already made sounds, or
    // may have, calls this once first to set the baseline.
    const HCHANNEL over = res->GetSoundChannel(SND_MOUSE_OVER);
    const HCHANNEL click = res->GetSoundChannel(SND_MOUSE_CLICK);
    std::vector<bool> played = {over != over_, click != click_};
    over_ = over;
    click_ = click;
    return played;
  }
  HCHANNEL over_ = 0, click_ = 0;
};

TEST_F(SliderDrawTest, EndCapsFrameTheVisibleFillOnlyWhenThereIsOne) {
  K_SliderEx slider;
  Place(slider, nullptr);
  slider.SetValue(0);
  Draw(slider);
  EXPECT_FALSE(Lit(kX - 5, kY + 8));
  EXPECT_FALSE(Lit(kX + 5, kY + 8));
  slider.SetValue(0.5f);
  Draw(slider);
  EXPECT_TRUE(Lit(kX - 5, kY + 8));           // the mirrored cap, left of the track
  EXPECT_TRUE(Lit(kX + 40, kY + 8));          // the fill
  // At 0.5 the fill ends at x = 176.88. The cap covers the pixel at 181 but no longer the one at
  // 188, which bounds its width from both sides.
  EXPECT_TRUE(Lit(kX + kW / 2 + 5, kY + 8));  // the cap past the fill's end
  EXPECT_FALSE(Lit(kX + kW / 2 + 12, kY + 8));
}

TEST_F(SliderDrawTest, OptionsSliderDrawsItsButtonsBesideTheBar) {
  K_SliderOpt slider;
  PlaceOpt(slider, nullptr);
  slider.SetValue(1);
  Draw(slider);
  // Row 320 is below the bar, which spans 300 to 314, but above the buttons' bottom at 323.75, so
  // the light here comes from the buttons. Column 373 falls in the gap between the bar's end and
  // the plus button.
  EXPECT_TRUE(Lit(170, 320));  // minus
  EXPECT_TRUE(Lit(390, 320));  // plus
  EXPECT_FALSE(Lit(150, 320));
  EXPECT_FALSE(Lit(373, 320));
}

TEST_F(SliderDrawTest, PressesClickAndTheButtonsChimeOnceOnEntering) {
  OwnerWindow owner;
  K_SliderOpt slider;
  PlaceOpt(slider, &owner);
  PlayedSince();
  slider.OnMouseDown(kOx + 20, kOy + 5);
  EXPECT_THAT(PlayedSince(), ElementsAre(false, true));
  slider.OnMouseUp(kOx + 20, kOy + 5);
  slider.OnMouseDown(390, 305);  // plus: one click sound for the step
  EXPECT_THAT(PlayedSince(), ElementsAre(false, true));
  // The press on plus did not chime; the first move over it does. Staying on the button is silent,
  // and the pointer has to leave before entering a button chimes again.
  slider.OnMouseMove(390, 305);
  EXPECT_THAT(PlayedSince(), ElementsAre(true, false));
  slider.OnMouseMove(392, 306);  // still over it
  EXPECT_THAT(PlayedSince(), ElementsAre(false, false));
  slider.OnMouseMove(300, 500);
  slider.OnMouseMove(170, 305);  // onto minus
  EXPECT_THAT(PlayedSince(), ElementsAre(true, false));
}

TEST_F(SliderDrawTest, ASliderWithoutAnOwnerMakesNoClick) {
  K_SliderEx slider;
  Place(slider, nullptr);
  slider.OnMouseDown(kX + 10, kY + 5);
  // The handle is still 0, as no play has happened since the sound was loaded in SetUp.
  EXPECT_EQ(res->GetSoundChannel(SND_MOUSE_CLICK), 0u);
}

}  // namespace
