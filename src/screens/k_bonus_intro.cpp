/*
 * Introduces the level's bonus kind once per player, on a panel that fades in, holds and fades
 * out. Start decides whether there is anything to show, marks the kind as met and picks the bird,
 * icon and texts. Render then does both the timing and the drawing: it counts timeLeft down, turns
 * to closing at zero and clears visible when the alpha is gone. It does not test visible itself,
 * so the caller asks IsVisible first.
 */
#include "screens/k_bonus_intro.h"

#include <algorithm>

#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_user_profile.h"
#include "game/k_game_globals.h"

namespace {

constexpr float kPanelX = 195.0f, kPanelY = 137.0f, kPanelScale = 0.4f;
constexpr float kCurtainY = 117.0f, kCurtainScaleX = 0.44f, kCurtainScaleY = 0.42f;
constexpr uint32_t kTextColour = 0x333333;

float Delta() { return g_hge ? g_hge->Timer_GetDelta() : 0.0f; }
hgeFont* TextFont() { return g_resources ? g_resources->GetFont(FONT_TEXT) : nullptr; }

}  // namespace

K_BonusIntro::K_BonusIntro()
    : K_Object(1024.0f, 740.0f), title(TextFont()), description(TextFont()) {
  SetTexture(TEX_MENU6);
  SetTextureRect(0, 280, 1024, 740);
  curtain.SetTexture(TEX_MENU3);
  curtain.SetTextureRect(680, 0, 250, 800);
  bird.SetTextureRect(0, 0, 100, 100);
  icon.SetTexture(TEX_BONUSES);
  dimmer.SetColor(0x000000);
  for (K_TextObject* text : {&title, &description}) {
    text->SetAlign(2);
    text->SetColor(kTextColour);
  }
  title.SetScale(0.75f);
  description.SetScale(0.6f);
}

int K_BonusIntro::IconRow(int birdSheet) {
  // Only sheets 4 to 6 leave the plain order: 4 takes row 4, 5 takes row 5 and 6 takes row 3.
  static constexpr int kRows[] = {0, 1, 2, 4, 5, 3, 6, 7};  // sheets 1..8
  return birdSheet >= 1 && birdSheet <= 8 ? kRows[birdSheet - 1] : 0;
}

void K_BonusIntro::Start(const K_LangTable* texts) {
  const int kind = g_levelBonusKind;
  if (kind < 0 || kind >= kKinds) return;
  // Without a player there is no profile to remember the kind in: nothing is introduced.
  if (g_profileRecord.name[0] == '\0') return;
  if (g_profileRecord.bonusIntroduced[kind]) return;
  // Set before anything is drawn, so an introduction that is cut short counts as seen.
  g_profileRecord.bonusIntroduced[kind] = 1;  // saved with the profile

  bonusKind = kind;
  timeLeft = kShowTime;
  SetAlpha(0);
  const int sheet = g_hge ? g_hge->Random_Int(TEX_BIRD1, TEX_BIRD1 + 7) : TEX_BIRD1;
  bird.SetTexture(sheet);
  bird.SetTextureRect(0, 0, 100, 100);
  // The column is the bonus kind and the row follows the bird: kind 2 with the sixth sheet reads
  // the 50 x 50 cell at (100, 150).
  icon.SetTextureRect(50.0f * kind, 50.0f * IconRow(sheet - TEX_BIRD1 + 1), 50, 50);
  icon.SetAlpha(255);
  closing = false;
  visible = true;
  title.SetText(texts ? texts->GetText(kTitleSlot + kind) : "");
  description.SetText(texts ? texts->GetText(kDescriptionSlot + kind) : "");
}

// Taking the smaller value means a late click cannot lengthen the showing.
void K_BonusIntro::CutShort() { timeLeft = std::min(timeLeft, kCutTime); }

void K_BonusIntro::Render() {
  const float dt = Delta();
  // The countdown runs during the fade-in too, which takes about 0.43 s (255 / 600) of the 7 s.
  if (timeLeft > 0.0f) {
    timeLeft -= dt;
    if (timeLeft <= 0.0f) closing = true;
  }
  float a = GetAlpha() + (closing ? -kFadeSpeed : kFadeSpeed) * dt;
  a = std::min(a, 255.0f);
  if (a <= 0.0f) {
    a = 0.0f;
    visible = false;
  }

  // The dimmer follows the panel's alpha but stops at 150, so it is full after 0.25 s, before the
  // panel is.
  dimmer.SetAlpha(std::min(a, kDimmerAlpha));
  dimmer.SetPosition(0, 0);
  dimmer.Render();

  SetAlpha(a);
  SetScale(kPanelScale, kPanelScale);
  SetPosition(kPanelX, kPanelY);
  K_Object::Render();

  bird.SetAlpha(a);
  // Placed before the icon and the description, which take their positions from the bird's.
  bird.SetPosition(kPanelX + 240.0f, kPanelY + 65.0f);
  bird.SetScale(-0.9f, 0.9f);  // mirrored: it looks at the icon
  bird.Render();

  icon.SetAlpha(a);
  icon.SetPosition(bird.GetX() - 84.0f, bird.GetY() + 38.0f);
  icon.Render();

  title.SetAlpha(a);
  title.X() = kPanelX + 210.0f;
  title.Y() = kPanelY + 40.0f;
  title.Render();
  description.SetAlpha(a);
  description.X() = title.X();
  description.Y() = bird.GetY() + 105.0f;
  description.Render();

  curtain.SetAlpha(a);
  curtain.SetScale(kCurtainScaleX, kCurtainScaleY);
  curtain.SetPosition(kPanelX + GetScaledWidth() - 64.0f, kCurtainY);
  curtain.Render();
  // Read while the scale is still positive; the same object is then mirrored and drawn again as
  // the left curtain.
  const float curtainWidth = curtain.GetScaledWidth();
  curtain.SetScale(-kCurtainScaleX, kCurtainScaleY);
  curtain.SetPosition(kPanelX + curtainWidth - 34.0f, kCurtainY);
  curtain.Render();
}
