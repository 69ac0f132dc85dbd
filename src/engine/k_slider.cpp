/*
 * Turns mouse events into a value from 0 to 1, draws that value as a cropped bar and reports
 * changes to an owner window. In the base class an event on the track goes through ValueFromX to
 * SetValue, which resizes the fill, and then through Notify to the owner's handler. K_SliderEx
 * supplies the fill and takes the track size from it, so without an attached image the mouse does
 * nothing. K_SliderOpt places its buttons first, then passes events to both the slider part and
 * the buttons. Each class deletes the objects it holds by pointer.
 */
#include "engine/k_slider.h"

#include <cstring>

#include "engine/k_object.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_text_object.h"
#include "engine/k_window.h"

namespace {

// The caller owns the returned object. Width and height serve both as the object's size and as the
// size of the rectangle cut from the sheet.
K_Object* SheetImage(float w, float h, float rx, float ry) {
  auto* image = new K_Object(w, h);
  image->SetTexture(TEX_MENU5);
  image->SetTextureRect(rx, ry, w, h);
  return image;
}

K_Object* BarImage(float sx, float sy) {
  K_Object* image = SheetImage(248, 28, 0, 136);
  image->SetScale(sx, sy);
  return image;
}

K_Object* CapImage() { return SheetImage(15, 28, 300, 136); }

// The three looks lie below one another on the sheet, 75 px apart (640, 715, 790); sheetX picks
// the button's 70 px wide column.
void BuildStepButton(K_Button& button, float sheetX) {
  button.SetNormalImage(SheetImage(70, 75, sheetX, 640));
  button.SetHoverImage(SheetImage(70, 75, sheetX, 715));
  button.SetPressedImage(SheetImage(70, 75, sheetX, 790));
  button.SetScale(0.45f);
}

}  // namespace

// --- K_Slider -------------------------------------------------------------------------------

K_Slider::~K_Slider() { delete fill; }

void K_Slider::PlaceFill() {
  if (fill) fill->SetPosition(x, y);
}

void K_Slider::SetX(float value_) {
  x = value_;
  PlaceFill();
}

void K_Slider::SetY(float value_) {
  y = value_;
  PlaceFill();
}

void K_Slider::SetValue(float v) {
  if (!(v >= 0.0f)) v = 0.0f;  // also NaN
  if (v > 1.0f) v = 1.0f;
  value = v;
  if (fill) {
    fill->SetScale(v * fillScaleX, fill->GetScaleY());
    fill->SetTextureRect(fillRectX, fillRectY, fillRectW * v, fillRectH);
  }
}

// The owner is only referred to, never deleted here, so it must outlive the slider or be replaced
// first.
void K_Slider::SetHandler(K_IWindow* ownerWindow, Handler receiver) {
  owner = ownerWindow;
  handler = receiver;
}

// Clearing the whole field first keeps the last byte zero, so a name cut at 19 characters is still
// terminated. Null gives an empty name.
void K_Slider::SetName(const char* newName) {
  std::memset(name, 0, sizeof(name));
  if (newName) std::strncpy(name, newName, sizeof(name) - 1);
}

bool K_Slider::OnTrack(float px, float py) const {
  return px >= x && px <= x + trackWidth && py >= y && py <= y + trackHeight;
}

// The event lives on the stack, so a handler must not keep its pointer. floatValue holds the
// slider's value for drag moves and button steps; a press and a release send 0, and the handler
// reads GetValue instead.
void K_Slider::Notify(int code, float v) {
  if (!owner || !handler) return;
  K_GuiEvent event;
  event.sender = this;
  event.code = code;
  event.senderName = name;
  event.floatValue = v;
  (owner->*handler)(&event);
}

void K_Slider::PlayInterfaceSound(int soundId) {
  if (g_resources) g_resources->PlaySound(soundId, false);
}

void K_Slider::Render() {
  if (fill) fill->Render();
}

// A track without width has no values to pick: its mouse events change nothing. The value is
// stored before every report, so an owner reading GetValue in its handler sees the new one.
void K_Slider::OnMouseDown(float px, float py) {
  // The width is tested before ValueFromX divides by it. On a track 100 wide at x = 20, a press at
  // 45 gives 0.25.
  if (!(trackWidth > 0.0f) || !OnTrack(px, py)) return;
  dragging = 1;
  SetValue(ValueFromX(px));
  if (owner) {
    PlayInterfaceSound(SND_MOUSE_CLICK);
    Notify(CTL_PRESSED, 0.0f);
  }
}

void K_Slider::OnMouseMove(float px, float py) {
  if (!dragging) return;
  if (!(trackWidth > 0.0f) || !OnTrack(px, py)) {
    dragging = 0;  // the drag ends where the pointer leaves the track
    return;
  }
  SetValue(ValueFromX(px));
  Notify(CTL_RELEASED, value);
}

// Every release ends a drag, on the track or off it; only one on the track is reported.
void K_Slider::OnMouseUp(float px, float py) {
  dragging = 0;
  if (!(trackWidth > 0.0f) || !OnTrack(px, py)) return;
  Notify(CTL_RELEASED, 0.0f);
}

// --- K_SliderEx -----------------------------------------------------------------------------

K_SliderEx::K_SliderEx() {
  endCap = CapImage();
  capScale = 0.64f;
  AttachFill(BarImage(0.62f, 0.625f));
}

// fillImage is not deleted here: it is the same object as fill, which the base destructor deletes.
K_SliderEx::~K_SliderEx() { delete endCap; }

void K_SliderEx::AttachFill(K_Object* image) {
  // Attaching the current fill again is allowed, as K_SliderOpt does, so it must not be deleted in
  // that case.
  if (fill != image) delete fill;
  fill = image;
  fillImage = image;
  if (!image) {
    // A zero track makes the mouse handlers ignore every position, while the value itself is kept
    // for the next image.
    trackWidth = trackHeight = 0.0f;
    return;
  }
  trackWidth = image->GetScaledWidth();
  trackHeight = image->GetScaledHeight();
  fillScaleX = image->GetScaleX();
  fillRectX = image->GetTextureRectX();
  fillRectY = image->GetTextureRectY();
  fillRectW = image->GetTextureRectW();
  fillRectH = image->GetTextureRectH();
  PlaceFill();
  SetValue(value);  // the new bar shows the value already held
}

void K_SliderEx::Render() {
  // One cap image is drawn twice, so position and scale are set anew each time. Both caps sit 1 px
  // inwards and are drawn before the bar, which therefore lies over them. At value 0 there are no
  // caps.
  if (endCap && value > 0.0f) {
    endCap->SetPosition(x + 1.0f, y);
    endCap->SetScale(-capScale, capScale);  // mirrored for the left end
    endCap->Render();
    const float fillWidth = fill ? fill->GetScaledWidth() : 0.0f;
    endCap->SetPosition(x + fillWidth - 1.0f, y);
    endCap->SetScale(capScale, capScale);
    endCap->Render();
  }
  K_Slider::Render();
}

// --- K_SliderOpt ----------------------------------------------------------------------------

K_SliderOpt::K_SliderOpt() {
  // The preset bar, re-scaled and attached again for the options window.
  fill->SetScale(0.68f, 0.5f);
  AttachFill(fill);
  capScale = 0.5f;
  captionText = new K_TextObject(g_resources ? g_resources->GetFont(FONT_BUTTONS) : nullptr);
  captionText->SetText("");
  captionText->SetScale(0.75f);
  captionText->SetColor(0x693915);
  captionText->SetAlpha(255.0f);
  captionText->SetAlign(2);
  BuildStepButton(minusButton, 0);
  BuildStepButton(plusButton, 70);
}

K_SliderOpt::~K_SliderOpt() { delete captionText; }

void K_SliderOpt::SetText(const char* text) { captionText->SetText(text); }

bool K_SliderOpt::Widened(float px, float py) const {
  return px >= x - 5.0f && px <= x + trackWidth + 5.0f && py >= y && py <= y + trackHeight;
}

// px is tried first, so a position already within the margin passes unchanged. out is written only
// when the result is true, so callers must test it before using sx.
bool K_SliderOpt::ForwardX(float px, float py, float& out) const {
  for (float candidate : {px, px - 5.0f, px + 5.0f}) {
    if (Widened(candidate, py)) {
      out = candidate;
      return true;
    }
  }
  return false;
}

// SetValue clamps the sum: 0.98 plus a step ends at 1. The owner is told even when the value was
// already at its limit.
void K_SliderOpt::Step(float delta) {
  SetValue(value + delta);
  if (owner) {
    PlayInterfaceSound(SND_MOUSE_CLICK);
    Notify(CTL_RELEASED, value);
  }
}

void K_SliderOpt::PlaceButtons() {
  const float fx = fill ? fill->GetX() : x;
  const float fy = fill ? fill->GetY() : y;
  // The offsets are fixed numbers, not derived from the track width, so a bar of another size
  // needs new ones. A bar at (200, 100) puts the buttons at x 157 and 378, y 90.
  minusButton.SetX(fx - 43.0f);
  minusButton.SetY(fy - 10.0f);
  plusButton.SetX(fx + 178.0f);
  plusButton.SetY(fy - 10.0f);
}

void K_SliderOpt::OnMouseDown(float px, float py) {
  PlaceButtons();
  float sx;
  if (ForwardX(px, py, sx)) K_SliderEx::OnMouseDown(sx, py);
  minusButton.OnMouseDown(px, py);
  plusButton.OnMouseDown(px, py);
  // The buttons get the unshifted position, and the step is decided by their normal image. One
  // press makes one step; holding the button does not repeat it.
  if (minusButton.GetNormalImage()->Contains(px, py)) Step(-kStep);
  if (plusButton.GetNormalImage()->Contains(px, py)) Step(kStep);
}

void K_SliderOpt::OnMouseMove(float px, float py) {
  PlaceButtons();
  float sx;
  if (ForwardX(px, py, sx)) K_SliderEx::OnMouseMove(sx, py);
  minusButton.OnMouseMove(px, py);
  plusButton.OnMouseMove(px, py);
  const bool over = minusButton.GetNormalImage()->Contains(px, py) ||
                    plusButton.GetNormalImage()->Contains(px, py);
  // The flag covers both buttons together: the sound plays on entering either one and not again
  // until the pointer has been off both.
  if (!over) {
    overButton = 0;
  } else if (!overButton) {
    overButton = 1;
    PlayInterfaceSound(SND_MOUSE_OVER);
  }
}

void K_SliderOpt::OnMouseUp(float px, float py) {
  PlaceButtons();
  float sx;
  if (ForwardX(px, py, sx))
    K_SliderEx::OnMouseUp(sx, py);
  else
    dragging = 0;  // a release far from the track still ends the drag
  minusButton.OnMouseUp(px, py);
  plusButton.OnMouseUp(px, py);
}

void K_SliderOpt::Render() {
  K_SliderEx::Render();
  const float fx = fill ? fill->GetX() : x;
  const float fy = fill ? fill->GetY() : y;
  // Negative means not placed yet. The first drawing takes the caption's x from the bar and later
  // ones keep it, while its y follows the bar each time, so the slider should be positioned before
  // it is first drawn.
  if (textX < 0.0f) textX = fx + 80.0f;
  captionText->X() = textX;
  captionText->Y() = fy - 23.0f;
  captionText->Render();
  PlaceButtons();
  minusButton.Render();
  plusButton.Render();
}
