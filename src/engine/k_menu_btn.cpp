/*
 * Assembles two ready-made buttons, each from three sheet images and a label. The constructors
 * supply only sizes, sheet rectangles, label colour and vertical offset; BuildMenuButton applies
 * them through the button's setters.
 */
#include "engine/k_menu_btn.h"

#include "engine/k_object.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_text_object.h"

namespace {

struct Rect {
  float x, y, w, h;
};

K_Object* SheetImage(float w, float h, const Rect& r) {
  auto* image = new K_Object(w, h);
  // The texture must come before the rectangle, which is divided by the size known at that moment
  // and not recomputed for a later texture.
  image->SetTexture(TEX_LOGO);
  image->SetTextureRect(r.x, r.y, r.w, r.h);
  return image;
}

// Both presets share the layout: the label sits 144 image pixels in, times the button scale.
void BuildMenuButton(K_Button& button, float w, float h, const Rect& normal, const Rect& hover,
                     const Rect& pressed, uint32_t labelColour, float textOffsetY) {
  button.SetNormalImage(SheetImage(w, h, normal));
  button.SetHoverImage(SheetImage(w, h, hover));
  button.SetPressedImage(SheetImage(w, h, pressed));
  auto* label = new K_TextObject(g_resources ? g_resources->GetFont(FONT_BUTTONS) : nullptr);
  label->SetColor(labelColour);
  label->SetAlpha(255.0f);
  label->SetAlign(2);
  button.SetTextObject(label);
  // 144 * 0.5 = 72, so a new button scale below needs a new offset here.
  button.SetTextOffsetX(72.0f);
  button.SetTextOffsetY(textOffsetY);
  button.SetX(0.0f);
  button.SetY(0.0f);
  button.SetScale(0.5f);
  button.SetTextScale(1.7f);
}

}  // namespace

K_MenuBtn::K_MenuBtn() {
  BuildMenuButton(*this, 284, 113, {740, 356, 284, 113}, {740, 469, 284, 113},
                  {740, 582, 284, 113}, 0x911700, 18.0f);
}

K_MenuPlayBtn::K_MenuPlayBtn() {
  // The pressed picture starts at 235, not at 116 + 116 = 232.
  BuildMenuButton(*this, 287, 116, {737, 0, 287, 116}, {737, 116, 287, 116},
                  {737, 235, 287, 116}, 0x316213, 17.0f);
}
