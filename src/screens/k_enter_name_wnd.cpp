#include "screens/k_enter_name_wnd.h"

#include <cstring>

#include "engine/k_memory_reader.h"
#include "engine/k_menu_btn.h"
#include "engine/k_message_codes.h"
#include "engine/k_object.h"
#include "engine/k_player_name.h"
#include "engine/k_profile_store.h"
#include "engine/k_resource_ids.h"
#include "platform/hge.h"

namespace {

// The panel slides straight down x = 188; fully in, it covers about 424x200 from (189, 192).
const K_Point kPathStart{188, -317};
const K_Point kPathControl1{188, -83};
const K_Point kPathControl2{188, 100};
const K_Point kPathEnd{188, 191};
constexpr float kOkX = 329;
constexpr float kOkDy = 115;
constexpr float kTextDy = 82;
constexpr float kLabelDy = 55;
constexpr float kCentreX = 400;

constexpr int kTextOk = 9;
constexpr int kTextPrompt = 70;
constexpr int kTextDefaultName = 71;

}  // namespace

K_EnterNameWnd::K_EnterNameWnd()
    : fly_(kPathStart, kPathControl1, kPathControl2, kPathEnd), label(ScreenFont(FONT_TEXT)) {
  langTable = lang_.Get();
  x = 188;
  y = 151;
  panel = new K_Object(635, 300);
  panel->SetTexture(TEX_MENU3);
  panel->SetTextureRect(0, 0, 635, 300);
  panel->SetScale(0.667f, 0.667f);
  okButton = MakeScreenButton<K_MenuBtn>(this, "ok_btn", lang_.Text(kTextOk));
  textView = new K_TextObject(ScreenFont(FONT_GOLD));
  textView->SetScale(0.8f);
  textView->SetColor(0xFFFFFF);
  label.SetScale(0.5f);
  label.SetColor(0x693915);
  label.SetText(lang_.Text(kTextPrompt));
  SetPosition(kPathStart.x, kPathStart.y);
}

K_EnterNameWnd::~K_EnterNameWnd() {
  delete panel;
  delete okButton;
  delete textView;
}

void K_EnterNameWnd::SetPosition(float px, float py) {
  panel->SetPosition(px + 1, py + 1);
  okButton->SetX(kOkX);
  okButton->SetY(py + kOkDy);
  textView->X() = kCentreX;
  textView->Y() = py + kTextDy;
  label.X() = kCentreX;
  label.Y() = py + kLabelDy;
}

// Once hidden (answered) the window slides out: its button no longer acts.
void K_EnterNameWnd::OnMouseDown(float px, float py) {
  if (visible) okButton->OnMouseDown(px, py);
}
void K_EnterNameWnd::OnMouseMove(float px, float py) {
  if (visible) okButton->OnMouseMove(px, py);
}
void K_EnterNameWnd::OnMouseUp(float px, float py) {
  if (visible) okButton->OnMouseUp(px, py);
}
void K_EnterNameWnd::OnKeyUp(uint8_t, uint8_t) {}

bool K_EnterNameWnd::AcceptsNameKey(uint8_t key, uint8_t chr) {
  // Each rule bounds the character from below and the key code from above, so the keypad
  // (codes 0x60..0x69) types no digits.
  const bool typed = (chr >= 'a' && key <= 'z') || chr == '_' || (chr >= 'A' && key <= 'Z') ||
                     (chr >= '0' && key <= '9') || chr >= 0xC0;
  if (key == HGEK_BACKSPACE) return true;
  if (!typed) return false;
  // The name becomes a file name; a control character never belongs in it either.
  if (chr < 0x20 || chr == 0x7F) return false;
  return std::strchr("\"*/:<>?\\|", chr) == nullptr;
}

bool K_EnterNameWnd::IsUsableName(const std::string& name) {
  return !name.empty() && name.size() <= kMaxName && IsValidPlayerName(name.c_str());
}

void K_EnterNameWnd::OnKeyDown(uint8_t key, uint8_t chr) {
  if (!visible) return;
  if (AcceptsNameKey(key, chr)) {
    if (!firstKeySeen) {  // the first key, backspace too, clears the default name
      firstKeySeen = 1;
      text.clear();
    }
    if (key == HGEK_BACKSPACE) {
      if (!text.empty()) text.pop_back();
    } else if (text.size() < kMaxName) {
      text.push_back(static_cast<char>(chr));
    }
    ShowTextWithCaret();
  }
  if (key == HGEK_ENTER) SendControlEvent(*this, CTL_PRESSED, okButton->GetName());
}

void K_EnterNameWnd::Show() {
  firstKeySeen = 0;
  fly_.Start();
  visible = 1;
  text = lang_.Text(kTextDefaultName);
  ShowTextWithCaret();
}

void K_EnterNameWnd::Hide() { visible = 0; }

void K_EnterNameWnd::Render() {
  fly_.Update(*this, visible != 0, [this](float px, float py) { SetPosition(px, py); });
  fly_.RenderDimmer();
  panel->Render();
  okButton->Render();
  textView->Render();
  label.Render();
}

void K_EnterNameWnd::OnMessage(K_GuiEvent* event) {
  // OK acts on its press; a window already answered and sliding out does nothing more.
  if (!event || !visible || event->code != CTL_PRESSED) return;
  OnOk(event);
}

void K_EnterNameWnd::OnOk(K_GuiEvent* event) {
  if (!IsUsableName(text)) return;
  K_ProfileStore* store = K_ProfileStore::GetInstance();
  const std::string path = store->PathOf(text);
  K_ProfileStore::Release();
  // A missing, empty or unreadable profile counts as new.
  const K_MemoryReader profile(path.c_str());
  event->code = profile.GetSize() > 0 ? MSG_CLOSE : MSG_RESUME;
  event->senderName = GetName();
  SendEvent(event);
}

void K_EnterNameWnd::ShowTextWithCaret() { textView->SetText((text + "|").c_str()); }
