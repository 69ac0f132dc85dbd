/*
 * Runs the screen in two phases told apart by the visible flag. While it is 1, Render fades the
 * picture in; a released button calls Hide, and from then on Render darkens the screen and sends
 * the choice once it is fully black. Render must therefore go on being called after Hide, or the
 * choice is never sent. Show resets both fades and the reported flag for the next loss.
 */
#include "screens/k_loose_wnd.h"

#include <algorithm>

#include "engine/k_message_codes.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_utils.h"
#include "screens/k_fly_in.h"

namespace {
constexpr float kOriginX = 89, kOriginY = 0;
constexpr int kRetryText = 13;
constexpr int kLeaveText = 14;
}  // namespace

K_LooseWnd::K_LooseWnd() {
  picture.SetPosition(0, 0);
  picture.SetTexture(TEX_LOOSE);
  picture.SetColor(0xFFFFFF);
  picture.SetAlpha(0);
  overlay.SetPosition(0, 0);
  overlay.SetColor(0x000000);
  overlay.SetAlpha(0);
  retryButton.SetName("ok_btn");
  retryButton.SetHandler(this, &K_IWindow::OnMessage);
  SetButtonCaption(retryButton, lang_.Text(kRetryText));
  leaveButton.SetName("no_btn");
  leaveButton.SetHandler(this, &K_IWindow::OnMessage);
  SetButtonCaption(leaveButton, lang_.Text(kLeaveText));
  Layout(kOriginX, kOriginY);
}

void K_LooseWnd::Layout(float px, float py) {
  x = px;
  y = py;
  retryButton.SetX(px + 170);
  retryButton.SetY(py + 525);
  leaveButton.SetX(px + 318);
  leaveButton.SetY(py + 525);
}

// The buttons stay live while the screen darkens.
void K_LooseWnd::OnMouseDown(float px, float py) {
  retryButton.OnMouseDown(px, py);
  leaveButton.OnMouseDown(px, py);
}
void K_LooseWnd::OnMouseMove(float px, float py) {
  retryButton.OnMouseMove(px, py);
  leaveButton.OnMouseMove(px, py);
}
void K_LooseWnd::OnMouseUp(float px, float py) {
  retryButton.OnMouseUp(px, py);
  leaveButton.OnMouseUp(px, py);
}

void K_LooseWnd::Show() {
  if (g_resources) g_resources->PlaySound(SND_LEVEL_LOSE, false);
  picture.SetAlpha(0);
  overlay.SetAlpha(0);
  visible = 1;
  reported = false;
  Layout(kOriginX, kOriginY);
}

void K_LooseWnd::Hide() { visible = 0; }

void K_LooseWnd::OnMessage(K_GuiEvent* event) {
  if (event->code != CTL_RELEASED) return;
  // Only the leave button's name gives 0; a release from any other sender counts as retry. Hide
  // merely starts the darkening here.
  choice = StrEqual(event->senderName, leaveButton.GetName()) ? 0 : 1;
  Hide();
}

void K_LooseWnd::Render() {
  const float dt = K_FlyIn::EngineDelta();
  // The picture needs 255 / 700, about 0.36 s, to appear in full. After an early click it stays at
  // the alpha it had reached.
  if (visible) {
    const float a = picture.GetAlpha();
    if (a < 255) picture.SetAlpha(std::min(255.0f, a + kPictureRise * dt));
  } else if (!reported) {
    const float a = std::min(255.0f, overlay.GetAlpha() + kBlackRise * dt);
    overlay.SetAlpha(a);
    if (a >= 255) {
      // Once: the router takes the window off the stack on this message.
      reported = true;
      K_GuiEvent event;
      event.sender = this;
      event.code = choice == 1 ? MSG_PLAY : MSG_LEAVE;
      event.senderName = GetName();
      SendEvent(&event);
    }
  }
  picture.Render();
  retryButton.Render();
  leaveButton.Render();
  // Drawn last, so that the black covers the buttons too.
  overlay.Render();
}
