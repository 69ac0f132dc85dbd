/*
 * Runs the credits as a scrolling list under a black overlay that fades in and out. One timer, set
 * by Show and counted down in Render, controls both when the list starts to move and when a click
 * is accepted. Scroll changes y and places the logo and entries from it; the headings take their
 * height from the entries, so Scroll has to run before they are drawn. A click only sets closing,
 * and Render sends the message once the overlay is fully black.
 */
#include "screens/k_credits_wnd.h"

#include <algorithm>
#include <string>

#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_utils.h"
#include "town/k_town.h"

namespace {

// Text slots of the language table.
constexpr int kTextSpecialThanks = 60;

const char* const kFirstHeading = "Kelp Games:";
const char* const kSecondHeading = "Made with free software:";

// The entries in list order: the bird that stands for it, its look, the name line and the
// language text of the role line. A name line stays within about 20 letters, so that it
// clears the bird beside it. Entries 0-1 stand under the first heading, 2-5 under the
// second and 6-7 under the third.
struct CreditRow {
  int texture;
  int animation;
  const char* name;
  int role;
};
constexpr CreditRow kCredits[K_CreditsWnd::kEntryCount] = {
    {TEX_BIRD3, 36, "THE NESTWICK TEAM", 53},
    {TEX_BIRD7, 36, "AMBERVALE", 57},
    {TEX_BIRD2, 35, "CAIRO, LIBPNG", 56},
    {TEX_BIRD5, 35, "SDL2, SDL2_IMAGE", 54},
    {TEX_BIRD6, 34, "SDL2_MIXER, LIBOGG", 55},
    {TEX_BIRD4, 36, "FREETYPE, DEJAVU", 61},
    {TEX_BIRD8, 36, "GOOGLETEST", 58},
    {TEX_BIRD1, 35, "LIBVORBIS, LIBJPEG", 59},
};

// Evaluated by the static_assert below, so a name of 21 letters stops the build.
constexpr bool NamesFitBesideTheBird() {
  for (const CreditRow& row : kCredits)
    if (std::char_traits<char>::length(row.name) > 20) return false;
  return true;
}
static_assert(NamesFitBesideTheBird(), "a name line of more than 20 letters runs into its bird");

// Rows sit 250 px apart from 720 px below the scroll origin, with 100 px more before each
// further heading.
constexpr float kFirstRow = 720.0f;
constexpr float kRowStep = 250.0f;
// The gap adds up down the list: entry 1 stands at 720 + 250 = 970, entry 2 at 720 + 500 + 100 =
// 1320 and entry 7 at 720 + 1750 + 200 = 2670.
float HeadingGap(int entry) { return entry < 2 ? 0.0f : entry < 6 ? 100.0f : 200.0f; }

constexpr float kEntryX = 150.0f;
constexpr float kHeadingX = 40.0f;
constexpr float kHeadingAbove = 120.0f;
constexpr float kLogoX = 128.0f;
constexpr float kLogoY = 100.0f;

hgeFont* TextFont() { return g_resources != nullptr ? g_resources->GetFont(FONT_TEXT) : nullptr; }
float FrameDelta() { return g_hge != nullptr ? g_hge->Timer_GetDelta() : 0.0f; }

}  // namespace

K_CreditsWnd::K_CreditsWnd()
    : town(GetTown()), fadeOverlay(800, 600), dimLayer(800, 600), logo(725, 470),
      heading(TextFont()) {
  // Held until the destructor's Release; Render still reads the third heading from it.
  langTable = K_LangTable::GetInstance((GetWorkingDirectory() + "/source/lang/lang.lng").c_str());
  fadeOverlay.SetPosition(0, 0);
  fadeOverlay.SetColor(0x000000);
  dimLayer.SetPosition(0, 0);
  dimLayer.SetColor(0x000000);
  dimLayer.SetAlpha(150);
  logo.SetTexture(TEX_LOGO);
  logo.SetTextureRect(0, 2, 725, 470);
  logo.SetScale(0.75f, 0.75f);
  heading.SetScale(0.75f);
  heading.SetColor(0xFFFF00);
  heading.SetAlign(0);
  for (int i = 0; i < kEntryCount; ++i) {
    const CreditRow& row = kCredits[i];
    entries[i].SetTexts(row.name, langTable->GetText(row.role));
    entries[i].SetIcon(row.texture, row.animation);
    // Even entries have the bird on the left, odd ones on the right.
    entries[i].SetLayout(i % 2);
  }
}

K_CreditsWnd::~K_CreditsWnd() { K_LangTable::Release(); }

void K_CreditsWnd::OnMouseDown(float, float) {
  if (timer <= kClickGate) closing = 1;
}

void K_CreditsWnd::Show() {
  x = 0;
  y = 0;
  visible = 1;
  fadeOverlay.SetAlpha(255);
  // Scroll returns early while the timer is above 1.5, so it is zero for this one call, which lays
  // out the list at the top; the real 3 s are set afterwards.
  timer = 0;
  speed = 0;
  Scroll(0);
  timer = kShowTimer;
  closing = 0;
}

void K_CreditsWnd::Hide() { visible = 0; }

void K_CreditsWnd::Scroll(float dt) {
  if (timer > kStandTimer) return;
  y -= speed * dt;
  // At -2745 the last entry is at 2670 - 2745 = -75, above the screen. From 550 the logo comes in
  // at 650, below the 600 px height.
  if (y <= kWrapTop) y = kWrapStart;
  // Raised after the move, so a step uses the speed reached before it; full speed takes one
  // second.
  speed = std::min(kMaxSpeed, speed + kMaxSpeed * dt);
  logo.SetPosition(x + kLogoX, y + kLogoY);
  for (int i = 0; i < kEntryCount; ++i) {
    const float row = kFirstRow + kRowStep * static_cast<float>(i) + HeadingGap(i);
    entries[i].SetPosition(kEntryX, y + row);
  }
}

// One text object serves all three headings, so each is set, placed and drawn before the next.
void K_CreditsWnd::DrawHeading(const char* text, int entry) {
  heading.SetText(text);
  heading.X() = kHeadingX;
  heading.Y() = entries[entry].GetY() - kHeadingAbove;
  heading.Render();
}

void K_CreditsWnd::Render() {
  const float dt = FrameDelta();
  // Stops just below zero, which keeps both the scrolling and the click open.
  if (timer >= 0) timer -= dt;
  Scroll(dt);
  if (town != nullptr) town->Update();
  dimLayer.Render();
  logo.Render();
  DrawHeading(kFirstHeading, 0);
  DrawHeading(kSecondHeading, 2);
  DrawHeading(langTable->GetText(kTextSpecialThanks), 6);
  for (K_CreditEntry& entry : entries) entry.Render();

  float a = fadeOverlay.GetAlpha();
  if (closing) {
    if (a < 255) {
      a += kFadePerSecond * dt;
      if (a >= 255) {
        // Stored before sending: later frames find 255 and do not send the message again, while
        // the screen stays black.
        fadeOverlay.SetAlpha(255);
        fadeOverlay.Render();
        K_GuiEvent event;
        event.senderName = GetName();
        SendEvent(&event);
        return;
      }
    }
  } else if (a > 0) {
    // Fading in from 255 at 400 per second takes about 0.64 s, well before the first click counts
    // at 2.9 s.
    a = std::max(0.0f, a - kFadePerSecond * dt);
  }
  fadeOverlay.SetAlpha(a);
  fadeOverlay.Render();
}
