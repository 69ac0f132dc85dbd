/*
 * Turns the name entry into a message box by replacing two parts the base class built and
 * overriding the answer, the keys and the layout. Show runs the base Show first, then overwrites
 * the default name it put on the text line with the message of the current mode, so SetMode has to
 * come before Show.
 */
#include "screens/k_dialog_wnd.h"

#include "engine/k_menu_btn.h"
#include "engine/k_message_codes.h"
#include "engine/k_object.h"
#include "engine/k_resource_ids.h"
#include "platform/hge.h"

namespace {

constexpr float kOkX = 329;
constexpr float kOkDy = 105;
constexpr float kTextDy = 72;
constexpr float kCentreX = 400;

constexpr int kTextOk = 11;

struct ModeText {
  int mode;
  int slot;
};
constexpr ModeText kModeTexts[] = {
    {DIALOG_CANNOT_DELETE_CURRENT, 20},
    {DIALOG_NAME_TAKEN, 21},
    {DIALOG_SAVE_FAILED, 23},
};

}  // namespace

K_DialogWnd::K_DialogWnd() {
  // The base constructor allocated this panel and the base destructor deletes whichever one the
  // pointer holds, so the old one goes first.
  delete panel;
  panel = new K_Object(585, 265);
  panel->SetTexture(TEX_MENU2);
  panel->SetTextureRect(0, 745, 585, 265);
  panel->SetScale(0.724f, 0.754f);
  delete textView;
  textView = new K_TextObject(ScreenFont(FONT_BUTTONS));
  textView->SetScale(0.8f);
  textView->SetColor(0x693915);
  SetButtonCaption(*okButton, lang_.Text(kTextOk));
  label.SetText("");
  // The base constructor could only reach its own SetPosition; this call places the new parts, at
  // the path's start of y = -317.
  SetPosition(x, fly_.GetPoint().y);
}

// Only Enter acts: the box shows a message, it takes no typing.
void K_DialogWnd::OnKeyDown(uint8_t key, uint8_t) {
  if (visible && key == HGEK_ENTER) SendControlEvent(*this, CTL_PRESSED, okButton->GetName());
}

void K_DialogWnd::Show() {
  K_EnterNameWnd::Show();
  text.clear();
  textView->SetText("");
  ApplyModeText();
}

void K_DialogWnd::ApplyModeText() {
  for (const ModeText& m : kModeTexts)
    if (m.mode == mode) textView->SetText(lang_.Text(m.slot));
}

void K_DialogWnd::SetPosition(float px, float py) {
  panel->SetPosition(px + 1, py + 1);
  okButton->SetX(kOkX);
  okButton->SetY(py + kOkDy);
  textView->X() = kCentreX;
  textView->Y() = py + kTextDy;
}

void K_DialogWnd::OnOk(K_GuiEvent* event) {
  event->code = MSG_CLOSE;
  event->senderName = GetName();
  SendEvent(event);
}
