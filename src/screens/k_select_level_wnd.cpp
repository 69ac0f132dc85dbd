/*
 * Turns the name entry into a number field: keys edit text, and OK or Enter leads to OnOk, which
 * checks the number and sends it.
 */
#include "screens/k_select_level_wnd.h"

#include "engine/k_menu_btn.h"
#include "engine/k_message_codes.h"
#include "platform/hge.h"

namespace {
constexpr int kTextGo = 35;
constexpr int kLastLevel = 999;
}  // namespace

K_SelectLevel::K_SelectLevel() { SetButtonCaption(*okButton, lang_.Text(kTextGo)); }

void K_SelectLevel::Show() {
  K_EnterNameWnd::Show();
  // Comes after the base Show, so any text that put in is dropped.
  text.clear();
  ShowTextWithCaret();
}

void K_SelectLevel::OnKeyDown(uint8_t key, uint8_t chr) {
  if (!visible) return;
  if (key == HGEK_BACKSPACE) {
    if (!text.empty()) text.pop_back();
    ShowTextWithCaret();
  } else if (key >= HGEK_0 && key <= HGEK_0 + 9 && chr >= '0' && chr <= '9') {
    // A fourth digit is ignored.
    if (text.size() < kMaxDigits) text.push_back(static_cast<char>(chr));
    ShowTextWithCaret();
  }
  if (key == HGEK_ENTER) SendControlEvent(*this, CTL_PRESSED, okButton->GetName());
}

void K_SelectLevel::OnOk(K_GuiEvent* event) {
  // The text holds digits only, at most three.
  int level = 0;
  // Leading zeros do no harm: "042" runs 0, 4, 42.
  for (char c : text) level = level * 10 + (c - '0');
  // Empty text or "000" leaves the window open with nothing sent.
  if (text.empty() || level < 1 || level > kLastLevel) return;
  event->code = MSG_CLOSE;
  event->senderName = GetName();
  event->intValue = level;
  SendEvent(event);
  Hide();
}
