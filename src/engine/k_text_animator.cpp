/*
 * Lays a caption out as one row of letters and moves them between a shared start point and their
 * places. Start builds the letter list from the text, the font and the values of Setup, so these
 * must be set first, and a new text or position shows only after another Start. Render advances
 * and draws that list once per frame, and Reverse sends the same letters back.
 */
#include "engine/k_text_animator.h"

#include <algorithm>

#include "engine/k_engine.h"
#include "engine/k_resource_manager.h"
#include "platform/hge_font.h"
#include "platform/hge_sprite.h"

K_PointTextAnimator::K_PointTextAnimator() {
  if (g_resources != nullptr) font = g_resources->GetFont(FONT_JELLIBELLI_80);
}

void K_PointTextAnimator::SetFont(int fontId) {
  font = g_resources != nullptr ? g_resources->GetFont(fontId) : nullptr;
}

void K_PointTextAnimator::Setup(float cx, float cy, float s, float fromX, float fromY,
                                float rate, float delayStep, float spacing) {
  centreX = cx;
  centreY = cy;
  scale = s;
  timing.scaleFactor = 1;
  timing.fromX = fromX;
  timing.fromY = fromY;
  timing.rate = rate;
  timing.delayStep = delayStep;
  timing.spacing = spacing;
}

void K_PointTextAnimator::Start() {
  running = 1;
  // Cleared before the font check, so a start without a font shows nothing instead of the previous
  // caption.
  letters.clear();
  if (font == nullptr) return;
  // Measured at scale 1 without tracking, because the sums below apply the caption's own scale and
  // spacing.
  font->SetScale(1.0f);
  font->SetColor(0xFFFFFFFF);
  font->SetTracking(0.0f);

  // Characters the font lacks have no width and are left out of the line.
  // A blank keeps its own width: the spacing, often negative to set a title tight, would
  // close the gap between words.
  int n = 0;
  int blanks = 0;
  for (char c : text)
    if (font->GetSprite(static_cast<unsigned char>(c)) != nullptr) {
      ++n;
      blanks += c == ' ';
    }
  // Fewer than two letters have no spacing term rather than a negative one.
  const float gaps = static_cast<float>(std::max(n - 2 - blanks, 0));
  const float lineWidth =
      font->GetStringWidth(text.c_str(), true) * scale + gaps * scale * timing.spacing;
  float cursorX = centreX - lineWidth / 2;
  const float top = centreY - (font->GetHeight() * scale) / 2;

  int index = 0;
  for (char c : text) {
    const unsigned char ch = static_cast<unsigned char>(c);
    hgeSprite* glyph = font->GetSprite(ch);
    if (glyph == nullptr) continue;
    cursorX += font->GetPreWidth(ch) * scale;
    K_AnimatedLetter letter;
    letter.fromX = timing.fromX;
    letter.fromY = timing.fromY;
    letter.toX = cursorX;
    letter.toY = top;
    letter.glyph = glyph;
    letter.scale = scale * timing.scaleFactor;
    letter.t = 0;
    letter.direction = 1;
    letter.rate = timing.rate;
    letter.delay = static_cast<float>(index) * timing.delayStep;
    letters.push_back(letter);
    const float spacing = ch == ' ' ? 0.0f : timing.spacing;
    // With width 40, post-width 2, spacing -4 and scale 0.5 the cursor moves 19 pixels; a blank of
    // the same size moves it 21.
    cursorX += (glyph->GetWidth() + font->GetPostWidth(ch) + spacing) * scale;
    ++index;
  }
}

void K_PointTextAnimator::Render() {
  const float dt = g_hge != nullptr ? g_hge->Timer_GetDelta() : 0.0f;
  if (font != nullptr) font->SetColor(colour);
  // Drawn last to first, so earlier letters lie over later ones where they overlap.
  for (auto it = letters.rbegin(); it != letters.rend(); ++it) {
    K_AnimatedLetter& l = *it;
    if (l.delay > 0) {
      l.delay -= dt;
    } else {
      // The clamp holds a letter at its place after flying in and at size zero after flying back.
      // At rate 2 a full flight takes half a second.
      l.t = std::clamp(l.t + dt * l.rate * l.direction, 0.0f, 1.0f);
    }
    if (l.glyph != nullptr) {
      l.glyph->RenderEx(l.fromX + (l.toX - l.fromX) * l.t, l.fromY + (l.toY - l.fromY) * l.t,
                        0.0f, l.t * l.scale, l.t * l.scale);
    }
  }
}

void K_PointTextAnimator::Reverse() {
  running = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    letters[i].direction = -1;
    // Each letter flies back from its full place, even one that had not yet arrived.
    letters[i].t = 1;
    letters[i].delay = static_cast<float>(i) * timing.delayStep;
  }
}
