// A button that toggles a checked state and shows the checked or the unchecked image as its
// normal image. It has no hover or pressed image of its own.
#pragma once

#include <cstdint>

#include "engine/k_button.h"

class K_CheckBox : public K_Button {
 public:
  K_CheckBox();
  ~K_CheckBox() override;

  // Toggles on any release over the box, even when the press began elsewhere (then no
  // CTL_RELEASED follows, as the button was not pressed).
  void OnMouseUp(float px, float py) override;

  bool IsChecked() const { return checked != 0; }
  void SetChecked(bool flag);
  // The checked or unchecked image becomes the normal and current image.
  void UpdateImage();

  K_Object* GetCheckedImage() const { return checkedImage; }
  K_Object* GetUncheckedImage() const { return uncheckedImage; }

 protected:
  bool KeepsImage(const K_Object* image) const override {
    return image == checkedImage || image == uncheckedImage;
  }

 private:
  K_Object* checkedImage = nullptr;
  K_Object* uncheckedImage = nullptr;
  uint8_t checked = 0;
};
