// The bonus introduction: a panel between two curtains presenting the level's bonus kind, with
// a bird, the bonus icon, a title and a description, over a dimmed screen. It shows the first
// time a player meets a kind: the kind's flag in the profile is set when it starts. It fades
// in, holds 7 s (a click cuts the rest to 0.1 s) and fades out. Part of the level intro.
#pragma once

#include "engine/k_object.h"
#include "engine/k_text_object.h"

class K_LangTable;

class K_BonusIntro : public K_Object {
 public:
  static constexpr int kKinds = 7;
  static constexpr int kTitleSlot = 210;        // + kind
  static constexpr int kDescriptionSlot = 250;  // + kind
  static constexpr float kShowTime = 7.0f;
  static constexpr float kCutTime = 0.1f;
  static constexpr float kFadeSpeed = 600.0f;  // alpha per second
  static constexpr float kDimmerAlpha = 150.0f;

  K_BonusIntro();

  // Presents g_levelBonusKind when it is a kind the current player has not met yet.
  void Start(const K_LangTable* texts);
  void CutShort();
  bool IsVisible() const { return visible; }
  bool IsClosing() const { return closing; }
  float GetTimeLeft() const { return timeLeft; }
  int GetBonusKind() const { return bonusKind; }
  void Render();

  // The icon's row on the bonus sheet for a bird sheet 1..8; 0 outside.
  static int IconRow(int birdSheet);

  const K_Object& Bird() const { return bird; }
  const K_Object& Icon() const { return icon; }
  const K_TextObject& Title() const { return title; }
  const K_TextObject& Description() const { return description; }

 private:
  K_Object curtain{250.0f, 800.0f};
  K_Object bird{100.0f, 100.0f};
  K_Object icon{50.0f, 50.0f};
  K_Object dimmer{800.0f, 600.0f};
  K_TextObject title;
  K_TextObject description;
  bool visible = false;
  bool closing = false;
  int bonusKind = -1;
  float timeLeft = 0.0f;
};
