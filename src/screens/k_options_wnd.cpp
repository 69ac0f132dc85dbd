#include "screens/k_options_wnd.h"

#include "engine/k_engine.h"
#include "engine/k_message_codes.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_settings.h"
#include "engine/k_utils.h"
#include "platform/hge.h"

namespace {
constexpr float kPathX = 220;
constexpr float kCloseX = 328;  // fixed; only its height follows the panel
constexpr int kCloseText = 8;
constexpr int kMusicText = 28;
constexpr int kSoundText = 29;
constexpr int kCursorText = 25;
constexpr int kScreenText = 24;

bool EngineWindowed() { return g_hge == nullptr || g_hge->System_GetState(HGE_WINDOWED); }

// Volumes 0..100 from a slider value, in float as the settings keep them: a step of 0.05 down
// from 1 is 95, where a double product would truncate to 94.
float VolumeOf(const K_Slider& slider) { return slider.GetValue() * 100.0f; }

template <class Slider>
Slider* MakeSlider(K_IWindow* owner, const char* name, const char* caption) {
  auto* slider = new Slider();
  slider->SetName(name);
  slider->SetHandler(owner, &K_IWindow::OnMessage);
  slider->SetText(caption);
  slider->SetValue(1.0f);
  return slider;
}

K_CheckBox* MakeBox(K_IWindow* owner, const char* name, const char* caption) {
  auto* box = new K_CheckBox();
  box->SetName(name);
  box->SetHandler(owner, &K_IWindow::OnMessage);
  SetButtonCaption(*box, caption);
  return box;
}
}  // namespace

K_Options::K_Options()
    : fly_({kPathX, -357}, {kPathX, 0}, {kPathX, 100}, {kPathX, 143}),
      panel(new K_Object(535, 500)),
      closeButton(MakeScreenButton<K_MenuPlayBtn>(this, "close_btn", lang_.Text(kCloseText))),
      musicSlider(MakeSlider<K_SliderOpt>(this, "slider1", lang_.Text(kMusicText))),
      soundSlider(MakeSlider<K_SliderOpt>(this, "slider2", lang_.Text(kSoundText))),
      cursorBox(MakeBox(this, "cursor", lang_.Text(kCursorText))),
      screenBox(MakeBox(this, "screen", lang_.Text(kScreenText))) {
  panel->SetTexture(TEX_MENU2);
  panel->SetTextureRect(0, 220, 535, 500);
  panel->SetScale(0.667f, 0.667f);
  const K_Point& start = fly_.GetPoint();
  Layout(start.x, start.y);
}

K_Options::~K_Options() {
  delete screenBox;
  delete cursorBox;
  delete soundSlider;
  delete musicSlider;
  delete closeButton;
  delete panel;
}

void K_Options::Layout(float px, float py) {
  x = px;
  y = py;
  panel->SetPosition(px, py);
  closeButton->SetX(kCloseX);
  closeButton->SetY(py + 293);
  screenBox->SetX(px + 72);
  screenBox->SetY(py + 200);
  cursorBox->SetX(px + 72);
  cursorBox->SetY(py + 235);
  musicSlider->SetX(px + 95);
  musicSlider->SetY(py + 129);
  soundSlider->SetX(px + 95);
  soundSlider->SetY(py + 176);
}

void K_Options::OnMouseDown(float px, float py) {
  closeButton->OnMouseDown(px, py);
  cursorBox->OnMouseDown(px, py);
  screenBox->OnMouseDown(px, py);
  musicSlider->OnMouseDown(px, py);
  soundSlider->OnMouseDown(px, py);
}

void K_Options::OnMouseUp(float px, float py) {
  closeButton->OnMouseUp(px, py);
  cursorBox->OnMouseUp(px, py);
  screenBox->OnMouseUp(px, py);
  musicSlider->OnMouseUp(px, py);
  soundSlider->OnMouseUp(px, py);
}

// The check boxes get no moves.
void K_Options::OnMouseMove(float px, float py) {
  closeButton->OnMouseMove(px, py);
  musicSlider->OnMouseMove(px, py);
  soundSlider->OnMouseMove(px, py);
}

// No input delay: Esc or Enter closes during the fly-in too.
void K_Options::OnKeyDown(uint8_t key, uint8_t) {
  if (visible && (key == HGEK_ESCAPE || key == HGEK_ENTER))
    SendControlEvent(*this, CTL_RELEASED, closeButton->GetName());
}

void K_Options::Show() {
  musicSlider->SetValue(g_settings.musicVolume / 100.0f);
  soundSlider->SetValue(g_settings.soundVolume / 100.0f);
  visible = 1;
  fly_.Start();
  cursorBox->SetChecked(g_settings.ownCursor != 0);
  screenBox->SetChecked(!EngineWindowed());
}

void K_Options::Hide() { visible = 0; }

void K_Options::OnMessage(K_GuiEvent* event) {
  if (event->code == CTL_RELEASED) {
    if (StrEqual(event->senderName, closeButton->GetName())) {
      K_GuiEvent close;
      close.sender = this;
      close.code = MSG_CLOSE;
      close.senderName = GetName();
      SendEvent(&close);
    } else if (StrEqual(event->senderName, cursorBox->GetName())) {
      // With the game's own cursor the system pointer is hidden.
      g_settings.ownCursor = cursorBox->IsChecked() ? 1 : 0;
      if (g_hge) g_hge->System_SetState(HGE_HIDEMOUSE, g_settings.ownCursor != 0);
    } else if (StrEqual(event->senderName, screenBox->GetName())) {
      // The box has toggled itself; Render keeps it equal to the engine's mode.
      if (g_hge) g_hge->System_SetState(HGE_WINDOWED, !g_hge->System_GetState(HGE_WINDOWED));
    }
  }
  // Sliders report on the press as well as on drags and steps; the slider holds the new value.
  if (StrEqual(event->senderName, musicSlider->GetName())) {
    g_settings.musicVolume = VolumeOf(*musicSlider);
    if (g_resources) g_resources->SetMusicVolume(int(g_settings.musicVolume));
  } else if (StrEqual(event->senderName, soundSlider->GetName())) {
    g_settings.soundVolume = VolumeOf(*soundSlider);
    if (g_resources) g_resources->SetSoundVolume(int(g_settings.soundVolume));
  }
}

void K_Options::Render() {
  fly_.Update(*this, visible != 0, [this](float px, float py) { Layout(px, py); });
  fly_.RenderDimmer();
  panel->Render();
  closeButton->Render();
  musicSlider->Render();
  soundSlider->Render();
  cursorBox->Render();
  screenBox->Render();
  // The box always shows the real mode, whatever the click did.
  screenBox->SetChecked(!EngineWindowed());
}
