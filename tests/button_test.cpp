// The button's state machine and notifications, its interface sounds, the check box and the
// button presets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/k_button.h"
#include "engine/k_check_box.h"
#include "engine/k_engine.h"
#include "engine/k_menu_btn.h"
#include "engine/k_object.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_text_object.h"
#include "support/recording_window.h"
#include "support/test_env.h"
#include "support/wav_fixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Keeps every notification it gets, whole.
class OwnerWindow : public RecordingWindow {
 public:
  OwnerWindow() : RecordingWindow("owner", nullptr) {}
  // The event is stored as a copy, so a test can still read it after the button's call has
  // returned and the event behind the pointer may be gone.
  void OnMessage(K_GuiEvent* event) override { events.push_back(*event); }
  // Cuts the events down to their codes in order of arrival, so one comparison checks the
  // sequence, the count and that nothing extra was sent.
  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (const K_GuiEvent& e : events) codes.push_back(e.code);
    return codes;
  }
  std::vector<K_GuiEvent> events;
};

// Returns a bare pointer that the tests never delete: they pass it straight to one of the button's
// image setters.
K_Object* Image(float x, float y, float w, float h) {
  auto* image = new K_Object(w, h);
  image->SetPosition(x, y);
  return image;
}

// A 100x50 button at (100, 100) with three images; the pressed one may be another size.
std::unique_ptr<K_Button> MakeButton(OwnerWindow* owner, float pressedW = 100, float pressedH = 50) {
  auto button = std::make_unique<K_Button>();
  // The images start at (0, 0), and the SetX and SetY calls below carry them to (100, 100). The
  // hit area is then x 100 to 200 and y 100 to 150, which is why the tests click at (150, 120).
  button->SetNormalImage(Image(0, 0, 100, 50));
  button->SetHoverImage(Image(0, 0, 100, 50));
  button->SetPressedImage(Image(0, 0, pressedW, pressedH));
  button->SetX(100);
  button->SetY(100);
  button->SetName("play_btn");
  // A null owner leaves the handler unset, which is how the tests get a button that reports to
  // nobody.
  if (owner) button->SetHandler(owner, &K_IWindow::OnMessage);
  return button;
}

// Coordinates are absolute, in the same space as the button's position, not relative to its
// corner.
struct Step {
  char what;  // 'm' move, 'd' down, 'u' up
  float x, y;
};

// Calls the mouse handlers directly, with no window in between, so a test controls exactly what
// the button sees. A 'd' or 'u' does not imply a move: a case that needs a hover first has to list
// an 'm' step. Any other letter is skipped without an error.
void Drive(K_Button& button, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    if (s.what == 'm') button.OnMouseMove(s.x, s.y);
    if (s.what == 'd') button.OnMouseDown(s.x, s.y);
    if (s.what == 'u') button.OnMouseUp(s.x, s.y);
  }
}

// The values index the expected array in the test below, so the order here and there must stay the
// same.
enum Shown { NORMAL, HOVER, PRESSED };

struct MachineCase {
  // Becomes the last part of the gtest test name, so it must be unique in the list and hold just
  // letters, digits or underscores.
  const char* name;
  std::vector<Step> steps;
  // The complete list of expected notifications, in order; an empty list means the button must
  // stay silent.
  std::vector<int> codes;
  Shown shown;
  bool hovered;
  bool pressed;
  // Kept last because the cases are filled in by position: those that don't care about the pressed
  // image's size simply leave these two out.
  float pressedW = 100, pressedH = 50;
};

class ButtonMachineTest : public ::testing::TestWithParam<MachineCase> {};

TEST_P(ButtonMachineTest, NotifiesAndShowsTheImageOfItsState) {
  const MachineCase& c = GetParam();
  OwnerWindow owner;
  auto button = MakeButton(&owner, c.pressedW, c.pressedH);
  Drive(*button, c.steps);
  // Matches length and order too, so a repeated hover or an unwanted release fails the case.
  EXPECT_THAT(owner.Codes(), ElementsAreArray(c.codes));
  // Indexed by Shown. Comparing pointers works although the images are alike in size, since each
  // is an object of its own.
  K_Object* expected[] = {button->GetNormalImage(), button->GetHoverImage(),
                          button->GetPressedImage()};
  EXPECT_EQ(button->GetCurrentImage(), expected[c.shown]);
  EXPECT_EQ(button->IsHovered(), c.hovered);
  EXPECT_EQ(button->IsPressed(), c.pressed);
}

// In MoveOutCancelsThePress the pointer comes back before the button goes up, yet no CTL_RELEASED
// follows, because leaving dropped the press. ReleaseOutsideOnlyClearsThePress has no move to
// (300, 300), so the button still counts as hovered and keeps its pressed image. With the large
// pressed image the area reaches (300, 200) and (250, 170) hits; with the 20x10 one it ends at
// (120, 110), so even (150, 120), where the press began, misses.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonMachineTest,
    ::testing::Values(
        MachineCase{"Click", {{'m', 150, 120}, {'d', 150, 120}, {'u', 150, 120}},
                    {CTL_HOVER_IN, CTL_PRESSED, CTL_RELEASED}, HOVER, true, false},
        MachineCase{"MovingWithinHoversOnce", {{'m', 110, 110}, {'m', 150, 120}, {'m', 199, 149}},
                    {CTL_HOVER_IN}, HOVER, true, false},
        MachineCase{"MoveOutCancelsThePress",
                    {{'m', 150, 120}, {'d', 150, 120}, {'m', 300, 300}, {'m', 150, 120},
                     {'u', 150, 120}},
                    {CTL_HOVER_IN, CTL_PRESSED, CTL_HOVER_OUT, CTL_HOVER_IN}, HOVER, true, false},
        MachineCase{"TwoDownsOnePress", {{'m', 150, 120}, {'d', 150, 120}, {'d', 150, 120}},
                    {CTL_HOVER_IN, CTL_PRESSED}, PRESSED, true, true},
        MachineCase{"DownOutsideDoesNothing", {{'d', 50, 50}, {'u', 50, 50}}, {}, NORMAL, false,
                    false},
        MachineCase{"ReleaseOutsideOnlyClearsThePress",
                    {{'m', 150, 120}, {'d', 150, 120}, {'u', 300, 300}}, {CTL_HOVER_IN, CTL_PRESSED},
                    PRESSED, true, false},
        MachineCase{"UpWithoutDownIsNoClick", {{'m', 150, 120}, {'u', 150, 120}}, {CTL_HOVER_IN},
                    HOVER, true, false},
        // The hit test uses the current image: a larger pressed image widens the release area.
        MachineCase{"LargerPressedImageCatchesTheRelease",
                    {{'m', 150, 120}, {'d', 150, 120}, {'u', 250, 170}},
                    {CTL_HOVER_IN, CTL_PRESSED, CTL_RELEASED}, HOVER, true, false, 200, 100},
        MachineCase{"SmallerPressedImageMissesTheRelease",
                    {{'m', 150, 120}, {'d', 150, 120}, {'u', 150, 120}},
                    {CTL_HOVER_IN, CTL_PRESSED}, PRESSED, true, false, 20, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonTest, NotificationCarriesTheButtonAndItsNameAndNothingElse) {
  OwnerWindow owner;
  auto button = MakeButton(&owner);
  Drive(*button, {{'m', 150, 120}, {'d', 150, 120}, {'u', 150, 120}});
  // Hover in, press and release. Stops here on a wrong count, since an empty list would let the
  // loop below pass with nothing checked.
  ASSERT_EQ(owner.events.size(), 3u);
  for (const K_GuiEvent& e : owner.events) {
    EXPECT_EQ(e.sender, button.get());
    EXPECT_STREQ(e.senderName, "play_btn");
    EXPECT_EQ(e.floatValue, 0.0f);
    EXPECT_EQ(e.intValue, 0);
    EXPECT_TRUE(e.text.empty());
  }
}

// The owner matters just for sending: the hover and press states still run, and the image shown is
// the way to see them.
TEST(ButtonTest, WithoutAnOwnerImagesChangeButNothingIsSent) {
  auto button = MakeButton(nullptr);
  button->OnMouseMove(150, 120);
  EXPECT_EQ(button->GetCurrentImage(), button->GetHoverImage());
  button->OnMouseDown(150, 120);
  EXPECT_EQ(button->GetCurrentImage(), button->GetPressedImage());
  button->OnMouseUp(150, 120);
  EXPECT_EQ(button->GetCurrentImage(), button->GetHoverImage());
}

TEST(ButtonTest, OnlyTheNormalImageBringsAButtonWithoutOneToLife) {
  OwnerWindow owner;
  K_Button button;
  button.SetHandler(&owner, &K_IWindow::OnMessage);
  button.SetHoverImage(Image(0, 0, 100, 50));
  button.SetPressedImage(Image(0, 0, 100, 50));
  EXPECT_EQ(button.GetCurrentImage(), nullptr);
  // The point lies inside both 100x50 images at (0, 0), so the missing normal image is the one
  // reason that nothing reacts.
  Drive(button, {{'m', 50, 20}, {'d', 50, 20}, {'u', 50, 20}});
  EXPECT_THAT(owner.Codes(), IsEmpty());
  EXPECT_FALSE(button.IsHovered());

  button.SetNormalImage(Image(0, 0, 100, 50));
  EXPECT_EQ(button.GetCurrentImage(), button.GetNormalImage());
  // A new hover image while hovered takes the place of the one shown.
  button.OnMouseMove(50, 20);
  // The pointer is kept to tell the new image from the hover image it replaces.
  K_Object* freshHover = Image(0, 0, 100, 50);
  button.SetHoverImage(freshHover);
  EXPECT_EQ(button.GetCurrentImage(), freshHover);
}

TEST(ButtonTest, SettersPlaceImagesAndLabelAndScaleKeepsThePlacement) {
  auto button = MakeButton(nullptr);
  auto* label = new K_TextObject(nullptr);
  button->SetTextObject(label);
  // The offsets are set before the position, and the label must end up at position plus offset.
  button->SetTextOffsetX(20);
  button->SetTextOffsetY(5);
  button->SetX(40);
  button->SetY(60);
  EXPECT_FLOAT_EQ(button->GetHoverImage()->GetX(), 40);
  EXPECT_FLOAT_EQ(button->GetPressedImage()->GetY(), 60);
  button->SetScale(2);
  button->SetTextScale(1.5f);
  EXPECT_FLOAT_EQ(button->GetNormalImage()->GetScaledWidth(), 200);
  // The label's scale is the product of both: 2 x 1.5 = 3.
  EXPECT_FLOAT_EQ(label->GetScale(), 3);
  // 40 + 20, and below 60 + 5: the offsets are not multiplied by the button's scale, which would
  // give 80 and 70.
  EXPECT_FLOAT_EQ(label->X(), 60);
  EXPECT_FLOAT_EQ(label->Y(), 65);
  // The scaled image is hit-tested: (230, 150) lies in the 200x100 image at (40, 60).
  button->OnMouseMove(230, 150);
  EXPECT_TRUE(button->IsHovered());
  button->SetImagesAlpha(100);
  EXPECT_FLOAT_EQ(button->GetNormalImage()->GetAlpha(), 100);
  EXPECT_FLOAT_EQ(button->GetPressedImage()->GetAlpha(), 100);
  // SetImagesAlpha leaves the label alone, so it stays opaque.
  EXPECT_FLOAT_EQ(label->GetAlpha(), 255);
}

TEST(ButtonTest, NameKeepsNineteenCharacters) {
  K_Button button;
  // 30 characters go in; the cut falls after the 19th, the underscore before "name".
  button.SetName("a_very_long_button_name_indeed");
  EXPECT_STREQ(button.GetName(), "a_very_long_button_");
}

// The interface sounds need an engine with sound and a resource manager holding them.
class ButtonSoundTest : public HeadlessEngine {
 protected:
  void SetUp() override {
    // The base comes first because it provides the hge used below.
    HeadlessEngine::SetUp();
    g_hge = hge;
    g_resources = new K_ResourceManager(hge);
    const auto folder = MakeTempDir("button_sounds");
    g_resources->LoadSound(SND_MOUSE_OVER, WriteWav(folder, "over.wav", 0.5f).c_str());
    g_resources->LoadSound(SND_MOUSE_CLICK, WriteWav(folder, "click.wav", 0.5f).c_str());
    // Without a loaded sound the channels would stay 0, and the test for a silent button would
    // pass without proving anything.
    ASSERT_NE(g_resources->GetSoundStream(SND_MOUSE_OVER), 0u);
  }
  // The manager goes while the engine it was built on is still up, and the globals are cleared so
  // that later tests don't reach a deleted object. gtest runs this even when the ASSERT in SetUp
  // has failed.
  void TearDown() override {
    delete g_resources;
    g_resources = nullptr;
    g_hge = nullptr;
    HeadlessEngine::TearDown();
  }
  // Every play gives the sound a new channel handle.
  std::vector<bool> PlayedSince(HCHANNEL& over, HCHANNEL& click) {
    const HCHANNEL nowOver = g_resources->GetSoundChannel(SND_MOUSE_OVER);
    const HCHANNEL nowClick = g_resources->GetSoundChannel(SND_MOUSE_CLICK);
    // Compared before the caller's handles are overwritten below. That update makes each call
    // report just the plays since the one before it.
    std::vector<bool> played = {nowOver != over, nowClick != click};
    over = nowOver;
    click = nowClick;
    return played;
  }
};

TEST_F(ButtonSoundTest, HoverAndPressPlayTheirSoundsReleaseAndLeavingPlayNone) {
  OwnerWindow owner;
  auto button = MakeButton(&owner);
  // 0 is the handle of a sound that has not been played yet, so the first play shows up as a
  // change.
  HCHANNEL over = 0, click = 0;
  button->OnMouseMove(150, 120);
  EXPECT_THAT(PlayedSince(over, click), ElementsAre(true, false));
  button->OnMouseMove(160, 120);  // still over it: no second sound
  EXPECT_THAT(PlayedSince(over, click), ElementsAre(false, false));
  button->OnMouseDown(150, 120);
  EXPECT_THAT(PlayedSince(over, click), ElementsAre(false, true));
  // One check after both steps covers the release and the leaving together.
  button->OnMouseUp(150, 120);
  button->OnMouseMove(500, 500);
  EXPECT_THAT(PlayedSince(over, click), ElementsAre(false, false));
}

TEST_F(ButtonSoundTest, AButtonWithoutAnOwnerIsSilent) {
  auto button = MakeButton(nullptr);
  button->OnMouseMove(150, 120);
  button->OnMouseDown(150, 120);
  // Still 0 after a hover and a press: without an owner the button changes its images but starts
  // no sound.
  EXPECT_EQ(g_resources->GetSoundChannel(SND_MOUSE_OVER), 0u);
  EXPECT_EQ(g_resources->GetSoundChannel(SND_MOUSE_CLICK), 0u);
}

// The box is 35x40 at scale 0.7: 24.5x28 on screen at (10, 10).
std::unique_ptr<K_CheckBox> MakeBox(OwnerWindow* owner) {
  auto box = std::make_unique<K_CheckBox>();
  box->SetX(10);
  box->SetY(10);
  box->SetName("check_btn");
  // Set without a null check, unlike in MakeButton, so callers pass a real owner.
  box->SetHandler(owner, &K_IWindow::OnMessage);
  return box;
}

TEST(CheckBoxTest, ClickTogglesAndShowsTheStateImage) {
  OwnerWindow owner;
  auto box = MakeBox(&owner);
  EXPECT_FALSE(box->IsChecked());
  EXPECT_EQ(box->GetCurrentImage(), box->GetUncheckedImage());
  // (20, 20) is inside the box, which covers x 10 to 34.5 and y 10 to 38.
  Drive(*box, {{'m', 20, 20}, {'d', 20, 20}, {'u', 20, 20}});
  EXPECT_TRUE(box->IsChecked());
  EXPECT_EQ(box->GetCurrentImage(), box->GetCheckedImage());
  // Toggling swaps the normal image itself, not just the one on show.
  EXPECT_EQ(box->GetNormalImage(), box->GetCheckedImage());
  EXPECT_THAT(owner.Codes(), ElementsAre(CTL_HOVER_IN, CTL_PRESSED, CTL_RELEASED));
  // The new state image sits where the box is.
  EXPECT_FLOAT_EQ(box->GetCheckedImage()->GetX(), 10);
  EXPECT_FLOAT_EQ(box->GetCheckedImage()->GetScaleX(), 0.7f);
  // No move step is needed, as the pointer is still over the box from the first click.
  Drive(*box, {{'d', 20, 20}, {'u', 20, 20}});
  EXPECT_FALSE(box->IsChecked());
}

TEST(CheckBoxTest, ReleaseOverTheBoxTogglesWithoutAPressAndSendsNoRelease) {
  OwnerWindow owner;
  auto box = MakeBox(&owner);
  // The toggle depends on where the release lands, while CTL_RELEASED needs a press before it, so
  // the state changes and the owner hears nothing.
  box->OnMouseUp(20, 20);
  EXPECT_TRUE(box->IsChecked());
  EXPECT_THAT(owner.Codes(), IsEmpty());
  box->OnMouseUp(100, 100);  // outside: no toggle
  EXPECT_TRUE(box->IsChecked());
  // The far edges are 10 + 24.5 = 34.5 and 10 + 28 = 38, so this point is just inside and toggles
  // the box back.
  box->OnMouseUp(34, 37);  // the scaled box's far corner
  EXPECT_FALSE(box->IsChecked());
}

TEST(CheckBoxTest, SetCheckedShowsTheMatchingImage) {
  K_CheckBox box;
  box.SetChecked(true);
  EXPECT_EQ(box.GetCurrentImage(), box.GetCheckedImage());
  box.SetChecked(false);
  EXPECT_EQ(box.GetCurrentImage(), box.GetUncheckedImage());
  // A normal image given by a window replaces the state image without freeing it.
  box.SetNormalImage(Image(0, 0, 10, 10));
  box.SetChecked(true);
  EXPECT_EQ(box.GetCurrentImage(), box.GetCheckedImage());
}

TEST(ButtonPresetTest, MenuButtonsAreCutFromTheLogoSheetAtHalfScale) {
  K_MenuBtn menu;
  EXPECT_EQ(menu.GetNormalImage()->GetTextureId(), TEX_LOGO);
  EXPECT_FLOAT_EQ(menu.GetHoverImage()->GetTextureRectY(), 469);
  // 582 - 469 = 113, the same as the pressed image's full height, which shows below as 56.5 at
  // half scale.
  EXPECT_FLOAT_EQ(menu.GetPressedImage()->GetTextureRectY(), 582);
  EXPECT_FLOAT_EQ(menu.GetNormalImage()->GetTextureRectX(), 740);
  EXPECT_EQ(menu.GetTextObject()->GetColor(), 0x911700u);
  EXPECT_EQ(menu.GetTextObject()->GetAlign(), 2);
  menu.SetX(100);
  menu.SetY(50);
  menu.SetScale(0.5f);
  EXPECT_FLOAT_EQ(menu.GetNormalImage()->GetScaledWidth(), 142);
  EXPECT_FLOAT_EQ(menu.GetPressedImage()->GetScaledHeight(), 56.5f);
  // The label's own scale is 1.7, halved with the button.
  EXPECT_FLOAT_EQ(menu.GetTextObject()->GetScale(), 0.85f);
  // 100 + 72, and below 50 + 18: the label's offsets stay whole at half scale.
  EXPECT_FLOAT_EQ(menu.GetTextObject()->X(), 172);
  EXPECT_FLOAT_EQ(menu.GetTextObject()->Y(), 68);

  // No position or scale is set on this one, so the values checked are the preset's own. Its label
  // is at 0.85 from the start, where the menu button's got there through SetScale(0.5).
  K_MenuPlayBtn play;
  EXPECT_FLOAT_EQ(play.GetNormalImage()->GetWidth(), 287);
  EXPECT_FLOAT_EQ(play.GetPressedImage()->GetTextureRectY(), 235);
  EXPECT_EQ(play.GetTextObject()->GetColor(), 0x316213u);
  EXPECT_FLOAT_EQ(play.GetTextObject()->Y(), 17);
  EXPECT_FLOAT_EQ(play.GetTextObject()->GetScale(), 0.85f);
}

TEST(ButtonPresetTest, CheckBoxIsUncheckedLeftAlignedAtSevenTenths) {
  K_CheckBox box;
  EXPECT_FALSE(box.IsChecked());
  // With no hover or pressed image, the state image is what a check box has to show.
  EXPECT_EQ(box.GetHoverImage(), nullptr);
  EXPECT_EQ(box.GetPressedImage(), nullptr);
  EXPECT_EQ(box.GetUncheckedImage()->GetTextureId(), TEX_MENU5);
  EXPECT_FLOAT_EQ(box.GetUncheckedImage()->GetTextureRectX(), 527);
  EXPECT_FLOAT_EQ(box.GetCheckedImage()->GetTextureRectX(), 577);
  // 35 x 0.7, the scale the box has without any SetScale call.
  EXPECT_FLOAT_EQ(box.GetCurrentImage()->GetScaledWidth(), 24.5f);
  EXPECT_EQ(box.GetTextObject()->GetAlign(), 0);
  EXPECT_EQ(box.GetTextObject()->GetColor(), 0x693915u);
  // The box ends at x 24.5, so the label begins 7 px to its right.
  EXPECT_FLOAT_EQ(box.GetTextObject()->X(), 31.5f);
  EXPECT_FLOAT_EQ(box.GetTextObject()->GetScale(), 0.7f);
}

}  // namespace
