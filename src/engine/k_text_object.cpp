/*
 * Keeps a text with its measured box and puts its own colour and scale into the font before use.
 * SetText and SetScale refresh the box; after SetFont it stays old until one of them or Render
 * runs.
 */
#include "engine/k_text_object.h"

#include <cstring>

#include "engine/k_colour.h"
#include "platform/hge_font.h"

K_TextObject::K_TextObject(hgeFont* f) : font(f) {}

void K_TextObject::Measure() {
  if (font == nullptr) {
    width = 0;
    height = 0;
    return;
  }
  // The string width already contains the font's scale, the height does not, so only the height is
  // multiplied here.
  width = font->GetStringWidth(text, true);
  height = font->GetHeight() * scale;
}

void K_TextObject::SetText(const char* t) {
  if (font != nullptr) font->SetScale(scale);
  if (t == nullptr) t = "";
  size_t n = std::strlen(t);
  if (n > static_cast<size_t>(kMaxText)) n = kMaxText;
  std::memcpy(text, t, n);
  text[n] = '\0';
  Measure();
}

void K_TextObject::SetScale(float s) {
  scale = s;
  if (font != nullptr) font->SetScale(s);
  Measure();
}

void K_TextObject::SetColor(uint32_t rgb) {
  colour = rgb;
  // The mask drops a top byte passed in rgb, leaving that place to the alpha.
  if (font != nullptr) font->SetColor((AlphaByte(alpha) << 24) | (rgb & 0xFFFFFF));
}

void K_TextObject::SetAlpha(float a) {
  alpha = a < 0 ? 0 : a;
  SetColor(colour);
}

bool K_TextObject::HitTest(float px, float py) const {
  return px >= x - width / 2 && px <= x + width / 2 && py >= y && py <= y + height;
}

void K_TextObject::Render() {
  if (font == nullptr) return;
  SetColor(colour);
  SetScale(scale);
  font->Render(x, y, align, text);
}
