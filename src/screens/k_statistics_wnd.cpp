/*
 * Shows the results of a won level on a board that flies in, revealing its lines one after another
 * with sparks and a chime, then a photo card if a snapshot was taken. Show copies the global
 * statistics into the lines; from then on Render drives two independent steps, RevealStep for the
 * reveal and FlyStep for the board and the dark overlay. Clicks and keys hurry the reveal until it
 * is done, and after that they send MSG_LEAVE. The board leaves only when Hide is called from
 * outside.
 */
#include "screens/k_statistics_wnd.h"

#include <algorithm>

#include "engine/k_app_state.h"
#include "engine/k_bezier_path.h"
#include "engine/k_effect_ids.h"
#include "engine/k_engine.h"
#include "engine/k_menu_btn.h"
#include "engine/k_message_codes.h"
#include "engine/k_music_fader.h"
#include "engine/k_object.h"
#include "engine/k_particle_list.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "screens/k_fly_in.h"

namespace {
constexpr float kFlyRate = 3.0f;  // a flight takes a third of a second
constexpr float kDimAlpha = 200.0f;
constexpr float kDimRise = 700.0f;
// From the dimmed 200 up to 255 this takes about 0.28 s, a little less than the flight out.
constexpr float kBlackRise = 200.0f;  // closing: the screen goes black for the town
constexpr float kShowX = 81, kShowY = -800;
constexpr float kRevealInterval = 0.5f;
// The wait before the photo card: counted down at twice the frame time, so 12.5 s.
constexpr float kPhotoWait = kRevealInterval * 50;
constexpr int kCloseText = 30;

float EngineTime() { return g_hge != nullptr ? g_hge->Timer_GetTime() : 0.0f; }
}  // namespace

K_StatisticsWnd::K_StatisticsWnd()
    : overlay(new K_Object(800, 600)),
      board(new K_Object(610, 700)),
      closeButton(MakeScreenButton<K_MenuPlayBtn>(this, "close_btn", lang_.Text(kCloseText))),
      flyPath(new K_BezierPath()),
      particles(new K_ParticleList()) {
  overlay->SetPosition(0, 0);
  // The overlay is black throughout; FlyStep changes only its alpha.
  overlay->SetColor(0x000000);
  overlay->SetAlpha(0);
  board->SetTexture(TEX_MENU4);
  board->SetTextureRect(0, 0, 610, 700);
  board->SetScale(0.667f, 0.667f);
  flyPath->Set({89, -800}, {89, 0}, {89, -178}, {89, -100});
  for (int i = 0; i < kLines; ++i) {
    lines[i].SetScale(1.2f);
    lines[i].SetIconType(i);
  }
  timedEffects.reserve(20);
}

K_StatisticsWnd::~K_StatisticsWnd() {
  delete particles;
  delete flyPath;
  delete closeButton;
  delete board;
  delete overlay;
}

float K_StatisticsWnd::GetOverlayAlpha() const { return overlay->GetAlpha(); }

// Places the lines from colourLineCount, so FillLines has to run first. All colour lines but the
// last go in two columns, 40 apart in height: with 7 lines, six fill the rows at 145, 185 and 225
// and the seventh stands at 310. Up to 5 lines need two rows at most and start lower, at 165.
void K_StatisticsWnd::SetPosition(float px, float py) {
  x = px;
  y = py;
  board->SetPosition(px + 100, py + 50);
  closeButton->SetX(px + 233);
  closeButton->SetY(py + 470);
  photoCard.SetBasePosition(400, py + 300);
  const int n = colourLineCount;
  const float rowTop = n <= 5 ? 165.0f : 145.0f;
  for (int i = 0; i + 1 < n; ++i)
    lines[i].SetPosition(px + 180 + float(i % 2) * 140, py + rowTop + float(i / 2) * 40);
  // The last colour line always sits left of the score.
  if (n > 0) lines[n - 1].SetPosition(px + 180, py + 310);
  lines[kScoreLine].SetPosition(px + 320, py + 310);
  lines[kCombosLine].SetPosition(px + 180, py + 410);
  lines[kTimeLine].SetPosition(px + 320, py + 410);
}

void K_StatisticsWnd::FillLines() {
  colourLineCount = 0;
  for (int i = 0; i < 9; ++i) {
    if (g_statColourCounts[i] <= 0) continue;
    lines[colourLineCount].SetIconType(i);
    lines[colourLineCount].SetCount(g_statColourCounts[i]);
    ++colourLineCount;
  }
  lines[kScoreLine].SetRawValue(g_statLevelScore);
  lines[kCombosLine].SetCount(g_statCombos);
  lines[kTimeLine].SetRawValue(int(g_statPlayTime));
}

void K_StatisticsWnd::SpawnEffect(int effectId, float ex, float ey) {
  K_Emitter* emitter = particles->Spawn(effectId, EngineTime());
  // No emitter means no spark; the reveal goes on without it.
  if (emitter == nullptr) return;
  emitter->x = ex;
  emitter->y = ey;
  // The second value is the effect's age, which RevealStep raises until it stops the emitter.
  timedEffects.emplace_back(emitter, 0.0f);
}

void K_StatisticsWnd::Show() {
  if (g_resources) g_resources->PlaySound(SND_LEVEL_WIN, false);
  if (g_musicFader) g_musicFader->FadeIn(MUS_THEME, true);
  overlay->SetAlpha(0);
  visible = 1;
  flyProgress = 0;
  // Before SetPosition, which lays the lines out by their number.
  FillLines();
  SetPosition(kShowX, kShowY);
  revealInterval = kRevealInterval;
  revealTimer = kRevealInterval;
  revealed = 0;
  revealState = kColours;
  photoCard.Reset();
}

void K_StatisticsWnd::Hide() {
  visible = 0;
  // Both go together: timedEffects points at emitters of this list, and RevealStep would otherwise
  // go on to stop ones it has dropped.
  particles->Clear();
  timedEffects.clear();
}

void K_StatisticsWnd::OnMouseDown(float px, float py) { closeButton->OnMouseDown(px, py); }
void K_StatisticsWnd::OnMouseMove(float px, float py) { closeButton->OnMouseMove(px, py); }

void K_StatisticsWnd::OnMouseUp(float px, float py) {
  // The button gets the release first, but OnMessage refuses it before kDone, so the click that
  // hurries the reveal does not also leave.
  closeButton->OnMouseUp(px, py);
  // A click once the board is in hurries the rest of the reveal, one step a frame.
  if (revealState < kDone && flyProgress >= 1) {
    // The zero timer makes the current step due; the zero interval does the same for those after
    // it, through Next.
    revealTimer = 0;
    revealInterval = 0;
  }
}

void K_StatisticsWnd::OnKeyDown(uint8_t key, uint8_t) {
  // Esc and Enter.
  if (key != 27 && key != 13) return;
  K_GuiEvent event;
  event.sender = closeButton;
  event.code = CTL_RELEASED;
  event.senderName = closeButton->GetName();
  OnMessage(&event);
  // A key hurries the lines, but not the wait for the photo.
  if (revealState < kPhotoDelay && flyProgress >= 1) {
    revealTimer = 0;
    revealInterval = 0;
  }
}

void K_StatisticsWnd::OnMessage(K_GuiEvent* event) {
  // Before the reveal is done clicks and keys only hurry it; once the board is leaving a
  // second click sends nothing more.
  if (!visible || revealState < kDone || event->code != CTL_RELEASED) return;
  // This only asks to leave: visible stays set here, and the board does not move until Hide.
  K_GuiEvent leave;
  leave.sender = this;
  leave.code = MSG_LEAVE;
  leave.senderName = GetName();
  SendEvent(&leave);
}

void K_StatisticsWnd::Chime() {
  if (g_resources && g_hge)
    g_resources->PlaySound(g_hge->Random_Int(SND_STAT_APPEARS_01, SND_STAT_APPEARS_07), false);
}

void K_StatisticsWnd::Burst(int line, std::initializer_list<float> dxs) {
  const float lx = lines[line].GetX(), ly = lines[line].GetY();
  for (float dx : dxs) SpawnEffect(FX_STATISTIC, lx + dx, ly + 25);
}

// The timer restarts from the full interval, and an overshoot is not carried over. With a hurried
// interval of 0 the next step is due on the next frame.
void K_StatisticsWnd::Next(int state) {
  revealState = state;
  revealTimer = revealInterval;
}

// Runs at most one reveal step per call, however long the frame was. The effects age in every
// state, so the last sparks are still stopped after the reveal has ended.
void K_StatisticsWnd::RevealStep(float dt) {
  revealTimer -= dt;
  for (auto it = timedEffects.begin(); it != timedEffects.end();) {
    it->second += dt;
    if (it->second >= kEffectLife) {
      particles->StopEmitter(it->first);
      // erase returns the entry after the removed one, so the iterator must not be advanced as
      // well.
      it = timedEffects.erase(it);
    } else {
      ++it;
    }
  }
  const bool due = revealTimer <= 0;
  switch (revealState) {
    case kColours:
      if (colourLineCount == 0) {
        revealState = kScore;  // the score follows on the next frame
      } else if (due) {
        // Uses revealed as the index of the line about to appear, so it has to come before the
        // increment. With three colours and no hurrying, lines come at about 0.5, 1 and 1.5 s
        // after Show, and the score at 2 s.
        Burst(revealed, {20, 60, 100});
        ++revealed;
        Chime();
        Next(revealed >= colourLineCount ? kScore : kColours);
      }
      break;
    case kScore:
      if (due) {
        const float lx = lines[kScoreLine].GetX(), ly = lines[kScoreLine].GetY();
        const float width = lines[kScoreLine].GetWidth();
        // One spark for each 40 of the number's width: a width of 100 gives sparks at 20, 60 and
        // 100.
        for (float w = 0; w < width; w += 40) SpawnEffect(FX_STATISTIC, lx + w + 20, ly + 25);
        Chime();
        Next(kCombos);
      }
      break;
    case kCombos:
      if (due) {
        Burst(kCombosLine, {20, 60, 100, -20});
        Chime();
        Next(kTime);
      }
      break;
    case kTime:
      if (due) {
        Burst(kTimeLine, {20, 60, 100, 140});
        // Undoes any hurrying, and the timer gets the full photo wait, so clicks made during the
        // lines do not skip it; a further click during the wait does.
        revealInterval = kRevealInterval;
        revealState = kPhotoDelay;
        revealTimer = kPhotoWait;
        Chime();
      }
      break;
    case kPhotoDelay:
      // With no snapshot there is nothing to wait for, and the board can be left at once.
      if (!g_snapshotTaken) {
        revealState = kDone;
      } else {
        if (revealTimer >= 0) revealTimer -= dt;
        if (revealTimer < 0) {
          photoCard.Start(2);
          revealState = kPhoto;
        }
      }
      break;
    case kPhoto:
      if (photoCard.IsFinished()) revealState = kDone;
      break;
    default:
      break;
  }
}

// Moves board and overlay towards their open or closed state, depending on visible. Closing is
// reported only when the board is fully out and the screen fully black, whichever comes last; if
// hidden before any dimming, black alone takes about 1.3 s.
void K_StatisticsWnd::FlyStep(float dt) {
  float alpha = overlay->GetAlpha();
  if (visible) {
    if (flyProgress < 1) {
      // Clamped to exactly 1, which the hurry checks wait for: frames of 0.1 s give 0.3, 0.6, 0.9,
      // 1.
      flyProgress = std::min(1.0f, flyProgress + kFlyRate * dt);
      const K_Point& at = flyPath->Evaluate(flyProgress);
      SetPosition(at.x, at.y);
    }
    if (alpha < kDimAlpha) overlay->SetAlpha(std::min(kDimAlpha, alpha + kDimRise * dt));
    return;
  }
  if (flyProgress > 0) {
    flyProgress = std::max(0.0f, flyProgress - kFlyRate * dt);
    const K_Point& at = flyPath->Evaluate(flyProgress);
    SetPosition(at.x, at.y);
  }
  if (alpha < 255) {
    alpha = std::min(255.0f, alpha + kBlackRise * dt);
    overlay->SetAlpha(alpha);
  }
  if (flyProgress <= 0 && alpha >= 255) K_FlyIn::SendClosed(*this);
}

// The reveal runs before the drawing, so a new line shows in the same frame as its sparks. The
// flight runs last, so its closing message goes out after this frame's drawing is finished.
void K_StatisticsWnd::Render() {
  const float dt = K_FlyIn::EngineDelta();
  RevealStep(dt);
  overlay->Render();
  board->Render();
  closeButton->Render();
  for (int i = 0; i < revealed; ++i) lines[i].Draw();
  // Each step moves the state on as it reveals its line, so kCombos already means that the score
  // is out, and likewise for the two below.
  if (revealState >= kCombos) lines[kScoreLine].RenderNumber();
  if (revealState >= kTime) lines[kCombosLine].Draw();
  if (revealState >= kPhotoDelay) lines[kTimeLine].RenderTime(g_statPlayTime);
  particles->Update(EngineTime(), dt);
  photoCard.Render(dt);
  FlyStep(dt);
}
