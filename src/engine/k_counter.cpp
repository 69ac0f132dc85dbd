/*
 * Draws an icon with text beside it, all of it through one print routine that also remembers the
 * string. The font is shared, so its scale and colour are set again before each draw. In the
 * have/need form the sign of the value marks a shortfall, so that form belongs with
 * RenderHaveNeed; the plain number methods would print the minus sign.
 */
#include "engine/k_counter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/k_object.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "platform/hge_font.h"

namespace {

// The source rectangle on the sheet and the icon's own scale, which is multiplied by the
// counter's: type 10 at counter scale 0.5 is drawn at 0.42.
struct IconCell {
  float x, y, w, h, scale;
};

// Cells on the interface sheet by icon type: 0..7 the bird colours, then gem, coin and the
// two wider cells, which are squeezed into the 65x65 quad.
constexpr IconCell kCells[K_Counter::kIconTypes] = {
    {500, 200, 65, 65, 0.6f}, {400, 200, 65, 65, 0.6f}, {600, 200, 65, 65, 0.6f},
    {200, 200, 65, 65, 0.6f}, {100, 200, 65, 65, 0.6f}, {300, 200, 65, 65, 0.6f},
    {0, 200, 65, 65, 0.6f},   {700, 200, 65, 65, 0.6f}, {800, 200, 65, 65, 0.6f},
    {890, 200, 65, 65, 0.6f}, {395, 124, 78, 75, 0.84f}, {494, 124, 75, 75, 0.6f},
};

constexpr int kWideIcon = 10;

hgeFont* GameFont(int id) { return g_resources ? g_resources->GetFont(id) : nullptr; }

}  // namespace

K_Counter::K_Counter() {
  font = GameFont(FONT_GOLD);
  if (font) {
    font->SetScale(1.0f);
    font->SetColor(colour);
  }
  icon = new K_Object(65, 65);
  icon->SetTexture(TEX_MENU5);
  ApplyIconType();
}

K_Counter::~K_Counter() { delete icon; }

void K_Counter::ApplyIconType() {
  const IconCell& cell = kCells[iconType];
  icon->SetTextureRect(cell.x, cell.y, cell.w, cell.h);
  icon->SetScale(cell.scale * scale, cell.scale * scale);
  icon->SetPosition(x, y);
}

void K_Counter::SetPosition(float px, float py) {
  // The shift depends on the type at this moment, so set the type before the position. GetX
  // returns the shifted value; passing it back in for type 10 adds another 20.
  x = iconType == kWideIcon ? px + 20.0f : px;
  y = py;
  icon->SetPosition(x, y);
}

void K_Counter::SetScale(float s) {
  scale = s;
  ApplyIconType();
}

void K_Counter::SetIconType(int t) {
  // The clamp keeps the type a valid index into the cell table.
  iconType = std::clamp(t, 0, kIconTypes - 1);
  ApplyIconType();
}

void K_Counter::SetCount(int n) { value = std::clamp(n, 0, 999); }

void K_Counter::SetHaveNeed(int have, int needed) {
  font = GameFont(FONT_TEXT);
  // The bird colours stop at 999, the remaining types at 99999.
  const int cap = iconType <= 7 ? 999 : 99999;
  have = std::clamp(have, 0, cap);
  need = std::clamp(needed, 0, cap);
  // Have 3 of 5 stores -3, and 5 of 5 stores 5. Have 0 stores 0, which carries no sign.
  value = have < need ? -have : have;
}

void K_Counter::Print(float px, float py, float fontScale, uint32_t argb, const std::string& text) {
  // Remembered even when there is no font to draw with.
  workText = text;
  if (!font) return;
  font->SetScale(fontScale);
  font->SetColor(argb);
  font->Render(px, py, HGETEXT_LEFT, text.c_str());
}

void K_Counter::Render() {
  float numberX = x + 38.0f * scale;
  if (iconType == kWideIcon) {
    numberX = x + 41.0f * scale;
    // Position 100 at scale 1 is stored as 120: the icon goes back to 100 and 9 px up, while the
    // number starts at 161.
    icon->SetPosition(x - 20.0f, y - 9.0f);
  }
  Print(numberX, y + 9.0f * scale, 0.8f * scale, colour, std::to_string(value));
  icon->Render();
}

// The number starts 4 px (times the scale) further right than in RenderNumber. Neither method has
// a case for type 10, so the icon is drawn where it was last placed.
void K_Counter::RenderScore() {
  Print(x + 42.0f * scale, y + 9.0f * scale, 0.8f * scale, colour, std::to_string(value));
  icon->Render();
}

void K_Counter::RenderNumber() {
  Print(x + 38.0f * scale, y + 9.0f * scale, 0.8f * scale, colour, std::to_string(value));
  icon->Render();
}

std::string K_Counter::FormatTime(float seconds) {
  if (!(seconds > 0.0f)) seconds = 0.0f;  // negative and NaN
  // A huge time is capped so its minutes stay within an int.
  seconds = std::min(seconds, 1.0e8f);
  // Both casts truncate: 125.7 seconds gives 2 minutes and 5 seconds, "02:05".
  const int minutes = static_cast<int>(seconds / 60.0f);
  const int secs = static_cast<int>(seconds - static_cast<float>(minutes) * 60.0f);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
  return text;
}

void K_Counter::RenderTime(float seconds) {
  Print(x + 38.0f * scale, y + 9.0f * scale, 0.8f * scale, colour, FormatTime(seconds));
  icon->Render();
}

void K_Counter::RenderHaveNeed() {
  const float fontScale = 0.6f * scale;
  if (font) {
    font->SetScale(fontScale);
    font->SetColor(colour);
  }
  icon->Render();
  const float tx = x + 40.0f * scale;
  const float ty = y + 9.0f * scale;
  // A zero takes the split form below, so 0 of 5 shows as "0/5". Once the need is met, only the
  // need is drawn.
  if (value > 0) {
    Print(tx, ty, fontScale, colour, std::to_string(need));
    return;
  }
  const std::string have = std::to_string(-value);
  Print(tx, ty, fontScale, kShortColour, have);
  const float w = font ? font->GetStringWidth(have.c_str()) * scale : 0.0f;
  // Appended, not "/" + text: that form trips GCC 12's false overlap warning at -O3.
  std::string slashNeed = "/";
  slashNeed += std::to_string(need);
  Print(tx + w, ty, fontScale, kNeedColour, slashNeed);
  // Each Print stored just its own piece, so the whole text is put together again for GetText.
  workText = have + slashNeed;
}

float K_Counter::GetWidth() {
  const float fontScale = 0.8f * scale;
  float w = 0.0f;
  if (font) {
    font->SetScale(fontScale);
    font->SetColor(colour);
    // Values above 999999 are measured as six digits. Without a font the width is the icon's
    // alone.
    w = font->GetStringWidth(std::to_string(std::min(value, 999999)).c_str());
  }
  return icon->GetScaledWidth() + w * fontScale;
}
