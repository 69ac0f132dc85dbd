/*
 * Drops a panel of four buttons over the level and turns a release on one of them, or a key, into
 * one message to the router. Button clicks and keys meet in OnMessage, which finds the sender's
 * name in kRows. The flight advances only in Render, which moves window, panel and buttons
 * together through Layout. Hide therefore only clears the visible flag, and Render has to go on
 * being called for the panel to leave.
 */
#include "screens/k_pause_wnd.h"

#include "engine/k_message_codes.h"
#include "engine/k_resource_ids.h"
#include "engine/k_utils.h"
#include "platform/hge.h"

namespace {
constexpr float kPathX = 260;
constexpr float kButtonDx = 69;

// The buttons, top to bottom: name, text, offset below the panel's top, what a click sends
// and the pending action it leaves (none: unchanged). The restart button keeps its old name.
struct ButtonRow {
  const char* name;
  int text;
  float dy;
  int message;
  int action;
};
// The row index is also the index into buttons, and OnMessage matches by these names, so a name
// must be unique.
constexpr ButtonRow kRows[] = {
    {"resume_btn", 8, 105, MSG_RESUME, PAUSE_ACTION_RESUME},
    {"options_btn", 7, 161, MSG_ASK_RESTART, PAUSE_ACTION_RESTART},
    {"help_btn", 1, 215, MSG_OPEN_OPTIONS, PAUSE_ACTION_NONE},
    {"menu_btn", 6, 270, MSG_TO_MENU, PAUSE_ACTION_MENU},
};
static_assert(sizeof(kRows) / sizeof(kRows[0]) == 4);
// Has to follow the resume row if the rows are reordered: it picks the button's class and the
// button that the keys stand for.
constexpr int kResume = 0;
}  // namespace

K_PauseWnd::K_PauseWnd()
    : fly_({kPathX, -357}, {kPathX, 0}, {kPathX, 100}, {kPathX, 151}),
      panel(new K_Object(420, 170)) {
  panel->SetTexture(TEX_MENU3);
  panel->SetTextureRect(0, 845, 420, 170);
  panel->SetScale(0.667f, 0.667f);
  for (int i = 0; i < 4; ++i) {
    const ButtonRow& row = kRows[i];
    if (i == kResume)
      buttons[i] = MakeScreenButton<K_MenuPlayBtn>(this, row.name, lang_.Text(row.text));
    else
      buttons[i] = MakeScreenButton<K_MenuBtn>(this, row.name, lang_.Text(row.text));
  }
  const K_Point& start = fly_.GetPoint();
  Layout(start.x, start.y);
}

K_PauseWnd::~K_PauseWnd() {
  for (K_Button* button : buttons) delete button;
  delete panel;
}

// Everything hangs off the panel's corner: with px 260 the buttons sit at x 329, and with py 0 the
// first one is at y 105.
void K_PauseWnd::Layout(float px, float py) {
  x = px;
  y = py;
  panel->SetPosition(px, py);
  for (int i = 0; i < 4; ++i) {
    buttons[i]->SetX(px + kButtonDx);
    buttons[i]->SetY(py + kRows[i].dy);
  }
}

// TakesInput looks at the flight alone, so a panel that has just been hidden may still pass clicks
// on; OnMessage drops them by the visible flag.
void K_PauseWnd::OnMouseDown(float px, float py) {
  if (!TakesInput()) return;
  for (K_Button* button : buttons) button->OnMouseDown(px, py);
}
void K_PauseWnd::OnMouseMove(float px, float py) {
  if (!TakesInput()) return;
  for (K_Button* button : buttons) button->OnMouseMove(px, py);
}
void K_PauseWnd::OnMouseUp(float px, float py) {
  if (!TakesInput()) return;
  for (K_Button* button : buttons) button->OnMouseUp(px, py);
}

// Esc and Enter both resume, once the panel is in.
void K_PauseWnd::OnKeyDown(uint8_t key, uint8_t) {
  if (!visible || !TakesInput() || (key != HGEK_ESCAPE && key != HGEK_ENTER)) return;
  SendControlEvent(*this, CTL_RELEASED, buttons[kResume]->GetName());
}

void K_PauseWnd::Show() {
  fly_.Start();
  visible = 1;
  // Without this reset, a choice from an earlier pause would still be pending after one that ends
  // another way.
  action = PAUSE_ACTION_NONE;
}

void K_PauseWnd::Hide() { visible = 0; }

void K_PauseWnd::OnMessage(K_GuiEvent* event) {
  // A closing panel takes no second choice: it would change the question asked after it.
  if (event->code != CTL_RELEASED || !visible) return;
  for (const ButtonRow& row : kRows) {
    if (!StrEqual(event->senderName, row.name)) continue;
    // Stored before the message goes out, so a receiver that calls GetAction while handling it
    // already sees the new choice.
    if (row.action != PAUSE_ACTION_NONE) action = row.action;
    K_GuiEvent out;
    out.sender = this;
    out.code = row.message;
    out.senderName = GetName();
    SendEvent(&out);
    return;
  }
}

void K_PauseWnd::Render() {
  // The flight moves first, so panel and buttons are drawn at this frame's place, on top of the
  // dimmer.
  fly_.Update(*this, visible != 0, [this](float px, float py) { Layout(px, py); });
  fly_.RenderDimmer();
  panel->Render();
  for (K_Button* button : buttons) button->Render();
}
