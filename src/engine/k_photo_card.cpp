/*
 * Composes a card from a cropped render target, a frame, a badge and a caption, and moves them as
 * one. Start reads the shared photo state, so that must be written first, and its type becomes the
 * first state of a small state machine. Render waits out the hold, then calls Update, which
 * advances the motion and places the parts before they are drawn. A growing card goes on to rising
 * and resting; a falling one keeps falling until Reset or another Start.
 */
#include "engine/k_photo_card.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/k_animation_table.h"
#include "engine/k_app_state.h"
#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_photo_state.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_utils.h"

namespace {
constexpr float kCropW = 350, kCropH = 330;
constexpr float kPictureW = 800, kPictureH = 600;
constexpr uint32_t kCaptionColour = 0xFF67008F;
// Captions: 185 + 3 x the bird's texture + its pose animation (colour 1, pose 34 is 222).
constexpr int kCaptionBase = 185;

hgeFont* CaptionFont() { return g_resources ? g_resources->GetFont(FONT_TEXT) : nullptr; }

HTEXTURE TargetTexture() {
  return g_hge != nullptr && g_renderTarget != 0 ? g_hge->Target_GetTexture(g_renderTarget) : 0;
}

std::string CaptionFor(int texture, int anim) {
  const long slot = long(kCaptionBase) + 3L * texture + anim;
  // Texture and animation ids come from the shared photo state, so the slot is checked before it
  // indexes the language table.
  if (slot < 0 || slot >= K_LANG_SLOTS) return std::string();  // no caption for this bird
  K_LangTable* lang =
      K_LangTable::GetInstance((GetWorkingDirectory() + "/source/lang/lang.lng").c_str());
  std::string text = lang->GetText(int(slot));
  // The text is already copied into a string, so the result does not depend on the table after
  // this release.
  K_LangTable::Release();
  return text;
}
}  // namespace

// Shifts the window back inside instead of shrinking it, so it stays 350x330. For x = 700 the
// edges 525..875 overshoot by 75 and become 450..800; for y = 100 the edges -65..265 become
// 0..330. The window is smaller than the picture, so correcting one side cannot push it out at the
// other.
K_PhotoCrop PhotoCropAround(float x, float y) {
  float left = x - kCropW / 2, right = x + kCropW / 2;
  float top = y - kCropH / 2, bottom = y + kCropH / 2;
  if (right > kPictureW) {
    left -= right - kPictureW;
    right = kPictureW;
  }
  if (left < 0) {
    right += -left;
    left = 0;
  }
  if (bottom > kPictureH) {
    top -= bottom - kPictureH;
    bottom = kPictureH;
  }
  if (top < 0) {
    bottom += -top;
    top = 0;
  }
  return {left, top, right - left, bottom - top};
}

K_PhotoCard::K_PhotoCard()
    : K_Object(800, 600),
      photo(kCropW, kCropH, 175, 165),
      frame(403, 465, 201, 232),
      badge(100, 100, 50, 50),
      caption(CaptionFont()) {
  SetColor(0);
  SetAlpha(0);
  frame.SetTexture(TEX_MENU4);
  frame.SetTextureRect(620, 0, 403, 465);
  frame.SetPosition(198, 67);
  caption.SetAlign(2);
  caption.SetColor(kCaptionColour);
  caption.SetAlpha(255);
}

void K_PhotoCard::SetBasePosition(float x, float y) {
  baseX = x;
  baseY = y;
}

void K_PhotoCard::SetPartsAlpha(float a) {
  photo.SetAlpha(a);
  frame.SetAlpha(a);
  badge.SetAlpha(a);
}

// Leaves out the badge, whose scale is set separately through Place.
void K_PhotoCard::SetPhotoScale(float s) {
  photo.ScaleX() = photo.ScaleY() = s;
  frame.ScaleX() = frame.ScaleY() = s;
}

bool K_PhotoCard::HasBadge() const { return badge.GetTexture() != 0; }

void K_PhotoCard::Start(int type) {
  const K_PhotoCrop crop = PhotoCropAround(g_photoX, g_photoY);
  photo.SetTextureHandle(TargetTexture());
  photo.SetTextureRect(crop.x, crop.y, crop.w, crop.h);
  finished = 0;
  speed = 0;
  active = 1;
  SetAlpha(0);
  state = type;

  frame.SetPosition(baseX, baseY);
  photo.SetPosition(baseX, baseY);
  SetPhotoScale(0.8f);
  offsetX = offsetY = 0;

  // A kind with no texture of its own (the bomb bird) leaves the badge without one: not drawn.
  badge.SetTexture(g_photoTexture);
  badge.SetAnimation(SharedAnimationRow(g_photoAnim));
  badge.Rotation() = g_photoRotation;
  badge.ScaleX() = badge.ScaleY() = 1.3f;
  SetPartsAlpha(255);

  if (type == kFalling) {
    hold = 0.1f;
    // The fall begins 50 pixels above the base position.
    offsetY = -50;
  } else if (type == kGrowing) {
    // t is the size factor: it shrinks from 3 to 1 while the parts fade in from alpha 0.
    t = 3;
    speed = 0;
    badge.ScaleX() = badge.ScaleY() = t * 1.3f;
    SetPhotoScale(3);
    SetPartsAlpha(0);
    hold = 0;
    caption.SetText(CaptionFor(g_photoTexture, g_photoAnim).c_str());
  }
}

void K_PhotoCard::Reset() {
  active = 0;
  finished = 0;
}

void K_PhotoCard::SkipHold() {
  if (t >= 1 && hold > 0.15f) hold = 0.15f;
}

// The frame must be placed first: the photo takes its position from the frame, and the badge from
// the photo.
void K_PhotoCard::Place(float photoDx, float photoLift, float badgeScale) {
  frame.SetPosition(baseX + offsetX, baseY + offsetY);
  photo.SetPosition(frame.X() + photoDx, frame.Y() - photoLift);
  badge.SetPosition(photo.X(), photo.Y());
  badge.ScaleX() = badge.ScaleY() = badgeScale;
}

void K_PhotoCard::Update(float dt) {
  // The target's texture may have been made again since Start (a device reset).
  photo.SetTextureHandle(TargetTexture());
  switch (state) {
    case kFalling:
      // Drifts left at 300 pixels a second while the downward speed grows by 1200 a second, which
      // bends the path into an arc.
      offsetX -= 300 * dt;
      offsetY += speed * dt;
      speed += 1200 * dt;
      Place(-1, 29, 1.6f);
      break;
    case kGrowing: {
      speed += 100 * dt;
      // Fade and shrink share the rising speed: at speed 100 and dt 0.01, alpha gains 10 and t
      // loses 0.09.
      const float a = std::min(255.0f, frame.GetAlpha() + speed * 10 * dt);
      t = std::max(1.0f, t - speed * dt * 0.09f);
      SetPartsAlpha(a);
      Place(0, 30, t * 1.6f);
      SetPhotoScale(t * 0.7f);
      // Both must reach their limits, in whichever order; the min and max above make them land
      // exactly on 255 and 1.
      if (t <= 1 && a >= 255) {
        state = kRising;
        speed = 100;
        if (g_resources) g_resources->PlaySound(SND_BIRD_PHOTO, false);
      }
      break;
    }
    case kRising:
      offsetY -= speed * dt;
      // From 100 the speed falls below 1 after about 0.3 seconds, a rise of roughly 15 pixels.
      speed -= 330 * dt;
      if (speed < 1) {
        finished = 1;
        state = kResting;
      }
      Place(0, 30, 1.6f);
      SetPhotoScale(t * 0.7f);
      break;
    case kResting:
      Place(0, 30, 1.6f);
      SetPhotoScale(t * 0.7f);
      break;
    default:
      break;
  }
  // Recovers the size factor from the frame's scale, so the caption shrinks with the card: at rest
  // 0.7 / 0.7 = 1 gives scale 0.75, 5 pixels right of and 96 below the card's centre.
  const float grown = frame.ScaleX() / 0.7f;
  caption.SetScale(grown * 0.75f);
  caption.X() = baseX + offsetX + grown * 5;
  caption.Y() = baseY + offsetY + grown * 96;
}

void K_PhotoCard::Render(float dt) {
  if (!active) return;
  // The call that uses up the hold still draws nothing, and its leftover time is not passed to
  // Update.
  if (hold > 0) {
    hold -= dt;
    return;
  }
  Update(dt);
  photo.Render();
  frame.Render();
  if (HasBadge()) badge.Render();
  if (state >= kGrowing && state <= kResting) caption.Render();
}
