#include "screens/k_window_three.h"

#include "engine/k_engine.h"
#include "engine/k_message_codes.h"
#include "engine/k_resource_ids.h"

namespace {

struct CornerLayout {
  float startX, startY;
  float scaleX, scaleY;  // the mirroring of the ornament in that corner
  float slideX, slideY;  // px per second while closing
};

// Bottom left, bottom right, top right, top left.
constexpr CornerLayout kLayout[K_WindowThree::kCorners] = {
    {-100, 690, 1, 1, -500, 500},
    {890, 720, -1, 1, 300, 300},
    {890, -70, -1, -1, 500, -500},
    {-50, -100, 1, -1, -400, -400},
};

constexpr float kDegToRad = 3.14159265f / 180.0f;
// The ornament's cell on the logo sheet; it is placed by its bottom-left corner.
constexpr float kCellX = 0, kCellY = 519, kCellW = 735, kCellH = 505;

float Delta() { return g_hge ? g_hge->Timer_GetDelta() : 0.0f; }

}  // namespace

K_WindowThree::K_WindowThree() : sprite(kCellW, kCellH, 0, kCellH) {
  SetName("three_wnd");
  sprite.SetTexture(TEX_LOGO);
  sprite.SetTextureRect(kCellX, kCellY, kCellW, kCellH);
}

void K_WindowThree::Show() {
  closeTimer = kOpenTime;
  closedSent = false;
  for (int i = 0; i < kCorners; ++i) {
    K_CornerState& c = corners[i];
    c.x = kLayout[i].startX;
    c.y = kLayout[i].startY;
    c.angle = g_hge ? g_hge->Random_Float(-5.0f, 5.0f) * kDegToRad : 0.0f;
    // A corner starting tilted one way first swings back the other.
    c.direction = c.angle > 0 ? -1.0f : 1.0f;
  }
  visible = 1;
}

void K_WindowThree::Render() {
  const float dt = Delta();
  closeTimer -= dt;
  if (closeTimer > -kSlideTime && closeTimer <= 0.0f) {
    for (int i = 0; i < kCorners; ++i) {
      corners[i].x += kLayout[i].slideX * dt;
      corners[i].y += kLayout[i].slideY * dt;
    }
  }
  if (closeTimer < -kSlideTime) {
    if (!closedSent) {
      closedSent = true;
      K_GuiEvent event;
      event.sender = this;
      event.code = MSG_CLOSED;
      event.senderName = GetName();
      SendEvent(&event);
    }
    return;
  }
  for (int i = 0; i < kCorners; ++i) {
    K_CornerState& c = corners[i];
    c.angle += dt * kSwaySpeed * c.direction;
    if (c.angle >= kSwayLimit) c.direction = -1.0f;
    if (c.angle <= -kSwayLimit) c.direction = 1.0f;
    sprite.X() = c.x;
    sprite.Y() = c.y;
    sprite.ScaleX() = kLayout[i].scaleX;
    sprite.ScaleY() = kLayout[i].scaleY;
    sprite.Rotation() = c.angle;
    DrawOrnament();
  }
}

// The software renderer of headless runs reads past the sheet for very large rotated
// triangles, so the ornament is drawn in 2 x 2 tiles. Every tile turns about the ornament's
// own hot spot (its bottom-left corner), so together they make the one picture.
void K_WindowThree::DrawOrnament() {
  constexpr float kHalfW = kCellW / 2, kHalfH = kCellH / 2;
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 2; ++col) {
      const float tx = kHalfW * float(col), ty = kHalfH * float(row);
      sprite.SetTextureRect(kCellX + tx, kCellY + ty, kHalfW, kHalfH);
      sprite.SetHotSpot(-tx, kCellH - ty);
      sprite.Render();
    }
  }
}
