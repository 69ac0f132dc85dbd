/*
 * Asks a yes/no question on a panel that flies in, and keeps the answer for whoever reads it after
 * MSG_PLAY. SetMode chooses the text and Show opens a new round; neither touches what the other
 * sets, so they may be called in either order. Mouse presses and released keys both reach
 * OnMessage as CTL_PRESSED, where the first one decides. Render drives the flight in and, once
 * Hide has cleared the visible flag, out again.
 */
#include "screens/k_restart_wnd.h"

#include "engine/k_message_codes.h"
#include "engine/k_resource_ids.h"
#include "engine/k_restart_modes.h"
#include "engine/k_utils.h"
#include "platform/hge.h"

namespace {
constexpr float kPathX = 188;
constexpr float kCentreX = 400;
constexpr uint32_t kQuestionColour = 0xFF693915;
constexpr int kYesText = 13;
constexpr int kNoText = 14;

struct ModeText {
  int mode;
  int slot;
};
// Every other mode asks "Are you sure?" (15).
constexpr ModeText kModeTexts[] = {
    {ASK_RESTART, 12},
    {ASK_LEVEL_LOST, 12},
    {ASK_CONTINUE, 22},
};
constexpr int kOtherText = 15;
}  // namespace

// The initialisers of both buttons call lang_.Text, so lang_ has to stay declared before them in
// the class: members are built in declaration order.
K_RestartWnd::K_RestartWnd()
    : fly_({kPathX, -365}, {kPathX, 0}, {kPathX, 100}, {kPathX, 191}),
      panel(new K_Object(585, 265)),
      yesButton(MakeScreenButton<K_MenuPlayBtn>(this, "ok_btn", lang_.Text(kYesText))),
      noButton(MakeScreenButton<K_MenuBtn>(this, "no_btn", lang_.Text(kNoText))),
      question(new K_TextObject(ScreenFont(FONT_BUTTONS))) {
  panel->SetTexture(TEX_MENU2);
  panel->SetTextureRect(0, 745, 585, 265);
  panel->SetScale(0.724f, 0.754f);
  question->SetAlign(2);
  question->SetScale(0.8f);
  question->SetColor(kQuestionColour);
  // Gives the text object a question before the first SetMode; mode itself stays 0 until then.
  question->SetText(lang_.Text(QuestionText(ASK_RESTART)));
  const K_Point& start = fly_.GetPoint();
  Layout(start.x, start.y);
}

// The body runs before the members are destroyed, so the captioned objects are gone before lang_
// gives up its hold on the table.
K_RestartWnd::~K_RestartWnd() {
  delete question;
  delete noButton;
  delete yesButton;
  delete panel;
}

// The first matching row wins: ASK_CONTINUE gives slot 22, while a mode without a row falls
// through to 15.
int K_RestartWnd::QuestionText(int forMode) {
  for (const ModeText& m : kModeTexts)
    if (m.mode == forMode) return m.slot;
  return kOtherText;
}

void K_RestartWnd::SetMode(int newMode) {
  mode = newMode;
  question->SetText(lang_.Text(QuestionText(mode)));
}

// The question keeps its x at 400 whatever px is, and follows the panel only in height: with py
// 100 it stands at y 172 and the yes button at 207.
void K_RestartWnd::Layout(float px, float py) {
  x = px;
  y = py;
  panel->SetPosition(px + 1, py + 1);
  yesButton->SetX(px + 58);
  yesButton->SetY(py + 107);
  noButton->SetX(px + 226);
  noButton->SetY(py + 108);
  question->X() = kCentreX;
  question->Y() = py + 72;
}

// No delay during the fly-in: the buttons take the mouse at once.
void K_RestartWnd::OnMouseDown(float px, float py) {
  yesButton->OnMouseDown(px, py);
  noButton->OnMouseDown(px, py);
}
void K_RestartWnd::OnMouseMove(float px, float py) {
  yesButton->OnMouseMove(px, py);
  noButton->OnMouseMove(px, py);
}
void K_RestartWnd::OnMouseUp(float px, float py) {
  yesButton->OnMouseUp(px, py);
  noButton->OnMouseUp(px, py);
}

// Keys act on release, like a press that has ended.
void K_RestartWnd::OnKeyUp(uint8_t key, uint8_t) {
  if (!visible) return;
  if (key == HGEK_ESCAPE)
    SendControlEvent(*this, CTL_PRESSED, noButton->GetName());
  else if (key == HGEK_ENTER)
    SendControlEvent(*this, CTL_PRESSED, yesButton->GetName());
}

void K_RestartWnd::Show() {
  fly_.Start();
  visible = 1;
  // Opens the question again; answer keeps its last value until the next press, so it means
  // something only after MSG_PLAY.
  answered = false;
}

void K_RestartWnd::Hide() { visible = 0; }

void K_RestartWnd::OnMessage(K_GuiEvent* event) {
  // The press decides, once per showing.
  if (event->code != CTL_PRESSED || !visible || answered) return;
  // Set before the send, so a press that arrives while MSG_PLAY is being handled is already
  // refused.
  answered = true;
  // Any sender other than the yes button counts as no.
  answer = StrEqual(event->senderName, yesButton->GetName()) ? 1 : 0;
  K_GuiEvent play;
  play.sender = this;
  play.code = MSG_PLAY;
  play.senderName = GetName();
  SendEvent(&play);
}

void K_RestartWnd::Render() {
  fly_.Update(*this, visible != 0, [this](float px, float py) { Layout(px, py); });
  fly_.RenderDimmer();
  panel->Render();
  question->Render();
  yesButton->Render();
  noButton->Render();
}
