// The floating score texts: each grows in place from nothing, holds a moment while it keeps
// growing slowly and fading, then fades out fast. Idle texts wait in the text pool.
#include <cstdio>
#include <cstring>

#include "engine/k_lang_table.h"
#include "engine/k_text_object.h"
#include "game/k_floating_texts.h"
#include "game/k_game.h"

namespace {

constexpr int kTextFont = 3;
constexpr int kComboCaption = 33;
constexpr int kBigMatchPraise = 38;
constexpr int kCentredBothWays = 10;  // centred (2) and vertically middled (8)
constexpr const char* kLangPath = "source/lang/lang.lng";

}  // namespace

void K_Game::ShowText(int type, int /*spare*/, int value, float x, float y) {
  K_TextObject* text = TakeText(textPool, kTextFont);

  char buffer[K_TextObject::kMaxText + 1];
  if (type == 3 || type == 4) {
    // The shared table when the game has it; an empty one otherwise. Taken and given back
    // around the lookup so that the count of its users stays balanced.
    K_LangTable* lang = K_LangTable::GetInstance(kLangPath);
    if (type == 3) {
      std::snprintf(buffer, sizeof buffer, "%sx%d", lang->GetText(kComboCaption), value);
    } else {
      std::snprintf(buffer, sizeof buffer, "%s", lang->GetText(kBigMatchPraise));
    }
    K_LangTable::Release();
  } else {
    std::snprintf(buffer, sizeof buffer, "+%d", value);
  }
  TextTargetScale(text) = type == 0 ? 0.4f : 0.5f;
  TextHoldTime(text) = 0;

  activeTexts.push_back(text);
  text->SetScale(0);
  text->SetAlpha(0);
  text->SetAlign(kCentredBothWays);
  text->SetText(buffer);
  text->X() = x;  // screen pixels: texts do not follow the camera
  text->Y() = y;
}

void K_Game::UpdateTexts(float dt) {
  // The hold counts as over from a thousandth of a second left.
  UpdateFloatingTexts(activeTexts, textPool, paused, dt, 0.001f);
}
