// Horizontal value widgets, value 0 to 1, shown as a fill bar covering the left part of a
// track. K_Slider is the base (track, one fill image cut to the value, dragging, reports to an
// owner window); K_SliderEx adds the preset bar with end caps (the HUD's progress bar);
// K_SliderOpt adds a caption and minus/plus buttons that step by 0.05 (the options window).
#pragma once

#include <cstdint>

#include "engine/k_button.h"
#include "engine/k_gui_event.h"

class K_IWindow;
class K_Object;
class K_TextObject;

class K_Slider {
 public:
  using Handler = void (K_IWindow::*)(K_GuiEvent*);

  K_Slider() = default;
  K_Slider(const K_Slider&) = delete;
  K_Slider& operator=(const K_Slider&) = delete;

  // Virtual slots in their fixed order.
  virtual ~K_Slider();
  virtual void OnMouseMove(float px, float py);
  virtual void OnMouseUp(float px, float py);
  virtual void OnMouseDown(float px, float py);
  virtual void Render();

  void SetX(float value);
  void SetY(float value);
  float GetX() const { return x; }
  float GetY() const { return y; }
  float GetTrackWidth() const { return trackWidth; }
  float GetTrackHeight() const { return trackHeight; }

  // Clamped to 0..1 (NaN counts as 0); the fill shows that left fraction of its texture.
  void SetValue(float v);
  float GetValue() const { return value; }

  void SetHandler(K_IWindow* ownerWindow, Handler receiver);
  // Copies at most 19 characters.
  void SetName(const char* newName);
  const char* GetName() const { return name; }

  bool IsDragging() const { return dragging != 0; }
  K_Object* GetFill() const { return fill; }

  // Not clamped.
  float ValueFromX(float px) const { return (px - x) / trackWidth; }
  // Edges included.
  bool OnTrack(float px, float py) const;

 protected:
  void PlaceFill();
  // The record to the owner, synchronously; nothing without an owner.
  void Notify(int code, float v);
  void PlayInterfaceSound(int soundId);

  float value = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
  float trackWidth = 0.0f;
  float trackHeight = 0.0f;
  float fillRectX = 0.0f, fillRectY = 0.0f, fillRectW = 0.0f, fillRectH = 0.0f;
  float fillScaleX = 0.0f;
  K_Object* fill = nullptr;
  uint8_t dragging = 0;
  Handler handler = nullptr;
  K_IWindow* owner = nullptr;
  char name[20] = {};
};

class K_SliderEx : public K_Slider {
 public:
  // The preset bar: 248x28 of the interface sheet at (0.62, 0.625), with caps at 0.64.
  K_SliderEx();
  ~K_SliderEx() override;

  // The image becomes the fill; the track's size, the fill's scale and its texture rectangle
  // are taken from the image as it is now. A previous fill is deleted.
  void AttachFill(K_Object* image);
  void Render() override;

  K_Object* GetEndCap() const { return endCap; }

 protected:
  K_Object* fillImage = nullptr;  // the same object as fill
  K_Object* endCap = nullptr;
  float capScale = 0.64f;
};

class K_SliderOpt : public K_SliderEx {
 public:
  static constexpr float kStep = 0.05f;

  K_SliderOpt();
  ~K_SliderOpt() override;

  void OnMouseMove(float px, float py) override;
  void OnMouseUp(float px, float py) override;
  void OnMouseDown(float px, float py) override;
  void Render() override;

  // The caption drawn above the track.
  void SetText(const char* text);
  K_TextObject* GetCaption() const { return captionText; }
  K_Button& GetMinusButton() { return minusButton; }
  K_Button& GetPlusButton() { return plusButton; }

 private:
  // Where the slider part gets an event at px: px itself or 5 px to either side when that
  // lies within 5 px of the track, else nowhere (false).
  bool ForwardX(float px, float py, float& out) const;
  bool Widened(float px, float py) const;
  // The buttons follow the bar: placed before every mouse event and every drawing.
  void PlaceButtons();
  void Step(float delta);

  K_TextObject* captionText = nullptr;
  K_Button minusButton;
  K_Button plusButton;
  float textX = -1.0f;
  uint8_t overButton = 0;
};
