// A bitmap font in the engine's ".fnt" text format: a "[HGEFONT]" header, a "Bitmap=" line
// naming the glyph page beside the file, and one "Char=" line per glyph
// (character or hex code, x, y, width, height, space before, space after).
#pragma once

#include "platform/hge.h"
#include "platform/hge_sprite.h"

constexpr int HGETEXT_LEFT = 0;
constexpr int HGETEXT_RIGHT = 1;
constexpr int HGETEXT_CENTER = 2;
constexpr int HGETEXT_HORZMASK = 0x03;
constexpr int HGETEXT_TOP = 0;
constexpr int HGETEXT_BOTTOM = 4;
constexpr int HGETEXT_MIDDLE = 8;
constexpr int HGETEXT_VERTMASK = 0x0C;

class hgeFont {
 public:
  explicit hgeFont(const char* path, bool mipmap = false);
  ~hgeFont();
  hgeFont(const hgeFont&) = delete;
  hgeFont& operator=(const hgeFont&) = delete;

  // False when the file or its page could not be read (then nothing draws, widths are 0).
  bool IsLoaded() const { return texture_ != 0; }

  // Text may hold several lines separated by '\n'.
  void Render(float x, float y, int align, const char* text);
  void printf(float x, float y, int align, const char* format, ...)
      __attribute__((format(printf, 5, 6)));

  void SetColor(DWORD col);
  void SetZ(float z);
  void SetBlendMode(int blend);
  void SetScale(float scale) { scale_ = scale; }
  void SetProportion(float prop) { proportion_ = prop; }
  void SetRotation(float rot) { rot_ = rot; }
  void SetTracking(float tracking) { tracking_ = tracking; }
  void SetSpacing(float spacing) { spacing_ = spacing; }

  DWORD GetColor() const { return color_; }
  float GetScale() const { return scale_; }
  float GetProportion() const { return proportion_; }
  float GetRotation() const { return rot_; }
  float GetTracking() const { return tracking_; }
  float GetSpacing() const { return spacing_; }
  int GetBlendMode() const { return blend_; }

  // Widest line when multiline, else the first line; in scaled pixels.
  float GetStringWidth(const char* text, bool multiline = true) const;
  float GetHeight() const { return height_; }

  // The glyph of a character (null when the font lacks it) and its spacing.
  hgeSprite* GetSprite(unsigned char chr) const { return letters_[chr]; }
  float GetPreWidth(unsigned char chr) const { return pre_[chr]; }
  float GetPostWidth(unsigned char chr) const { return post_[chr]; }

 private:
  HGE* hge_;
  HTEXTURE texture_ = 0;
  hgeSprite* letters_[256] = {};
  float pre_[256] = {};
  float post_[256] = {};
  float height_ = 0;
  float scale_ = 1, proportion_ = 1, rot_ = 0, tracking_ = 0, spacing_ = 1;
  DWORD color_ = 0xFFFFFFFF;
  float z_ = 0.5f;
  int blend_ = BLEND_DEFAULT;
};
