/*
 * Runs a full-screen flash by its alpha: Show sets it, Render wears it down each frame and sends a
 * message when it drops below zero. The visible flag plays no part in the fade, so Hide does not
 * cut it short.
 */
#include "screens/k_foto_wnd.h"

#include "engine/k_message_codes.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "screens/k_fly_in.h"

namespace {
constexpr int kAdditive = BLEND_COLORADD | BLEND_ALPHAADD;
}

K_FotoWnd::K_FotoWnd() : flash(800.0f, 600.0f) {
  flash.SetPosition(0.0f, 0.0f);
  flash.SetColor(0xFFFFFF);
  flash.SetBlendMode(kAdditive);
  flash.SetAlpha(0.0f);
}

void K_FotoWnd::OnMouseDown(float, float) { Hide(); }
void K_FotoWnd::OnKeyDown(uint8_t, uint8_t) { Hide(); }

void K_FotoWnd::Show() {
  fadeSpeed = 0.0f;
  if (g_resources) g_resources->PlaySound(SND_PHOTO, false);
  flash.SetAlpha(kStartAlpha);
  visible = 1;
}

void K_FotoWnd::Hide() { visible = 0; }

// Runs while the window is on the stack, active or not.
void K_FotoWnd::Render() {
  float alpha = flash.GetAlpha();
  // The 0 stored at the end stops later frames here, so the message is not sent again.
  if (alpha <= 0.0f) return;
  const float dt = K_FlyIn::EngineDelta();
  // With frames of 0.1 s the speed goes 60, 120 and the alpha 174, 162.
  fadeSpeed += kFadeGrowth * dt;
  alpha -= fadeSpeed * dt;
  if (alpha < 0.0f) {
    alpha = 0.0f;
    K_GuiEvent event;
    event.sender = this;
    event.code = MSG_FINISHED;
    event.senderName = GetName();
    SendEvent(&event);
  }
  flash.SetAlpha(alpha);
  flash.Render();
}
