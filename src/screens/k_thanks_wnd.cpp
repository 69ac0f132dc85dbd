/*
 * Runs the celebration as a state machine stepped once per Render, which moves the board, updates
 * the particles and then draws the board over them. Show rewinds the rise, the timers and the
 * picture, and has to come before SetHallMode, whose flag and picture it would overwrite. The
 * board's parts are all placed from one origin, x and y, so the motion code changes just those
 * two. The stay timer governs both the fireworks and the departure, and input acts by shortening
 * it.
 */
#include "screens/k_thanks_wnd.h"

#include <algorithm>

#include "engine/k_animation_table.h"
#include "engine/k_effect_ids.h"
#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_message_codes.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_user_profile.h"
#include "engine/k_utils.h"
#include "town/k_firework_sound.h"
#include "town/k_town.h"

namespace {
constexpr uint32_t kTextColour = 0x411C09;
constexpr int kHallPictureUpgrades = 20;  // the hall's second picture and texts from here on
constexpr int kBirdAnimation = 35;

// The ten ornaments: texture rectangle x and size (all at y 0 of the sheet), mirrored or not,
// and where each is drawn from the board's origin (ornament 6 twice).
struct Ornament {
  float rectX, w, h;
  bool mirrored;
  float dx, dy;
};
constexpr Ornament kOrnaments[10] = {
    {850, 57, 52, false, 150, 212},  {850, 57, 52, true, 652, 212},
    {700, 43, 118, false, 182, 213}, {750, 36, 99, false, 243, 165},
    {800, 37, 99, false, 507, 175},  {700, 43, 118, false, 540, 175},
    {600, 43, 188, false, 600, 239}, {700, 43, 118, false, 504, 454},
    {750, 36, 99, false, 254, 486},  {800, 37, 99, false, 188, 456},
};
constexpr float kOrnamentSixSecondY = 390;
constexpr float kDescriptionY = 356;
constexpr float kTitleScale = 0.85f;
// The feather fans stand either side of the title and sway while the board drifts: this much
// stays clear between them at the title's height. A longer title is drawn smaller to fit.
constexpr float kTitleRoom = 260;

float Random(float a, float b) { return g_hge ? g_hge->Random_Float(a, b) : (a + b) / 2; }
void Play(int sound) {
  if (g_resources) g_resources->PlaySound(sound, false);
}
}  // namespace

K_ThanksWnd::K_ThanksWnd() : text(g_resources ? g_resources->GetFont(FONT_TEXT) : nullptr) {
  langTable = K_LangTable::GetInstance((GetWorkingDirectory() + "/source/lang/lang.lng").c_str());
  board.SetTexture(TEX_THANKS);
  board.SetTextureRect(0, 2, 474, 351);
  ribbon.SetTexture(TEX_THANKS);
  ribbon.SetTextureRect(35, 400, 547, 123);
  picture.SetTexture(TEX_TILE_49);
  picture.SetScale(1.2f, 1.2f);
  bird.SetTexture(TEX_BIRD5);
  bird.SetAnimation(SharedAnimationRow(kBirdAnimation));
  bird.ScaleX() = 1.2f;
  bird.ScaleY() = 1.2f;
  for (int i = 0; i < 10; ++i) {
    const Ornament& o = kOrnaments[i];
    ornaments[i] = new K_Object(o.w, o.h);
    ornaments[i]->SetTexture(TEX_THANKS);
    ornaments[i]->SetTextureRect(o.rectX, 0, o.w, o.h);
    ornaments[i]->SetScale(o.mirrored ? -1.0f : 1.0f, 1.0f);
  }
  text.SetAlign(2);
  text.SetColor(kTextColour);
}

K_ThanksWnd::~K_ThanksWnd() {
  for (K_Object* o : ornaments) delete o;
  particles.Clear();
  K_LangTable::Release();
}

int K_ThanksWnd::UpgradesBought() { return g_profile ? g_profile->upgradesBought : 0; }

// The smaller value wins, so further clicks can't prolong the last half second. A click during the
// rise doesn't cut the rise short, since the timer is tested for departure only while floating.
void K_ThanksWnd::OnMouseDown(float, float) { stayTimer = std::min(stayTimer, 0.5f); }
void K_ThanksWnd::OnKeyDown(uint8_t, uint8_t) { stayTimer = std::min(stayTimer, 0.5f); }

void K_ThanksWnd::Show() {
  visible = 1;
  soundDelay = 0.3f;
  // The newest upgrade, counted from 0; with none bought the difference is -1, hence the clamp.
  // Eight bought give 7, which is column 2, row 1 of a sheet with five cells to a row, so the
  // picture starts at (300, 150).
  upgradeNumber = std::clamp(g_profile ? UpgradesBought() - 1 : 0, 0, 34);
  picture.SetTextureRect(float(upgradeNumber % 5) * 150, float(upgradeNumber / 5) * 150, 126, 120);
  x = 0;
  y = 600;
  progress = 0;
  state = RISING;
  riseOffset = -600;
  stayTimer = kStay;
  fireworkDelay = 0.5f;
  speed = 2;
  hallMode = false;
}

void K_ThanksWnd::SetHallMode() {
  picture.SetTextureRect(750, UpgradesBought() < kHallPictureUpgrades ? 0 : 150, 126, 120);
  hallMode = true;
}

void K_ThanksWnd::Hide() {
  visible = 0;
  // These two go together: the list holds pointers to emitters of the particle list, and
  // AgeFireworks would otherwise reach emitters already cleared.
  particles.Clear();
  fireworks.clear();
}

int K_ThanksWnd::TitleText() const {
  if (hallMode) return UpgradesBought() < kHallPictureUpgrades ? 260 : 262;
  // Titles take slots 170 to 204 and descriptions 135 to 169, so upgrade number 7 uses 177 and
  // 142.
  return 170 + upgradeNumber;
}

int K_ThanksWnd::DescriptionText() const {
  if (hallMode) return UpgradesBought() < kHallPictureUpgrades ? 261 : 263;
  return 135 + upgradeNumber;
}

void K_ThanksWnd::LaunchFirework() {
  Play(TakeFireworkSound());  // the town's salutes take turns with these
  if (K_Emitter* e = particles.Spawn(FX_FLOWERS, g_hge ? g_hge->Timer_GetTime() : 0)) {
    e->x = float(fireworkColumn) * 300 + 100;
    e->y = y + (fireworkColumn == 1 ? 50 : 150);
    fireworks.push_back({e, kFireworkLife});
  }
  fireworkDelay = Random(0.2f, 0.7f);
  fireworkColumn = fireworkColumn >= 2 ? 0 : fireworkColumn + 1;
}

void K_ThanksWnd::AgeFireworks(float dt) {
  for (auto it = fireworks.begin(); it != fireworks.end();) {
    it->life -= dt;
    if (it->life <= 0) {
      particles.StopEmitter(it->emitter);  // it runs out behind the board
      it = fireworks.erase(it);
    } else {
      ++it;
    }
  }
}

void K_ThanksWnd::UpdateState(float dt) {
  stayTimer -= dt;
  if (soundDelay > 0) {
    soundDelay -= dt;
    if (soundDelay <= 0) Play(SND_BUILDING);
  }
  if (stayTimer > 0) {
    if (fireworkDelay > 0)
      fireworkDelay -= dt;
    else
      LaunchFirework();
  }
  switch (state) {
    case RISING:
      progress += speed * dt;
      // Eases the board in: the speed falls from 2 by 2 a second, which covers the whole path in
      // about a second. The floor keeps it positive, so progress is sure to reach 1.
      speed = std::max(0.03f, speed - 2 * dt);
      if (progress >= 1) {
        progress = 1;
        state = FLOATING;
      }
      y = 600 + riseOffset * progress;
      if (progress >= 1) {
        driftX = Random(3, 5);
        driftY = -Random(3, 5);
      }
      break;
    case FLOATING:
      // Past 10 either way the drift gets its direction from the side it is on, not by reversal,
      // so it heads back even if it stays outside for several frames.
      x += driftX * dt;
      if (x > 10)
        driftX = -Random(3, 5);
      else if (x < -10)
        driftX = Random(3, 5);
      y += driftY * dt;
      if (y > 10)
        driftY = -Random(3, 5);
      else if (y < -10)
        driftY = Random(3, 5);
      if (stayTimer <= 0) {
        state = LEAVING;
        riseOffset = -600;
        progress = 0;
        speed = 1;
        GetTown()->UpdateHallStage();
      }
      break;
    case LEAVING:
      progress += speed * dt;
      speed += 2.1f * dt;
      if (progress >= 1) {
        progress = 1;
        state = PAUSING;
      }
      // The drift may have left the board above 0, and the minimum keeps it from dropping first:
      // with y at -8 and progress at 0.01 the formula gives -6, so the board waits at -8.
      y = std::min(y, riseOffset * progress);
      break;
    case PAUSING:
      state = WAITING;
      endDelay = 1.5f;
      break;
    case WAITING:
      endDelay -= dt;
      if (endDelay <= 0) {
        // Set before the event goes out, so a receiver that shows the window again at once keeps
        // its RISING state, and the message is sent once per showing.
        state = DONE;
        K_GuiEvent event;
        event.sender = this;
        event.code = MSG_CLOSED;
        event.senderName = GetName();
        SendEvent(&event);
      }
      break;
    default:
      break;
  }
  AgeFireworks(dt);
}

void K_ThanksWnd::DrawOrnament(int n, float ox, float oy) {
  ornaments[n]->SetPosition(ox, oy);
  ornaments[n]->Render();
}

void K_ThanksWnd::DrawBoard(float dt) {
  board.SetPosition(x + 163, y + 124);
  board.Render();
  picture.SetPosition(x + 315, y + 205);
  picture.Render();
  const char* title = langTable ? langTable->GetText(TitleText()) : "";
  const char* description = langTable ? langTable->GetText(DescriptionText()) : "";
  text.SetText(title);
  text.SetScale(kTitleScale);
  // The width is measured at the normal scale first: 325 gives 0.85 * 260 / 325 = 0.68. The scale
  // has to be set anew each frame because the description uses the same text object at a smaller
  // one.
  if (text.GetWidth() > kTitleRoom) text.SetScale(kTitleScale * kTitleRoom / text.GetWidth());
  titleWidth = text.GetWidth();
  text.X() = x + 400;
  text.Y() = y + 150;
  text.Render();
  text.SetText(description);
  text.SetScale(0.56f);
  // Its two lines stand between the picture's frame (down to y + 349) and the ribbon.
  text.Y() = y + kDescriptionY;
  text.Render();
  auto at = [&](int n) { DrawOrnament(n, x + kOrnaments[n].dx, y + kOrnaments[n].dy); };
  at(6);
  DrawOrnament(6, x + kOrnaments[6].dx, y + kOrnamentSixSecondY);
  at(7);
  at(8);
  at(9);
  ribbon.SetPosition(x + 131, y + 385);
  ribbon.Render();
  for (int n : {2, 3, 4, 5}) at(n);
  leftFan.SetPosition(x + 177, y + 237);
  leftFan.Update(dt);
  rightFan.SetPosition(x + 625, y + 237);
  rightFan.Update(dt);
  at(0);
  at(1);
  bird.SetPosition(x + 390, y + 98);
  bird.Render();
}

void K_ThanksWnd::Render() {
  const float dt = g_hge ? g_hge->Timer_GetDelta() : 0;
  UpdateState(dt);
  particles.Update(g_hge ? g_hge->Timer_GetTime() : 0, dt);
  DrawBoard(dt);
}
