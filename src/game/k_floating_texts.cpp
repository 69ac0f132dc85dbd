/*
 * Texts move between two lists the caller owns: TakeText removes one from the pool, the caller
 * sets its target scale and makes it active, and UpdateFloatingTexts animates it until its alpha
 * runs out and the pool gets it back.
 */
#include "game/k_floating_texts.h"

#include <cstddef>

#include "engine/k_resource_manager.h"

namespace {

constexpr float kHoldTime = 0.2f;
constexpr float kGrowth = 1;  // scale per second while growing in
constexpr float kHoldRate = 0.4f, kFadeRate = 2.0f;  // growth per second; alpha falls 1000x

void Step(K_TextObject* text, float dt, float holdEnd) {
  const float target = TextTargetScale(text);
  float scale = text->GetScale();
  if (scale < target) {
    scale += kGrowth * dt;
    if (scale >= target) {
      scale = target;
      // Set once, on the frame that reaches the target; from then on the scale only rises, so the
      // text cannot fall back into growing.
      TextHoldTime(text) = kHoldTime;
    }
    text->SetScale(scale);
    text->SetAlpha(target > 0 ? scale / target * 255 : 255);
    return;
  }
  float hold = TextHoldTime(text) - dt;
  if (hold < 0) hold = 0;
  TextHoldTime(text) = hold;
  // With holdEnd 0, the 0.2 s hold takes about 80 off the alpha at 400 per second; the rest goes
  // at 2000 per second in under 0.1 s.
  const float rate = hold > holdEnd ? kHoldRate : kFadeRate;
  text->SetScale(scale + rate * dt);
  text->SetAlpha(text->GetAlpha() - rate * 1000 * dt);  // stops at 0
}

hgeFont* Font(int font) { return g_resources != nullptr ? g_resources->GetFont(font) : nullptr; }

}  // namespace

void FillTextPool(std::vector<K_TextObject*>& pool, int font, int count) {
  if (!pool.empty()) return;
  for (int i = 0; i < count; ++i) pool.push_back(new K_TextObject(Font(font)));
}

K_TextObject* TakeText(std::vector<K_TextObject*>& pool, int font) {
  if (pool.empty()) return new K_TextObject(Font(font));
  K_TextObject* text = pool.back();
  pool.pop_back();
  return text;
}

void UpdateFloatingTexts(std::vector<K_TextObject*>& active, std::vector<K_TextObject*>& pool,
                         bool paused, float dt, float holdEnd) {
  for (std::size_t i = 0; i < active.size();) {
    K_TextObject* text = active[i];
    if (!paused) Step(text, dt, holdEnd);
    text->Render();
    if (!paused && text->GetAlpha() <= 0) {
      pool.push_back(text);
      // Erasing in place keeps the drawing order; i stays, as the next text has moved into this
      // slot.
      active.erase(active.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}
