/*
 * Draws the bar at the top of a level and slides it in and out. The bar, button, slider and
 * counters are laid out from one corner by SetPosition, which UpdateSlide calls with a point of
 * the path while the slide progress changes. Show picks the counters from the level's colours, and
 * UpdateCounters then refreshes just those. Clicks and Esc meet in OnMessage, which passes them on
 * under the window's own name. Render advances the burst and the slide before it draws the parts.
 */
#include "screens/k_game_interface.h"

#include <algorithm>
#include <vector>

#include "engine/k_effect_ids.h"
#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_user_profile.h"
#include "engine/k_utils.h"
#include "game/k_game_globals.h"

namespace {

constexpr int kEscape = 27;
constexpr int kCounterKinds = K_UserProfile::kCounters;  // colours 1..8, then gems
constexpr int kLastListedLevel = 122;
constexpr float kOutY = -80.0f;
constexpr float kBurstX = 460.0f, kBurstStepX = 18.0f, kBurstY = 14.0f;

float Delta() { return g_hge ? g_hge->Timer_GetDelta() : 0.0f; }
float Now() { return g_hge ? g_hge->Timer_GetTime() : 0.0f; }
bool HasPlayer() { return g_profileRecord.name[0] != '\0'; }

// The level's counter kinds the bar can show: at most seven, each a kind the profile counts.
std::vector<int> ShownKinds() {
  std::vector<int> kinds;
  for (int kind : g_levelColours) {
    // Skipped before the cap is tested, so an unknown kind takes no place; the kinds kept here
    // later index levelBirds.
    if (kind < 0 || kind >= kCounterKinds) continue;
    if (int(kinds.size()) == K_GameInterface::kMaxCounters) break;
    kinds.push_back(kind);
  }
  return kinds;
}

// Time trials are the levels 15 to 120 that divide by 15; past the list every level is an
// ordinary one, whatever its number.
bool IsTimeTrialLevel(int level) {
  // 0 divides by 15 too, hence the lower bound; 135 does as well and fails the upper one.
  return level % 15 == 0 && level > 0 && level <= kLastListedLevel;
}

}  // namespace

K_GameInterface::K_GameInterface()
    : bar(std::make_unique<K_Object>(800.0f, 70.0f)),
      menuButton(std::make_unique<K_MenuBtn>()),
      slider(std::make_unique<K_SliderEx>()),
      slidePath(std::make_unique<K_BezierPath>()),
      scoreCounter(std::make_unique<K_Counter>()),
      levelLabel(
          std::make_unique<K_TextObject>(g_resources ? g_resources->GetFont(FONT_GOLD) : nullptr)) {
  SetName("game_face_wnd");
  langTable = K_LangTable::GetInstance((GetWorkingDirectory() + "/source/lang/lang.lng").c_str());
  bar->SetTexture(TEX_MENU2);
  bar->SetTextureRect(0, 0, 800, 70);
  menuButton->SetName("menu_btn");
  // A pointer to a virtual method, so a call through it reaches this class's OnMessage.
  menuButton->SetHandler(this, &K_IWindow::OnMessage);
  menuButton->GetTextObject()->SetText(langTable->GetText(kMenuTextSlot));
  menuButton->SetTextOffsetX(36);
  menuButton->SetTextOffsetY(9);
  menuButton->SetScale(0.25f);
  menuButton->SetTextScale(2.0f);
  slider->SetValue(1.0f);
  // Start, end, then the two control points: y runs from -80 to 0, and at -80 the 70 pixel bar is
  // wholly above the screen.
  slidePath->Set({x, kOutY}, {x, 0.0f}, {x, -40.0f}, {x, -20.0f});
  scoreCounter->SetIconType(9);
  scoreCounter->SetScale(0.8f);
  for (K_Counter& counter : colourCounters) {
    counter.SetScale(0.85f);
    counter.SetCount(kMaxCount);
  }
  levelLabel->SetText(langTable->GetText(kTimeLeftSlot));
  levelLabel->SetColor(0xFFFFFF);
  levelLabel->SetAlpha(255);
  levelLabel->SetScale(0.7f);
  levelLabel->SetAlign(2);
  SetPosition(0.0f, kOutY);
}

K_GameInterface::~K_GameInterface() { K_LangTable::Release(); }

void K_GameInterface::SetPosition(float px, float py) {
  x = px;
  y = py;
  bar->SetPosition(x, y);
  menuButton->SetX(x + 725);
  menuButton->SetY(y + 1);
  slider->SetX(x + 468);
  slider->SetY(y + 6.5f);
  scoreCounter->SetPosition(x + 630, y - 3);
  for (int i = 0; i < kMaxCounters; ++i)
    colourCounters[i].SetPosition(x + float(i) * counterSpacing + 1, y - 3);
}

void K_GameInterface::OnKeyDown(uint8_t key, uint8_t) {
  if (key != kEscape) return;
  // Esc stands for a click on the menu button.
  K_GuiEvent event;
  event.sender = menuButton.get();
  event.code = CTL_RELEASED;
  event.senderName = menuButton->GetName();
  OnMessage(&event);
}

void K_GameInterface::OnMessage(K_GuiEvent* event) {
  if (!event || event->code != CTL_RELEASED) return;
  // Rewritten in the caller's own record; the sender pointer is left as it came.
  event->senderName = GetName();
  SendEvent(event);
}

void K_GameInterface::Show() {
  const std::vector<int> kinds = ShownKinds();
  countersShown = int(kinds.size());
  // Without a player the counters keep their earlier icons and counts, though countersShown still
  // follows the level.
  if (HasPlayer()) {
    for (int i = 0; i < countersShown; ++i) {
      colourCounters[i].SetIconType(kinds[i]);
      colourCounters[i].SetCount(std::min(g_profileRecord.levelBirds[kinds[i]], kMaxCount));
    }
  }
  // The last counter sits at 4 * 92 + 1 = 369 for five, and at 391 for six (5 * 78) or seven (6 *
  // 65), left of the slider at 468. Other counts keep the spacing in force.
  if (countersShown == 5) counterSpacing = 92;
  if (countersShown == 6) counterSpacing = 78;
  if (countersShown == 7) counterSpacing = 65;
  visible = 1;
  slideProgress = 0.0f;
  SetPosition(0.0f, kOutY);
  burstActive = false;
  burstCount = 0;
  particles.Clear();
}

void K_GameInterface::Hide() {
  visible = 0;  // the bar slides out while it stays on the stack
  particles.Clear();
}

void K_GameInterface::SetProgress(float value) {
  // Read before the write: the burst needs a step from below 1 to 1 or more, so repeated calls at
  // 1 do not start it again.
  const float previous = slider->GetValue();
  slider->SetValue(value);
  if (previous < 1.0f && value >= 1.0f) {
    burstActive = true;
    if (g_resources) g_resources->PlaySound(SND_PROGRESS_BAR, false);
  }
}

void K_GameInterface::UpdateCounters(const K_UserProfile& profile) {
  score = std::clamp(profile.levelScore, 0, kMaxScore);
  for (int i = 0; i < countersShown; ++i) {
    const int kind = colourCounters[i].GetIconType();
    if (kind < 0 || kind >= kCounterKinds) continue;  // no count of its own
    colourCounters[i].SetCount(std::min(profile.levelBirds[kind], kMaxCount));
  }
}

void K_GameInterface::UpdateBurst(float dt) {
  if (!burstActive) return;
  burstTimer -= dt;
  if (burstTimer > 0.0f) return;
  if (K_Emitter* effect = particles.Spawn(FX_PROGRESS_BAR, Now())) {
    effect->x = kBurstX + kBurstStepX * float(burstCount);
    effect->y = kBurstY;
  }
  burstCount += 1;
  // Set afresh, with no time carried over: a frame of 0.016 s outlasts the 0.01 s step, so ten
  // effects take ten frames, from x = 460 to 460 + 9 * 18 = 622.
  burstTimer = kBurstStep;
  // The count is reset only by Show: a second crossing in one showing ends after one effect.
  if (burstCount >= kBurstEffects) burstActive = false;
}

void K_GameInterface::UpdateSlide(float dt) {
  const float before = slideProgress;
  if (visible && slideProgress < 1.0f)
    slideProgress = std::min(1.0f, slideProgress + kSlideSpeed * dt);
  else if (!visible && slideProgress > 0.0f)
    slideProgress = std::max(0.0f, slideProgress - kSlideSpeed * dt);
  // At rest the path is not evaluated and the parts stay put. With frames of 0.1 s an opening
  // slide goes 0.4, 0.8, 1 and from then on returns here.
  if (slideProgress == before) return;
  const K_Point& at = slidePath->Evaluate(slideProgress);
  SetPosition(at.x, at.y);
}

void K_GameInterface::Render() {
  const float dt = Delta();
  UpdateBurst(dt);
  UpdateSlide(dt);
  bar->Render();
  menuButton->Render();
  slider->Render();
  scoreCounter->SetRawValue(score);
  scoreCounter->RenderScore();
  labelShown = IsTimeTrialLevel(g_profileRecord.level);
  if (labelShown) {
    levelLabel->X() = x + 540;
    levelLabel->Y() = y + 6;
    levelLabel->Render();
  }
  for (int i = 0; i < countersShown; ++i) colourCounters[i].Render();
  particles.Update(Now(), dt);
}
