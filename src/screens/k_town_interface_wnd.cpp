/*
 * Runs the town screen: two sliding panels of buttons over the town, and the purchase of upgrades
 * one at a time. A purchase goes through OnMessage to Buy, which pays, queues the build and slides
 * the panels out; Render then notices when the flock, and later the hall, comes to rest, and saves
 * or announces the result. Leaving works by a fade: an action is stored, and UpdatePanels sends
 * its message once the screen is black. The profile's count of bought upgrades decides the page
 * and the button states, so a change to it needs a refresh.
 */
#include "screens/k_town_interface_wnd.h"

#include <algorithm>
#include <cmath>

#include "engine/k_effect_ids.h"
#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_message_codes.h"
#include "engine/k_music_fader.h"
#include "engine/k_profile_store.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_results_export.h"
#include "engine/k_text_object.h"
#include "engine/k_user_profile.h"
#include "engine/k_utils.h"
#include "town/k_town.h"
#include "town/k_upgrade_cost.h"

namespace {
constexpr int kMenuText = 6;
constexpr int kTutorialText = 52;
constexpr uint32_t kMenuTextColour = 0x074365;
constexpr float kCornerScale = 0.65f;
constexpr float kButtonGaps[K_TownIntrefaceWnd::kButtons] = {0, 0, 2, 3, 4};
constexpr float kDegToRad = 0.017453292f;
constexpr float kPointerTurn = 500 * kDegToRad;  // per second
constexpr float kPointerLaps = 8;                // radians of circling before each pause
constexpr float kBuildingHold = 10000;           // no refresh while a build runs
constexpr int kUpgradeCount = 35;

const char* const kMenuName = "menu_btn";
const char* const kHideName = "hide_btn";
const char* const kPlayName = "play_btn";

float Now() { return g_hge ? g_hge->Timer_GetTime() : 0; }

K_Object* Picture(float w, float h, int texture, float rx, float ry) {
  K_Object* o = new K_Object(w, h);
  o->SetTexture(texture);
  o->SetTextureRect(rx, ry, w, h);
  return o;
}

// A corner button: three images one above the other on texture 72, at the plate's scale.
K_Button* CornerButton(K_IWindow* owner, const char* name, float w, float h, float rx, float ry,
                       float step) {
  K_Button* b = new K_Button();
  b->SetNormalImage(Picture(w, h, TEX_MENU5, rx, ry));
  b->SetHoverImage(Picture(w, h, TEX_MENU5, rx, ry + step));
  b->SetPressedImage(Picture(w, h, TEX_MENU5, rx, ry + 2 * step));
  b->SetScale(kCornerScale);
  // OnMessage tells the corner buttons apart by this name, and OnKeyDown uses the menu button's
  // name for a key.
  b->SetName(name);
  b->SetHandler(owner, &K_IWindow::OnMessage);
  return b;
}
}  // namespace

K_TownIntrefaceWnd::K_TownIntrefaceWnd() {
  langTable = K_LangTable::GetInstance((GetWorkingDirectory() + "/source/lang/lang.lng").c_str());
  overlay.SetColor(0x000000);
  overlay.SetAlpha(0);
  bottomPanel = Picture(800, 110, TEX_MENU2, 0, 90);
  cornerPlate = Picture(151, 133, TEX_MENU5, 625, 0);
  cornerPlate->SetScale(kCornerScale, kCornerScale);
  menuButton = CornerButton(this, kMenuName, 129, 47, 800, 0, 50);
  auto* label = new K_TextObject(g_resources ? g_resources->GetFont(FONT_BUTTONS) : nullptr);
  label->SetText(langTable->GetText(kMenuText));
  label->SetColor(kMenuTextColour);
  menuButton->SetTextObject(label);
  menuButton->SetTextOffsetX(42);
  menuButton->SetTextOffsetY(6);
  hideButton = CornerButton(this, kHideName, 62, 59, 950, 0, 60);
  town = GetTown();
  hint = new K_HintTown();
  for (K_UpgradesButton*& b : upgrades) {
    b = new K_UpgradesButton();
    b->CreateImages();
    b->SetUpgrade(0);
    b->SetName("upgrades");
    b->SetHandler(this, &K_IWindow::OnMessage);
  }
  play = new K_PlayButton();
  play->CreateImages();
  play->SetName(kPlayName);
  play->SetHandler(this, &K_IWindow::OnMessage);
  PlaceBar();
  PlacePanel();
}

K_TownIntrefaceWnd::~K_TownIntrefaceWnd() {
  effects.Clear();
  delete bottomPanel;
  delete cornerPlate;
  delete menuButton;
  delete hideButton;
  for (K_UpgradesButton* b : upgrades) delete b;
  delete play;
  delete hint;
  // The language table and the town taken in the constructor are given back last, after the
  // objects built while they were held are gone.
  K_LangTable::Release();
  ReleaseTown();
}

int K_TownIntrefaceWnd::Bought() const { return profile ? profile->upgradesBought : 0; }

// There are five upgrades to a page: 12 bought gives page 2, upgrades 10 to 14. With all 35 bought
// the division would give 7, one past the last page, so page 6 stays.
int K_TownIntrefaceWnd::Page() const {
  const int b = Bought();
  return b < kUpgradeCount ? b / kButtons : 6;
}

bool K_TownIntrefaceWnd::Busy() const { return !town->IsFlockIdle() || !town->IsHallIdle(); }

bool K_TownIntrefaceWnd::IsAffordable(int index) const {
  if (!profile || index < 0 || index >= kUpgradeRows) return false;
  return IsCostAffordable(town->GetUpgradeCosts()[static_cast<size_t>(index)], *profile);
}

void K_TownIntrefaceWnd::SetProfile(K_UserProfile* p) {
  profile = p;
  const int page = Page();
  for (int i = 0; i < kButtons; ++i) upgrades[static_cast<size_t>(i)]->SetUpgrade(i + 5 * page);
  RefreshButtons();
}

// At most one button is NEXT. With 7 bought, page 1 shows 5 and 6 as BOUGHT, 7 as NEXT if the
// player can pay for it, and 8 and 9 as UNAVAILABLE.
void K_TownIntrefaceWnd::RefreshButtons() {
  const int b = Bought();
  for (K_UpgradesButton* button : upgrades) {
    const int index = button->GetUpgrade();
    int state = K_UpgradesButton::UNAVAILABLE;
    if (profile && index < b)
      state = K_UpgradesButton::BOUGHT;
    else if (profile && index == b && IsAffordable(b))
      state = K_UpgradesButton::NEXT;
    button->SetState(state);
  }
  // The first visit: the tutorial bird explains, the pointer circles the first upgrade.
  if (profile && !profile->townTutorialDone && upgrades[0]->GetState() == K_UpgradesButton::NEXT &&
      !pointerRunning) {
    // The pointerRunning flag keeps repeated refreshes from spawning a second pointer. It also
    // makes OnMessage refuse hiding, leaving and playing until the first purchase.
    pointer = effects.Spawn(FX_START, Now());
    pointerRunning = true;
    pointerAngle = 0;
    pointerPause = 0;
    tutorialShown = true;
    tutorial.SetText(langTable->GetText(kTutorialText));
    tutorial.SetSide(1);
    tutorial.UseTownBird();
    tutorial.Show();
  }
}

void K_TownIntrefaceWnd::RefreshOrTurnPage() {
  const int b = Bought();
  // The page turns once its last upgrade is bought: 5 bought moves on to upgrades 5 to 9. At 35
  // there is no further page, so the full one is only refreshed.
  if (b % kButtons != 0 || b >= kUpgradeCount)
    RefreshButtons();
  else
    SetProfile(profile);
}

void K_TownIntrefaceWnd::OnBuildFinished() {
  // With the hall still at work nothing comes back yet; Render takes the next step when the hall
  // falls idle.
  if (!town->IsHallIdle()) return;
  slideDirection = +1;
  refreshTimer = kRefreshTime;
  RefreshOrTurnPage();
  play->SetPulse(true);
  if (town->GetHallStage() > 6) {
    fading = true;
    action = ENDING;
  }
}

// --- input -------------------------------------------------------------------------------

void K_TownIntrefaceWnd::OnMouseDown(float px, float py) {
  town->OnMouseDown(px, py);  // the birds flee even while a build runs
  if (Busy() || fading) return;
  menuButton->OnMouseDown(px, py);
  hideButton->OnMouseDown(px, py);
  for (K_UpgradesButton* b : upgrades)
    if (b->GetState() == K_UpgradesButton::NEXT) b->OnMouseDown(px, py);
  play->OnMouseDown(px, py);
}

void K_TownIntrefaceWnd::OnMouseMove(float px, float py) {
  // Only the flock is checked here, unlike in the click handlers, so hovering still works while
  // the hall is busy.
  if (!town->IsFlockIdle() || fading) return;
  menuButton->OnMouseMove(px, py);
  hideButton->OnMouseMove(px, py);
  for (K_UpgradesButton* b : upgrades)
    if (b->GetState() != K_UpgradesButton::BOUGHT) b->OnMouseMove(px, py);
  play->OnMouseMove(px, py);
}

void K_TownIntrefaceWnd::OnMouseUp(float px, float py) {
  if (Busy() || fading) return;
  // Handled before the buttons, because the hide button's own release sets the direction to -1,
  // and testing it afterwards could slide the panels straight back.
  if (slideDirection == -1) {  // the hidden panels come back with any release
    RefreshOrTurnPage();
    slideDirection = +1;
  }
  menuButton->OnMouseUp(px, py);
  hideButton->OnMouseUp(px, py);
  for (K_UpgradesButton* b : upgrades)
    if (b->GetState() == K_UpgradesButton::NEXT) b->OnMouseUp(px, py);
  play->OnMouseUp(px, py);
}

void K_TownIntrefaceWnd::OnKeyDown(uint8_t key, uint8_t) {
  if (Busy() || fading) return;
  // Esc (27) and Enter (13) take the same path as the two buttons. The event is given no sender,
  // so OnMessage goes by the name alone.
  const char* name = key == 27 ? kMenuName : key == 13 ? kPlayName : nullptr;
  if (!name) return;
  K_GuiEvent event;
  event.code = CTL_RELEASED;
  event.senderName = name;
  OnMessage(&event);
}

int K_TownIntrefaceWnd::UpgradeSender(const void* sender) const {
  for (int i = 0; i < kButtons; ++i)
    if (sender == upgrades[static_cast<size_t>(i)]) return i;
  return -1;
}

void K_TownIntrefaceWnd::OnMessage(K_GuiEvent* event) {
  if (!event) return;
  const int button = UpgradeSender(event->sender);
  // During the first-visit tutorial only the first upgrade (and the keys, and the play button,
  // which the pointer still blocks) get through.
  if (profile && !profile->townTutorialDone && upgrades[0]->GetState() == K_UpgradesButton::NEXT &&
      event->sender) {
    const int first = upgrades[0]->GetUpgrade();
    const bool passes =
        (button >= 0 && upgrades[static_cast<size_t>(button)]->GetUpgrade() == first) ||
        (event->sender == play && first == 0);
    if (!passes) return;
  }
  const char* name = event->senderName;
  const bool named =
      StrEqual(name, kHideName) || StrEqual(name, kMenuName) || StrEqual(name, kPlayName);
  switch (event->code) {
    case CTL_HOVER_IN:
      if (!named && button >= 0) {
        hint->SetIndex(upgrades[static_cast<size_t>(button)]->GetUpgrade());
        hint->Show();
      }
      break;
    case CTL_HOVER_OUT:
      if (!named) hint->Hide();
      break;
    case CTL_RELEASED:
      if (StrEqual(name, kHideName)) {
        if (pointerRunning) break;
        slideDirection = -1;
        hint->Close();
      } else if (StrEqual(name, kMenuName) || StrEqual(name, kPlayName)) {
        if (Busy() || pointerRunning) break;
        const bool toPlay = StrEqual(name, kPlayName);
        // Only the choice is stored here. UpdatePanels sends the message when the overlay is fully
        // black, and the fading flag shuts out further clicks and keys meanwhile.
        action = toPlay ? PLAY : TO_MENU;
        fading = true;
        if (toPlay) hint->Close();
      } else if (button >= 0) {
        Buy(upgrades[static_cast<size_t>(button)]->GetUpgrade());
      }
      break;
    default:
      break;
  }
}

// Takes the upgrade's number, not its place on the page. Once upgradesBought has moved on, a
// repeated release with the same number fails the test against b, so an upgrade can't be paid for
// twice. The hint must already be set to this upgrade, as hovering over its button does, because
// the hint checks and pays the cost.
void K_TownIntrefaceWnd::Buy(int index) {
  const int b = Bought();
  // Only the next upgrade is ever bought, so the cost paid is the one shown.
  if (!profile || b >= kUpgradeCount || index != b || !hint->IsAffordable()) return;
  refreshTimer = kBuildingHold;
  hint->PayCost();
  slideDirection = -1;
  hint->Close();
  // Numbers count from 0, so buying upgrade 7 makes 8 bought, and 8 is also the value queued for
  // the build.
  profile->upgradesBought = index + 1;
  town->QueueBuild(index + 1);
  if (pointerRunning) {
    profile->townTutorialDone = 1;
    effects.StopEmitter(pointer);
    pointer = nullptr;
    pointerRunning = false;
    upgrades[0]->ResetAlpha();
    // The tutorialShown flag stays set, so Render goes on drawing the tutorial after its Hide,
    // until this window itself is hidden.
    tutorial.Hide();
  }
}

void K_TownIntrefaceWnd::Show() {
  visible = 1;
  slideDirection = +1;
  barY = kBarOut;
  panelY = kPanelOut;
  hint->Close();
  hint->SetVisible(false);
  // Resetting the overlay and the fading flag ends the message sent every frame at full black and
  // lets input through again.
  overlay.SetAlpha(0);
  fading = false;
  town->ClearParticles();
  if (g_musicFader) g_musicFader->FadeIn(MUS_THEME, true);
  play->SetPulse(false);
  PlaceBar();
  PlacePanel();
}

void K_TownIntrefaceWnd::Hide() {
  visible = 0;
  effects.Clear();
  // The cleared list no longer holds the emitter, so the pointer must go too. With pointerRunning
  // false the tutorial can start afresh at a later refresh if the first upgrade is still unbought.
  pointer = nullptr;
  pointerRunning = false;
  hint->Clear();
  tutorialShown = false;
}

// --- frame -------------------------------------------------------------------------------

void K_TownIntrefaceWnd::PlaceBar() {
  cornerPlate->SetPosition(703, barY);
  menuButton->SetX(712);
  menuButton->SetY(barY + 5);
  hideButton->SetX(733);
  hideButton->SetY(barY + 42);
}

void K_TownIntrefaceWnd::PlacePanel() { bottomPanel->SetPosition(0, panelY); }

void K_TownIntrefaceWnd::Send(int code) {
  K_GuiEvent event;
  event.sender = this;
  event.code = code;
  event.senderName = GetName();
  SendEvent(&event);
}

void K_TownIntrefaceWnd::UpdatePanels(float dt) {
  const float step = kSlideSpeed * dt;
  // The bar comes in from above with y growing, the panel from below with y shrinking. Each is
  // clamped to its end position, so a long frame can't overshoot.
  if (slideDirection > 0) {
    if (barY < kBarIn) {
      barY = std::min(kBarIn, barY + step);
      PlaceBar();
    }
    if (panelY > kPanelIn) {
      panelY = std::max(kPanelIn, panelY - step);
      PlacePanel();
    }
  } else {
    if (barY > kBarOut) {
      barY = std::max(kBarOut, barY - step);
      PlaceBar();
    }
    if (panelY < kPanelOut) {
      panelY = std::min(kPanelOut, panelY + step);
      PlacePanel();
    }
  }
  // The buttons are placed every frame from panelY so that they ride with the panel; PlacePanel
  // moves only the backdrop.
  for (int i = 0; i < kButtons; ++i)
    upgrades[static_cast<size_t>(i)]->SetPosition(77 + 140.0f * i + kButtonGaps[i], panelY + 37);
  play->SetPosition(705, panelY + 34);
  if (!fading) return;
  overlay.SetAlpha(std::min(255.0f, overlay.GetAlpha() + kFadeSpeed * dt));
  if (overlay.GetAlpha() < 255) return;
  // Sent every frame until the router hides the window.
  Send(action == PLAY ? MSG_PLAY : action == ENDING ? MSG_SHOW_ENDING : MSG_TO_MENU);
}

void K_TownIntrefaceWnd::UpdatePointer(float dt) {
  if (!pointer) return;
  // Circles at radius 50 about (112, 561), about 0.9 seconds for 8 radians. The frame that passes
  // the limit sets the pause once; later frames fall through to the rest below.
  if (pointerAngle < kPointerLaps) {
    pointerAngle += dt * kPointerTurn;
    pointer->x = 112 + 50 * std::cos(pointerAngle);
    pointer->y = 561 + 50 * std::sin(pointerAngle);
    if (pointerAngle >= kPointerLaps) pointerPause = 1;
    return;
  }
  // A second's rest below the screen, then the circling starts again.
  pointer->y = 700;
  pointerPause -= dt;
  if (pointerPause <= 0) pointerAngle = 0;
}

void K_TownIntrefaceWnd::Render() {
  const float dt = g_hge ? g_hge->Timer_GetDelta() : 0;
  // Read before the town is updated, so that a change from busy to idle shows as a difference
  // within one frame, and the steps below run once for each finished build.
  const bool flockWasIdle = town->IsFlockIdle();
  const bool hallWasIdle = town->IsHallIdle();
  UpdatePanels(dt);
  town->Update();
  const bool flockIdle = town->IsFlockIdle();
  const bool hallIdle = town->IsHallIdle();
  bottomPanel->Render();
  cornerPlate->Render();
  menuButton->Render();
  hideButton->Render();
  UpdatePointer(dt);
  for (K_UpgradesButton* b : upgrades) b->Render();
  play->Render();
  if (tutorialShown) tutorial.Render();
  hint->Render();
  // Drawn last, so the fade darkens the panels and the hint as well.
  overlay.Render();
  if (flockIdle && !flockWasIdle) {
    // The purchase is kept from the moment it stands in the town: the player's file and the
    // achievements file are written together.
    if (profile && profile->name[0]) {
      K_ProfileStore* store = K_ProfileStore::GetInstance();
      store->Save(*profile, profile->name);
      K_ProfileStore::Release();
    }
    K_ResultsExport::Write();
    Send(MSG_SHOW_THANKS);
  }
  if (hallIdle && !hallWasIdle) {
    const int stage = town->GetHallStage();
    // These two stages get the thanks board in its hall mode before the panels return; the others
    // bring the panels back at once.
    if (stage == 1 || stage == 7)
      Send(MSG_FINAL_THANKS);
    else
      OnBuildFinished();
  }
  effects.Update(Now(), dt);
  refreshTimer -= dt;
  if (refreshTimer <= 0) {
    RefreshButtons();
    refreshTimer = kRefreshTime;
  }
}
