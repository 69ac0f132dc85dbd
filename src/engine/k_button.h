// The push button of every window: three images (normal, hover, pressed), one of them current,
// drawn and hit-tested, and an optional label. The owner window forwards its mouse events; the
// button switches images, plays the interface sounds and reports CTL_ codes to the owner at once.
#pragma once

#include <cstdint>

#include "engine/k_gui_event.h"

class K_IWindow;
class K_Object;
class K_TextObject;

class K_Button {
 public:
  using Handler = void (K_IWindow::*)(K_GuiEvent*);

  K_Button() = default;
  K_Button(const K_Button&) = delete;
  K_Button& operator=(const K_Button&) = delete;

  // Virtual slots in their fixed order.
  virtual ~K_Button();
  virtual void OnMouseMove(float px, float py);
  virtual void OnMouseUp(float px, float py);
  virtual void OnMouseDown(float px, float py);

  // Each setter below places the images and the label again.
  void SetX(float value);
  void SetY(float value);
  void SetTextOffsetX(float dx);
  void SetTextOffsetY(float dy);
  // The button owns the images and the label it is given (a replaced one is deleted).
  void SetHoverImage(K_Object* image);
  void SetNormalImage(K_Object* image);  // also becomes the current image
  void SetPressedImage(K_Object* image);
  void SetTextObject(K_TextObject* label);
  // These only scale; the placement stays.
  void SetScale(float s);
  void SetTextScale(float f);

  float GetX() const { return x; }
  float GetY() const { return y; }
  float GetScale() const { return scale; }
  const char* GetName() const { return name; }
  K_Object* GetCurrentImage() const { return currentImage; }
  K_Object* GetNormalImage() const { return normalImage; }
  K_Object* GetHoverImage() const { return hoverImage; }
  K_Object* GetPressedImage() const { return pressedImage; }
  K_TextObject* GetTextObject() const { return text; }
  bool IsHovered() const { return hovered != 0; }
  bool IsPressed() const { return pressed != 0; }

  // Windows pass themselves and &K_IWindow::OnMessage.
  void SetHandler(K_IWindow* ownerWindow, Handler receiver);
  // Copies at most 19 characters.
  void SetName(const char* newName);
  // The three images only; the label keeps its alpha.
  void SetImagesAlpha(float alpha);
  void Render();

 protected:
  void Layout();
  void ApplyScale();
  // The CTL_ record to the owner, synchronously; nothing without an owner.
  void Notify(int code);
  // An interface sound, only for a button that belongs to a window.
  void PlayInterfaceSound(int soundId);
  // Replaces an owned image, deleting the old one unless it is still held elsewhere.
  void ReplaceImage(K_Object*& slot, K_Object* image);
  // Images a derived button keeps and deletes itself, outside the three slots.
  virtual bool KeepsImage(const K_Object*) const { return false; }

  K_Object* hoverImage = nullptr;
  K_Object* normalImage = nullptr;
  K_Object* pressedImage = nullptr;
  K_Object* currentImage = nullptr;
  K_TextObject* text = nullptr;
  uint8_t hovered = 0;
  uint8_t pressed = 0;
  float x = 0.0f;
  float y = 0.0f;
  float textOffsetX = 0.0f;
  float textOffsetY = 0.0f;
  float scale = 1.0f;
  float textScale = 1.0f;
  Handler handler = nullptr;
  K_IWindow* owner = nullptr;
  char name[20] = {};
};
