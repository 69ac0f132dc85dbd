// Animated captions: the text appears letter by letter, each letter a glyph of the font
// flying from a common start point to its place in the line while growing from nothing to
// full size, one letter after another; Reverse flies them back, shrinking.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class hgeFont;
class hgeSprite;

class K_ITextAnimator {
 public:
  virtual ~K_ITextAnimator() = default;
  virtual void Render() = 0;
  virtual void Start() = 0;
  virtual void Reverse() = 0;

  void SetText(const std::string& t) { text = t; }
  const std::string& GetText() const { return text; }

 protected:
  std::string text;
};

struct K_AnimatedLetter {
  float fromX = 0, fromY = 0, toX = 0, toY = 0;
  float scale = 1;
  float t = 0;          // progress 0..1
  float direction = 1;  // +1 flying in, -1 flying back
  float rate = 0;       // progress per second
  float delay = 0;      // seconds before the letter moves
  hgeSprite* glyph = nullptr;  // the font's
};

class K_PointTextAnimator : public K_ITextAnimator {
 public:
  // Uses font 3 of the resource manager.
  K_PointTextAnimator();

  void SetFont(int fontId);
  void SetFontHandle(hgeFont* f) { font = f; }
  void SetColor(uint32_t argb) { colour = argb; }
  // Centre of the finished line, letter scale, start point of every letter, progress per
  // second, seconds between the starts of consecutive letters, extra advance after each
  // letter in font pixels.
  void Setup(float centreX, float centreY, float scale, float fromX, float fromY, float rate,
             float delayStep, float spacing);

  void Render() override;
  void Start() override;
  void Reverse() override;

  bool IsRunning() const { return running != 0; }
  const std::vector<K_AnimatedLetter>& GetLetters() const { return letters; }

 private:
  struct Timing {
    float scaleFactor = 1;
    float fromX = 0, fromY = 0;
    float spacing = 0;
    float rate = 0;
    float delayStep = 0;
  };

  uint32_t colour = 0xFFFFFFFF;
  uint8_t running = 0;
  float centreX = 0, centreY = 0;
  float scale = 1;
  Timing timing;
  std::vector<K_AnimatedLetter> letters;
  hgeFont* font = nullptr;
};
