#include "engine/k_check_box.h"

#include "engine/k_object.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_text_object.h"

namespace {
K_Object* BoxImage(float rectX) {
  auto* image = new K_Object(35, 40);
  image->SetTexture(TEX_MENU5);
  image->SetTextureRect(rectX, 10, 35, 40);
  return image;
}
}  // namespace

K_CheckBox::K_CheckBox() {
  checkedImage = BoxImage(577);
  uncheckedImage = BoxImage(527);
  auto* label = new K_TextObject(g_resources ? g_resources->GetFont(FONT_BUTTONS) : nullptr);
  label->SetColor(0x693915);
  label->SetAlpha(255.0f);
  label->SetAlign(0);
  SetTextObject(label);
  UpdateImage();
  SetTextOffsetX(31.5f);
  SetTextOffsetY(8.0f);
  SetX(0.0f);
  SetY(0.0f);
  SetScale(0.7f);
  SetTextScale(1.0f);
}

K_CheckBox::~K_CheckBox() {
  // The normal image is one of the two state images, which the box deletes itself.
  if (currentImage == normalImage) currentImage = nullptr;
  normalImage = nullptr;
  delete checkedImage;
  delete uncheckedImage;
}

void K_CheckBox::SetChecked(bool flag) {
  checked = flag ? 1 : 0;
  UpdateImage();
}

void K_CheckBox::UpdateImage() {
  // The state images stay with the box; a normal image a window gave it is freed.
  ReplaceImage(normalImage, checked ? checkedImage : uncheckedImage);
  currentImage = normalImage;
  Layout();
}

void K_CheckBox::OnMouseUp(float px, float py) {
  if (normalImage && normalImage->Contains(px, py)) {
    checked = checked ? 0 : 1;
    UpdateImage();
  }
  K_Button::OnMouseUp(px, py);
}
