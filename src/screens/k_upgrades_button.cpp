/*
 * Draws and hit-tests a framed button whose frame rectangles and opacity follow its state, with an
 * optional picture on its left. The constructor makes only the picture and badge; CreateImages
 * makes the three frames, and SetState then picks their rectangles. Mouse points over the picture
 * are moved into the frame before the inherited handlers see them. Render advances the pulse, so
 * its speed follows the engine's frame time. The play variant drops the picture, which is why the
 * shared methods test icon for null.
 */
#include "screens/k_upgrades_button.h"

#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_text_object.h"
#include "engine/k_utils.h"

namespace {
constexpr float kIconScale = 0.45f;
constexpr int kPlayCaption = 0;
constexpr uint32_t kPlayCaptionColour = 0x316213;

K_Object* Frame(float w, float h, float rx, float ry) {
  K_Object* o = new K_Object(w, h);
  o->SetTexture(TEX_MENU5);
  o->SetTextureRect(rx, ry, w, h);
  return o;
}
}  // namespace

K_UpgradesButton::K_UpgradesButton() {
  icon = new K_Object(126, 120);
  icon->SetTexture(TEX_TILE_49);
  icon->SetScale(kIconScale, kIconScale);
  badge.SetTexture(TEX_MENU5);
  badge.SetTextureRect(395, 885, 95, 85);
}

K_UpgradesButton::~K_UpgradesButton() { delete icon; }

void K_UpgradesButton::CreateImages() {
  // These rectangles are those of the NEXT state. SetState skips frames that don't exist yet, so
  // it has to be called after this for another state to show.
  SetNormalImage(Frame(100, 100, 5, 8));
  SetHoverImage(Frame(100, 100, 205, 8));
  SetPressedImage(Frame(100, 100, 105, 8));
  SetScale(kFrameScale);
}

void K_UpgradesButton::SetUpgrade(int index) {
  upgrade = index;
  // Pictures sit on a 150 px grid, five to a row: index 7 is column 2, row 1, so it is cut from
  // (300, 150).
  if (icon) icon->SetTextureRect(150.0f * (index % 5), 150.0f * (index / 5), 126, 120);
}

void K_UpgradesButton::SetFrameRects(float nx, float ny, float hx, float hy, float px, float py,
                                     float w, float h) {
  if (normalImage) normalImage->SetTextureRect(nx, ny, w, h);
  if (hoverImage) hoverImage->SetTextureRect(hx, hy, w, h);
  if (pressedImage) pressedImage->SetTextureRect(px, py, w, h);
}

void K_UpgradesButton::SetState(int newState) {
  state = newState;
  switch (newState) {
    case UNAVAILABLE:
      SetFrameRects(0, 875, 100, 875, 100, 875, 99, 100);
      break;
    case NEXT:
      SetFrameRects(5, 8, 205, 8, 105, 8, 99, 100);
      break;
    case BOUGHT:
      SetFrameRects(200, 875, 300, 875, 300, 875, 99, 100);
      break;
    default:
      return;  // an unknown state is only stored
  }
  // Every known state starts fully opaque: a button that stops being the next one mid-pulse
  // would otherwise keep a faded frame.
  ResetAlpha();
}

void K_UpgradesButton::ResetAlpha() {
  SetImagesAlpha(255);
  if (icon) icon->SetAlpha(255);
}

void K_UpgradesButton::SetPosition(float px, float py) {
  SetX(px);
  SetY(py);
  if (icon) icon->SetPosition(px - icon->GetScaledWidth(), py + 5);
}

bool K_UpgradesButton::OverIcon(float px, float py) const {
  if (!icon) return false;
  const float ix = icon->GetX(), iy = icon->GetY();
  // The extra 10 px close the gap to the frame. Render puts the picture 5 px left of x, so the
  // area reaches 5 px into the button and the pointer can cross without leaving both.
  return px >= ix && px <= ix + icon->GetScaledWidth() + 10 && py >= iy &&
         py <= iy + icon->GetScaledHeight();
}

void K_UpgradesButton::Redirect(float& px, float& py) const {
  if (state != BOUGHT && OverIcon(px, py)) {
    px = x + 10;
    py = y + 10;
  }
}

void K_UpgradesButton::OnMouseMove(float px, float py) {
  // Tested before Redirect, which overwrites px and py with a point outside the picture area.
  if (state != BOUGHT && icon) iconHovered = OverIcon(px, py);
  Redirect(px, py);
  K_Button::OnMouseMove(px, py);
}

void K_UpgradesButton::OnMouseUp(float px, float py) {
  Redirect(px, py);
  K_Button::OnMouseUp(px, py);
}

void K_UpgradesButton::OnMouseDown(float px, float py) {
  Redirect(px, py);
  K_Button::OnMouseDown(px, py);
}

void K_UpgradesButton::Pulse(float dt) {
  // At 300 per second a full fade takes 0.85 s each way. Clamping at both ends before turning
  // keeps a long frame from pushing the alpha out of 0..255.
  pulseAlpha += dt * float(pulseDirection) * kPulseSpeed;
  if (pulseAlpha >= 255) {
    pulseAlpha = 255;
    pulseDirection = -1;
  } else if (pulseAlpha <= 0) {
    pulseAlpha = 0;
    pulseDirection = +1;
  }
  SetImagesAlpha(pulseAlpha);
}

void K_UpgradesButton::Render() {
  if (state == NEXT) {
    Pulse(g_hge ? g_hge->Timer_GetDelta() : 0);
    // No pulsing while pointed at.
    if (currentImage && currentImage == hoverImage) {
      pulseAlpha = 255;
      SetImagesAlpha(255);
    }
  }
  if ((iconHovered || hovered) && icon) {
    badge.SetPosition(x - icon->GetScaledWidth() - 25, y - 7);
    badge.Render();
  }
  // While pulsing, the hover frame shows through the fading normal frame.
  if (normalImage && hoverImage && normalImage->GetAlpha() < 250) {
    // The two frames' alphas add up to 255: with the normal frame at 100 the hover frame is drawn
    // at 155. The next Pulse sets them equal again.
    hoverImage->SetAlpha(255 - pulseAlpha);
    hoverImage->Render();
  }
  K_Button::Render();
  if (icon) {
    icon->SetPosition(x - icon->GetScaledWidth() - 5, y + 9);
    icon->Render();
  }
}

K_PlayButton::K_PlayButton() {
  // The base constructor has already made a picture. The pointer must become null, since the base
  // destructor deletes it again and the base methods test it.
  delete icon;
  icon = nullptr;
}

void K_PlayButton::CreateImages() {
  SetNormalImage(Frame(140, 115, 1, 365));
  SetHoverImage(Frame(140, 115, 141, 365));
  SetPressedImage(Frame(140, 115, 281, 365));
  SetScale(kFrameScale);
  K_LangTable* lang =
      K_LangTable::GetInstance((GetWorkingDirectory() + "/source/lang/lang.lng").c_str());
  auto* label = new K_TextObject(g_resources ? g_resources->GetFont(FONT_BUTTONS) : nullptr);
  label->SetText(lang->GetText(kPlayCaption));
  label->SetColor(kPlayCaptionColour);
  K_LangTable::Release();
  SetTextObject(label);
  SetTextScale(1.2f);
  SetTextOffsetX(48);
  SetTextOffsetY(27);
}

void K_PlayButton::SetPosition(float px, float py) {
  SetX(px);
  SetY(py);
}

void K_PlayButton::SetPulse(bool on) {
  // Written directly, not through SetState, which would put the small button's rectangles on these
  // larger frames.
  state = on ? NEXT : UNAVAILABLE;
  if (!on) {
    pulseAlpha = 255;
    pulseDirection = -1;
    ResetAlpha();
  }
}
