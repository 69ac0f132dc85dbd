// A small icon from the interface sheet with a number beside it: a plain count, a score, a
// time as minutes and seconds, or a have/need pair whose shortfall shows in red. Used by the
// head-up display, the statistics window and the town's upgrade cost hint.
#pragma once

#include <cstdint>
#include <string>

class K_Object;
class hgeFont;

class K_Counter {
 public:
  static constexpr int kIconTypes = 12;
  static constexpr uint32_t kShortColour = 0xFFFF0000;
  static constexpr uint32_t kNeedColour = 0xFF555555;

  K_Counter();
  ~K_Counter();
  K_Counter(const K_Counter&) = delete;
  K_Counter& operator=(const K_Counter&) = delete;

  // Icon type 10 stores x + 20 (its wider cell is drawn 20 px to the left).
  void SetPosition(float px, float py);
  float GetX() const { return x; }
  float GetY() const { return y; }
  void SetScale(float s);
  float GetScale() const { return scale; }
  // Clamped to 0..11.
  void SetIconType(int t);
  int GetIconType() const { return iconType; }
  void SetColor(uint32_t argb) { colour = argb; }
  uint32_t GetColor() const { return colour; }
  void SetFont(hgeFont* f) { font = f; }
  hgeFont* GetFont() const { return font; }

  // Clamped to 0..999.
  void SetCount(int n);
  // Kept as given (scores go past 999).
  void SetRawValue(int n) { value = n; }
  // The have/need form; switches to the text font. value becomes -have when have < need.
  void SetHaveNeed(int have, int needed);
  int GetValue() const { return value; }
  int GetNeed() const { return need; }

  void Render();
  void Draw() { Render(); }
  void RenderScore();
  void RenderNumber();
  void RenderTime(float seconds);
  void RenderHaveNeed();

  // Icon width plus the number's width, for laying things out along the counter.
  float GetWidth();

  // The text drawn last (for have/need the whole "have/need" or the need alone).
  const std::string& GetText() const { return workText; }
  K_Object* GetIcon() const { return icon; }

  // "mm:ss"; negative and NaN times show 00:00.
  static std::string FormatTime(float seconds);

 private:
  void ApplyIconType();
  // Sets the shared font's scale and colour, then draws text left-aligned at (px, py).
  void Print(float px, float py, float fontScale, uint32_t argb, const std::string& text);

  K_Object* icon = nullptr;
  hgeFont* font = nullptr;
  float x = 0.0f;
  float y = 0.0f;
  float scale = 1.0f;
  int value = 99;
  int iconType = 0;
  int need = 0;
  uint32_t colour = 0xFFFFFFFF;
  std::string workText;
};
