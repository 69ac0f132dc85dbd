/*
 * Keeps three images, a label and the current-image pointer in step with position, scale and mouse
 * state. Setters store a value, then push it to the drawables through Layout or ApplyScale. Mouse
 * events hit-test only the current image and notify the owner synchronously, so its handler runs
 * in the middle of the event method.
 */
#include "engine/k_button.h"

#include <cstring>

#include "engine/k_object.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_text_object.h"
#include "engine/k_window.h"

K_Button::~K_Button() {
  // The current image is only an alias of an owned one and is not deleted here. A derived button
  // that deletes an image itself must first clear the slot holding it, as the check box does.
  delete hoverImage;
  delete normalImage;
  delete pressedImage;
  delete text;
}

void K_Button::Layout() {
  for (K_Object* image : {hoverImage, normalImage, pressedImage})
    if (image) image->SetPosition(x, y);
  if (text) {
    text->X() = x + textOffsetX;
    text->Y() = y + textOffsetY;
  }
  ApplyScale();
}

void K_Button::ApplyScale() {
  for (K_Object* image : {hoverImage, normalImage, pressedImage})
    if (image) image->SetScale(scale, scale);
  // The label's factor multiplies the button's: scale 0.7 with text scale 1.0 draws the label at
  // 0.7.
  if (text) text->SetScale(scale * textScale);
}

void K_Button::SetX(float value) {
  x = value;
  Layout();
}
void K_Button::SetY(float value) {
  y = value;
  Layout();
}
void K_Button::SetTextOffsetX(float dx) {
  textOffsetX = dx;
  Layout();
}
void K_Button::SetTextOffsetY(float dy) {
  textOffsetY = dy;
  Layout();
}

void K_Button::ReplaceImage(K_Object*& slot, K_Object* image) {
  if (slot == image) return;
  K_Object* old = slot;
  slot = image;
  // The new image is shown only in place of the one it replaces; a button without a current
  // image stays without one until its normal image comes.
  if (old != nullptr && currentImage == old) currentImage = image;
  // The slot already holds the new image, so a match here means another slot still uses the old
  // one. KeepsImage spares images that a derived button will show again.
  if (old && old != hoverImage && old != normalImage && old != pressedImage && !KeepsImage(old))
    delete old;
}

void K_Button::SetHoverImage(K_Object* image) {
  ReplaceImage(hoverImage, image);
  Layout();
}
void K_Button::SetNormalImage(K_Object* image) {
  ReplaceImage(normalImage, image);
  currentImage = normalImage;
  Layout();
}
void K_Button::SetPressedImage(K_Object* image) {
  ReplaceImage(pressedImage, image);
  Layout();
}
void K_Button::SetTextObject(K_TextObject* label) {
  // Setting the same label again must not delete it.
  if (text != label) delete text;
  text = label;
  Layout();
}

void K_Button::SetScale(float s) {
  scale = s;
  ApplyScale();
}
void K_Button::SetTextScale(float f) {
  textScale = f;
  ApplyScale();
}

void K_Button::SetHandler(K_IWindow* ownerWindow, Handler receiver) {
  owner = ownerWindow;
  handler = receiver;
}

void K_Button::SetName(const char* newName) {
  // Zeroing the whole buffer keeps the name terminated, since the copy never reaches the last
  // byte.
  std::memset(name, 0, sizeof(name));
  if (newName) std::strncpy(name, newName, sizeof(name) - 1);
}

void K_Button::SetImagesAlpha(float alpha) {
  for (K_Object* image : {hoverImage, normalImage, pressedImage})
    if (image) image->SetAlpha(alpha);
}

void K_Button::Render() {
  if (currentImage) currentImage->Render();
  if (text) text->Render();
}

void K_Button::Notify(int code) {
  if (!owner || !handler) return;
  // The event lives on the stack, so the receiver may use it only during the call.
  K_GuiEvent event;
  event.sender = this;
  event.code = code;
  event.senderName = name;
  (owner->*handler)(&event);
}

void K_Button::PlayInterfaceSound(int soundId) {
  if (owner && g_resources) g_resources->PlaySound(soundId, false);
}

void K_Button::OnMouseMove(float px, float py) {
  if (!currentImage) return;
  if (currentImage->Contains(px, py)) {
    // Only the move that enters the button plays the sound and notifies; later moves inside just
    // return.
    if (!hovered) {
      if (hoverImage) currentImage = hoverImage;
      PlayInterfaceSound(SND_MOUSE_OVER);
      Notify(CTL_HOVER_IN);
    }
    hovered = 1;
    return;
  }
  if (normalImage) currentImage = normalImage;
  if (hovered) Notify(CTL_HOVER_OUT);
  // Leaving the button cancels a press: a later release outside does nothing.
  hovered = 0;
  pressed = 0;
}

void K_Button::OnMouseDown(float px, float py) {
  if (pressed || !currentImage || !currentImage->Contains(px, py)) return;
  pressed = 1;
  PlayInterfaceSound(SND_MOUSE_CLICK);
  // The handler runs while IsPressed() is already true but before the pressed image is shown.
  Notify(CTL_PRESSED);
  if (pressedImage) currentImage = pressedImage;
}

void K_Button::OnMouseUp(float px, float py) {
  if (!pressed) return;
  // Cleared before the hit test, so a release outside also ends the press, without CTL_RELEASED.
  pressed = 0;
  if (currentImage && currentImage->Contains(px, py)) {
    if (hoverImage) currentImage = hoverImage;
    Notify(CTL_RELEASED);
  }
}
