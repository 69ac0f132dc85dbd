// The level-won board (window 4, "statistics_wnd"), shown by the game events when a level is
// complete. It drops in over the darkened level and reveals the results one line at a time,
// each with a burst of sparkles and a chime: a line per bird colour (and gems) that scored,
// then the level score, the combos and the play time; when a photo was taken in the level,
// the photo card grows in after them. Only then does the close button (or Esc, Enter) send
// MSG_LEAVE; the router hides the board, which flies out while the screen goes black, and
// its MSG_CLOSED takes the game to the town. A click after the fly-in hurries the reveal.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/k_counter.h"
#include "engine/k_photo_card.h"
#include "engine/k_window.h"
#include "screens/k_screen_parts.h"

class K_BezierPath;
class K_Emitter;
class K_MenuPlayBtn;
class K_Object;
class K_ParticleList;

class K_StatisticsWnd : public K_IWindow {
 public:
  // The reveal: colour lines, score, combos, time, the wait for the photo, the photo, done.
  enum RevealState {
    kColours = 0,
    kScore = 1,
    kCombos = 2,
    kTime = 3,
    kPhotoDelay = 4,
    kPhoto = 5,
    kDone = 6,
  };
  static constexpr int kLines = 12;
  static constexpr int kScoreLine = 9;
  static constexpr int kCombosLine = 10;
  static constexpr int kTimeLine = 11;
  static constexpr float kEffectLife = 4.0f;  // seconds before a burst is let run out

  K_StatisticsWnd();
  ~K_StatisticsWnd() override;

  void OnMouseDown(float x, float y) override;
  void OnMouseMove(float x, float y) override;
  void OnMouseUp(float x, float y) override;
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t key, uint8_t chr) override;
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent* event) override;
  // The board's layout at origin (x, y); the fly moves it along its path.
  virtual void SetPosition(float x, float y);

  // The lines from the level's statistics copies.
  void FillLines();
  void SpawnEffect(int effectId, float x, float y);

  int GetRevealState() const { return revealState; }
  int GetRevealed() const { return revealed; }
  int GetColourLineCount() const { return colourLineCount; }
  float GetRevealTimer() const { return revealTimer; }
  float GetFlyProgress() const { return flyProgress; }
  float GetOverlayAlpha() const;
  const K_Counter& GetLine(int i) const { return lines[i]; }
  const K_PhotoCard& GetPhotoCard() const { return photoCard; }
  size_t GetTimedEffectCount() const { return timedEffects.size(); }
  const K_MenuPlayBtn& GetCloseButton() const { return *closeButton; }

 private:
  void RevealStep(float dt);
  void FlyStep(float dt);
  // Sparkles along the line at these x offsets (and 25 below its top), and a chime.
  void Burst(int line, std::initializer_list<float> dxs);
  void Chime();
  void Next(int state);  // the next reveal state, after the interval

  K_LangHold lang_;
  K_Object* overlay;
  K_Object* board;
  K_MenuPlayBtn* closeButton;
  K_BezierPath* flyPath;
  K_PhotoCard photoCard;
  float flyProgress = 0;
  float revealTimer = 2;
  float revealInterval = 0;
  int revealed = 0;
  int revealState = kColours;
  int colourLineCount = 0;
  K_Counter lines[kLines];
  K_ParticleList* particles;
  std::vector<std::pair<K_Emitter*, float>> timedEffects;  // emitter, age in seconds
};
