// The floating score texts of both modes: a text grows in place from nothing to its target
// scale, holds a moment while it keeps growing slowly and fading, then fades out fast and goes
// back to the idle pool. Its motion rides in two of its spare floats.
#pragma once

#include <vector>

#include "engine/k_text_object.h"

inline float& TextTargetScale(K_TextObject* t) { return t->spare[0]; }
inline float& TextHoldTime(K_TextObject* t) { return t->spare[1]; }

// Fills an empty pool with `count` idle texts of font `font` (the first level load does it).
void FillTextPool(std::vector<K_TextObject*>& pool, int font, int count);
// An idle text from the pool, or a new one of font `font` when the pool is empty: a text is
// never refused, and a new one joins the pool when it retires.
K_TextObject* TakeText(std::vector<K_TextObject*>& pool, int font);

// Animates the active texts (not while paused), draws them in order and returns those that
// have faded out to the pool. The hold is over once its time left is no longer above
// `holdEnd`.
void UpdateFloatingTexts(std::vector<K_TextObject*>& active, std::vector<K_TextObject*>& pool,
                         bool paused, float dt, float holdEnd);
