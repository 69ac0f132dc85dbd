// The buttons of the town window's bottom panel. K_UpgradesButton is a small framed button
// with the upgrade's picture on its left; its frame shows the upgrade bought (state 2), next
// and affordable (state 1, pulsing to draw the eye) or not yet available (state 0). Pointing
// at the picture counts as pointing at the button, except for a bought one. K_PlayButton is
// the same kind of button without a picture, with a larger frame and a caption; it pulses
// while the town wants the player to go on playing.
#pragma once

#include "engine/k_button.h"
#include "engine/k_object.h"

class K_UpgradesButton : public K_Button {
 public:
  enum State { UNAVAILABLE = 0, NEXT = 1, BOUGHT = 2 };
  static constexpr float kFrameScale = 0.667f;
  static constexpr float kPulseSpeed = 300.0f;  // alpha per second

  K_UpgradesButton();
  ~K_UpgradesButton() override;

  void OnMouseMove(float px, float py) override;
  void OnMouseUp(float px, float py) override;
  void OnMouseDown(float px, float py) override;
  virtual void SetUpgrade(int index);
  virtual void SetState(int newState);
  virtual void CreateImages();
  virtual void Render();
  virtual void Reserved() {}
  virtual void SetPosition(float px, float py);

  int GetState() const { return state; }
  int GetUpgrade() const { return upgrade; }
  // The three frames and the picture back to full opacity.
  void ResetAlpha();
  // One step of the frames' cross-fade (state 1).
  void Pulse(float dt);

  const K_Object* GetIcon() const { return icon; }
  bool IsIconHovered() const { return iconHovered; }
  float GetPulseAlpha() const { return pulseAlpha; }
  // The picture area, edges included (a little wider than the picture on its right).
  bool OverIcon(float px, float py) const;

 protected:
  // Sets the three frames' texture rectangles (w x h each) on texture 72.
  void SetFrameRects(float nx, float ny, float hx, float hy, float px, float py, float w, float h);

  K_Object* icon = nullptr;
  K_Object badge{95, 85};
  int upgrade = 0;
  int pulseDirection = +1;
  float pulseAlpha = 255;
  int state = UNAVAILABLE;
  bool iconHovered = false;

 private:
  // The point the inherited handler sees: over the picture, a point inside the frame.
  void Redirect(float& px, float& py) const;
};

class K_PlayButton : public K_UpgradesButton {
 public:
  K_PlayButton();
  void CreateImages() override;
  void SetPosition(float px, float py) override;
  // Pulsing on or off; off gives the frames their full alpha back, so a button stopped
  // mid-fade is never left faint or invisible.
  void SetPulse(bool on);
};
