/*
 * Plays the level caption as a small state machine driven by Render: in and hold, out, then two
 * closing messages. SetLevel must come before Show, which builds the caption from the level and
 * resets the timers. While the bonus popup is visible, UpdateCaption returns at once, so the
 * caption's time starts when the popup ends.
 */
#include "screens/k_start_game_wnd.h"

#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_message_codes.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_utils.h"

namespace {
constexpr int kLastListedLevel = 122;  // past it the numbers are the player's own
constexpr float kCentreX = 400.0f, kCentreY = 300.0f;
constexpr float kLetterRate = 2.0f, kLetterDelay = 0.1f, kLetterSpacing = -5.0f;

// Without the engine no time passes, so the intro stands still.
float Delta() { return g_hge ? g_hge->Timer_GetDelta() : 0.0f; }
}  // namespace

K_StartGameWnd::K_StartGameWnd() : animator(std::make_unique<K_PointTextAnimator>()) {
  SetName("start_game_wnd");
  langTable = K_LangTable::GetInstance((GetWorkingDirectory() + "/source/lang/lang.lng").c_str());
}

K_StartGameWnd::~K_StartGameWnd() { K_LangTable::Release(); }

// Level 30 gets the time-trial text alone; 135 is a multiple of 15 too but lies past 122, so it
// gets the level text and "-135". Without a table level 7 becomes "-7".
std::string K_StartGameWnd::CaptionFor(int levelNumber, const K_LangTable* texts) {
  const bool timeTrial = levelNumber % 15 == 0 && levelNumber <= kLastListedLevel;
  if (timeTrial) return texts ? texts->GetText(kTimeTrialSlot) : "";
  std::string text = texts ? texts->GetText(kLevelSlot) : "";
  return text + "-" + std::to_string(levelNumber);
}

// Reads caption, which must be set first.
void K_StartGameWnd::SetUpAnimator(float fromX, float fromY) {
  animator->Setup(kCentreX, kCentreY, 1.0f, fromX, fromY, kLetterRate, kLetterDelay,
                  kLetterSpacing);
  animator->SetText(caption);
  animator->Start();
}

void K_StartGameWnd::Show() {
  bonusIntro.Start(langTable);
  soundDelay = kSoundDelay;
  caption = CaptionFor(level, langTable);
  SetUpAnimator(0.0f, 0.0f);  // the letters fly in from the top-left corner
  state = kIn;
  timer = 0.0f;
  visible = 1;
}

void K_StartGameWnd::Send(int code) {
  K_GuiEvent event;
  event.sender = this;
  event.code = code;
  event.senderName = GetName();
  SendEvent(&event);
}

void K_StartGameWnd::UpdateCaption(float dt) {
  if (bonusIntro.IsVisible()) return;  // the caption and its sound wait for the popup
  if (soundDelay > 0.0f) {
    // Crosses zero once per showing, so the sound plays once: with frames of 0.04 s the delay runs
    // 0.06, 0.02, -0.02 and it starts on the third.
    soundDelay -= dt;
    if (soundDelay <= 0.0f && g_resources) g_resources->PlaySound(SND_LEVEL_START, false);
  }
  switch (state) {
    case kIn:
      if (timer < kHoldTime) {
        timer += dt;
        break;
      }
      state = kOut;
      timer = 0.0f;
      SetUpAnimator(800.0f, 0.0f);
      animator->Reverse();  // the letters leave for the top-right corner
      break;
    case kOut:
      if (timer < kOutTime) {
        timer += dt;
        break;
      }
      state = kDone;
      break;
    case kDone:
      // Changed before the sends, so the messages go out once and a Show called by a receiver is
      // not overwritten.
      state = kClosed;
      Send(MSG_CLOSED);
      Send(MSG_INTRO_DONE);
      break;
    default:
      break;
  }
}

void K_StartGameWnd::Render() {
  UpdateCaption(Delta());
  if (bonusIntro.IsVisible())
    bonusIntro.Render();
  else
    animator->Render();
}
