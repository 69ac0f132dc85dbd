/*
 * Draws one credits entry from a bird icon and two text lines. SetPosition and SetLayout only
 * store values; Render turns them into places for the three parts each time it draws.
 */
#include "screens/k_credit_entry.h"

#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "game/k_object_pools.h"

namespace {
constexpr float kIconScale = 1.6f;

hgeFont* TextFont() { return g_resources != nullptr ? g_resources->GetFont(FONT_TEXT) : nullptr; }
}  // namespace

K_CreditEntry::K_CreditEntry()
    : nameLine(TextFont()), roleLine(TextFont()), icon(100, 100, 50, 50) {
  nameLine.SetScale(1.0f);
  nameLine.SetColor(0xFFFFFF);
  roleLine.SetScale(0.5f);
  roleLine.SetColor(0xFFFFFF);
  icon.ScaleX() = kIconScale;
  icon.ScaleY() = kIconScale;
}

void K_CreditEntry::SetTexts(const char* name, const char* role) {
  nameLine.SetText(name);
  roleLine.SetText(role);
}

void K_CreditEntry::SetIcon(int textureId, int animationId) {
  icon.SetTexture(textureId);
  // An unknown animation id leaves the icon with the animation it had.
  if (const K_AnimationDesc* desc = LookupAnimation(animationId)) icon.SetAnimation(*desc);
  icon.ScaleX() = kIconScale;
  icon.ScaleY() = kIconScale;
}

void K_CreditEntry::Render() {
  if (layout == 0) {
    icon.SetPosition(x, y);
    nameLine.X() = x + 300;
    nameLine.Y() = y - 30;
    roleLine.X() = x + 300;
    roleLine.Y() = y + 5;
  } else if (layout == 1) {
    // Mirrors layout 0: with x = 150 the bird stands at 600 and the texts at 300, against 150 and
    // 450 there.
    icon.SetPosition(x + 450, y);
    nameLine.X() = x + 150;
    nameLine.Y() = y - 30;
    roleLine.X() = x + 150;
    roleLine.Y() = y + 5;
  }
  icon.Render();
  nameLine.Render();
  roleLine.Render();
}
