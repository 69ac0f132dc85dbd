/*
 * Draws the menu over the town and turns clicks into messages for the rest of the game. Mouse
 * input is handed to each button, and a released button comes back through OnMessage, which tells
 * the buttons apart by name. Options and exit are passed on there and then, while play and credits
 * only record a choice and set closing; Render then fades to black and sends the message. Render
 * has to keep running for that, and Show has to be called before the menu takes input again.
 */
#include "screens/k_menu_wnd.h"

#include <algorithm>
#include <string>

#include "engine/k_menu_btn.h"
#include "engine/k_message_codes.h"
#include "engine/k_music_fader.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_text_object.h"
#include "engine/k_utils.h"
#include "platform/hge.h"
#include "screens/k_fly_in.h"
#include "town/k_town.h"

namespace {

constexpr float kGreetingY = 525, kHintY = 555, kCentreX = 400;
constexpr float kGreetingLeft = 300, kGreetingRight = 500;  // the strip between the lines
constexpr float kFadePerSecond = 400;
constexpr uint32_t kLineColour = 0xFFFFFF;
constexpr uint32_t kLineHoverColour = 0xFFCCFF;

struct MenuButton {
  const char* name;
  float x, y;
  int text;
};
// The last number is the line in the language table, which does not follow the order on screen:
// credits is 3 and exit is 2.
constexpr MenuButton kPlay{"play_btn", 328, 265, 0};
constexpr MenuButton kOptions{"options_btn", 329, 325, 1};
constexpr MenuButton kCredits{"credits_btn", 329, 385, 3};
constexpr MenuButton kExit{"exit_btn", 329, 445, 2};
static_assert(kPlay.x + 144 <= 800 && kExit.y + 58 <= kGreetingY, "the buttons stand on screen, above the greeting");

constexpr int kTextHello = 10;
constexpr int kTextSwitchHint = 17;

// The menu owns the button returned here and deletes it in its destructor.
template <class Button>
Button* Build(K_IWindow* owner, const K_LangHold& lang, const MenuButton& b) {
  Button* button = MakeScreenButton<Button>(owner, b.name, lang.Text(b.text));
  button->SetX(b.x);
  button->SetY(b.y);
  return button;
}

}  // namespace

K_MenuWnd::K_MenuWnd() {
  langTable = lang_.Get();
  logo = new K_Object(725, 470);
  logo->SetTexture(TEX_LOGO);
  logo->SetTextureRect(0, 0, 725, 470);
  logo->SetPosition(217, 25);
  // At half scale the logo is about 362 px wide, so with its left edge at 217 its middle lies near
  // x = 398, almost the centre of the screen.
  logo->SetScale(0.5f, 0.5f);
  overlay.SetColor(0x000000);
  overlay.SetAlpha(0);
  nameBand.SetTexture(TEX_MENU5);
  nameBand.SetTextureRect(315, 700, 650, 150);
  nameBand.SetAlpha(180);
  playButton = Build<K_MenuPlayBtn>(this, lang_, kPlay);
  optionsButton = Build<K_MenuBtn>(this, lang_, kOptions);
  creditsButton = Build<K_MenuBtn>(this, lang_, kCredits);
  exitButton = Build<K_MenuBtn>(this, lang_, kExit);
  greeting = new K_TextObject(ScreenFont(FONT_GOLD));
  greeting->X() = kCentreX;
  greeting->Y() = kGreetingY;
  greeting->SetScale(0.8f);
  greeting->SetColor(kLineColour);
  hint = new K_TextObject(ScreenFont(FONT_GOLD));
  hint->X() = kCentreX;
  hint->Y() = kHintY;
  hint->SetScale(0.6f);
  town = GetTown();
  // Has to follow the creation of both lines, since it sets their texts. The greeting stands
  // without a name until a player becomes current.
  SetUserName("");
}

// The town is the game's, shared with the town window and the other backdrops; the
// application releases it at shutdown.
K_MenuWnd::~K_MenuWnd() {
  delete logo;
  delete playButton;
  delete optionsButton;
  delete creditsButton;
  delete exitButton;
  delete greeting;
  delete hint;
}

void K_MenuWnd::SetUserName(const char* userName) {
  // A null name is treated as an empty one, because adding a null pointer to a std::string is
  // undefined.
  greeting->SetText((std::string(lang_.Text(kTextHello)) + ", " + (userName ? userName : "")).c_str());
  hint->SetText(lang_.Text(kTextSwitchHint));
}

bool K_MenuWnd::IsOnGreeting(float px, float py) const {
  if (greeting->HitTest(px, py) || hint->HitTest(px, py)) return true;
  // Closes the gap between the two lines, so that the highlight does not go out while the pointer
  // moves from one to the other. A point at (400, 540) counts even if neither text is hit.
  return py >= kGreetingY && py <= kHintY && px > kGreetingLeft && px < kGreetingRight;
}

void K_MenuWnd::OnMouseDown(float px, float py) {
  if (closing || !visible) return;
  playButton->OnMouseDown(px, py);
  optionsButton->OnMouseDown(px, py);
  creditsButton->OnMouseDown(px, py);
  exitButton->OnMouseDown(px, py);
  // A press here is not used up: the town and the bird below still receive it. The menu must
  // therefore outlive the handling of this message.
  if (IsOnGreeting(px, py)) {
    if (g_resources) g_resources->PlaySound(SND_MOUSE_CLICK, false);
    K_GuiEvent event;
    event.sender = this;
    event.code = MSG_CHANGE_USER;
    event.senderName = GetName();
    SendEvent(&event);
  }
  if (town) town->OnMouseDown(px, py);
  bird.OnMouseDown(px, py);
}

void K_MenuWnd::OnMouseMove(float px, float py) {
  if (closing || !visible) return;
  playButton->OnMouseMove(px, py);
  optionsButton->OnMouseMove(px, py);
  creditsButton->OnMouseMove(px, py);
  exitButton->OnMouseMove(px, py);
  const uint32_t colour = IsOnGreeting(px, py) ? kLineHoverColour : kLineColour;
  greeting->SetColor(colour);
  hint->SetColor(colour);
  if (town) town->OnMouseMove(px, py);
}

void K_MenuWnd::OnMouseUp(float px, float py) {
  if (closing || !visible) return;
  playButton->OnMouseUp(px, py);
  optionsButton->OnMouseUp(px, py);
  creditsButton->OnMouseUp(px, py);
  exitButton->OnMouseUp(px, py);
  if (town) town->OnMouseUp(px, py);
}

void K_MenuWnd::OnKeyDown(uint8_t key, uint8_t) {
  if (closing || !visible) return;
  // Carries the play button's name, the one OnMessage looks for, so Enter goes through the same
  // fade as a click.
  if (key == HGEK_ENTER) SendControlEvent(*this, CTL_RELEASED, playButton->GetName());
}

void K_MenuWnd::Show() {
  if (g_musicFader) g_musicFader->FadeIn(MUS_THEME, true);
  visible = 1;
  overlay.SetAlpha(0);
  // While closing is set every input handler returns early, so a menu shown again after a fade
  // would stay dead without this reset.
  closing = false;
  fadeReported = false;
}

void K_MenuWnd::Hide() { visible = 0; }

void K_MenuWnd::OnMessage(K_GuiEvent* event) {
  // The closing test also keeps the first choice: a release that arrives during the fade cannot
  // turn play into credits.
  if (!event || closing || !visible || event->code != CTL_RELEASED) return;
  const char* sender = event->senderName;
  if (StrEqual(sender, playButton->GetName())) {
    choice = kChosePlay;
    closing = true;
  } else if (StrEqual(sender, creditsButton->GetName())) {
    choice = kChoseCredits;
    closing = true;
  } else if (StrEqual(sender, exitButton->GetName()) ||
             StrEqual(sender, optionsButton->GetName())) {
    // The button's own event is reused, with its code and name replaced so that it goes out in the
    // menu's name.
    event->code = StrEqual(sender, exitButton->GetName()) ? MSG_CLOSE : MSG_OPEN_OPTIONS;
    event->senderName = GetName();
    SendEvent(event);
  }
}

// The band is stretched behind the line with 40 px either side.
void K_MenuWnd::DrawBandBehind(K_TextObject& line, float above) {
  const float width = line.GetWidth() + 80;
  const float height = line.GetHeight() + 55;
  nameBand.SetScale(width / 650.0f, height / 200.0f);
  // The line's X is its centre, so half the width and the 40 px margin are taken off to find the
  // band's left edge.
  nameBand.SetPosition(line.X() - line.GetWidth() / 2 - 40, line.Y() - above);
  nameBand.Render();
}

void K_MenuWnd::Render() {
  const float dt = K_FlyIn::EngineDelta();
  // Painting goes from back to front: the town comes first, each band before its text, and the
  // black overlay after everything else.
  if (town) town->Update();
  logo->Render();
  playButton->Render();
  optionsButton->Render();
  creditsButton->Render();
  exitButton->Render();
  DrawBandBehind(*greeting, 35);
  DrawBandBehind(*hint, 33);
  greeting->Render();
  hint->Render();
  bird.Update(dt);
  if (!closing) return;
  // The fade takes 255 / 400, about 0.64 s, whatever the frame rate.
  const float alpha = std::min(255.0f, overlay.GetAlpha() + kFadePerSecond * dt);
  overlay.SetAlpha(alpha);
  overlay.Render();
  // A menu hidden in the middle of the fade sends nothing. Once the message is out, the overlay
  // stays fully black on later frames until Show clears it.
  if (alpha < 255.0f || !visible || fadeReported) return;
  fadeReported = true;  // once, whether or not the menu is hidden at once
  K_GuiEvent event;
  event.sender = this;
  event.code = choice == kChoseCredits ? MSG_OPEN_CREDITS : MSG_PLAY;
  event.senderName = GetName();
  SendEvent(&event);
}
