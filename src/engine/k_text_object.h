// A text drawn with one of the game's bitmap fonts, at an anchor, in a colour with a separate
// alpha, at a scale and with an alignment (centred by default). The fonts are shared by every
// text, so each text sets the font's colour and scale again before it measures or draws.
#pragma once

#include <cstdint>

class hgeFont;

class K_TextObject {
 public:
  static constexpr int kMaxText = 511;  // longer texts are cut to this many bytes

  explicit K_TextObject(hgeFont* font);
  virtual ~K_TextObject() = default;

  void SetText(const char* text);
  const char* GetText() const { return text; }
  void SetScale(float s);
  float GetScale() const { return scale; }
  // Measured at the current scale; 0 without a font.
  float GetWidth() const { return width; }
  float GetHeight() const { return height; }

  void SetColor(uint32_t rgb);
  uint32_t GetColor() const { return colour; }
  void SetAlpha(float a);  // below 0 is stored as 0
  float GetAlpha() const { return alpha; }

  // The anchor: for centred text the middle of the top edge, for left text the left end,
  // for right text the right end.
  float& X() { return x; }
  float& Y() { return y; }

  void SetAlign(int a) { align = a; }  // 0 left, 1 right, 2 centred
  int GetAlign() const { return align; }
  void SetFont(hgeFont* f) { font = f; }
  hgeFont* GetFont() const { return font; }

  // The box is centred on x whatever the alignment; edges included.
  bool HitTest(float px, float py) const;

  void Render();

  // Never read here; the games' floating score texts keep their motion values in them.
  float spare[4] = {0, 0, 0, 0};

 private:
  void Measure();

  hgeFont* font;
  char text[kMaxText + 1] = {};
  float x = 0, y = 0;
  uint32_t colour = 0xFFFFFF;
  float alpha = 255;
  float scale = 1;
  float width = 0;
  float height = 0;
  int align = 2;
};
