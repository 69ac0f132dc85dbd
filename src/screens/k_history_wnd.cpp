/*
 * Plays one of two picture stories, chosen by the player's upgrade count, as a step machine
 * advanced by Render. Show resets the step to 0, so the first frame after it loads the first
 * picture. StartShot loads a picture and sets its path, MovePicture carries it along by the shared
 * progress t, and CrossFade or the black overlay hides the change to the next one. Two sprites, A
 * and B, take turns holding textures. The last step of a story sends one message, and Hide frees
 * the textures and restores the theme music.
 */
#include "screens/k_history_wnd.h"

#include <algorithm>
#include <iterator>

#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_message_codes.h"
#include "engine/k_music_fader.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_user_profile.h"
#include "engine/k_utils.h"

namespace {

constexpr float kPictureSize = 1024.0f;
constexpr float kCrossFadePerSecond = 200.0f;
constexpr float kFadePerSecond = 200.0f;
constexpr float kEndingLastFadePerSecond = 100.0f;
constexpr float kIntroLastHold = 10.0f;
constexpr float kEndingHold = 1.0f;
// The limit itself still belongs to the intro: 5 upgrades play the intro, 6 the ending.
constexpr int kIntroUpgradeLimit = 5;  // up to this many upgrades the intro plays

// Scales written as fractions of the picture's 1024 pixels.
constexpr float Px(float pixels) { return pixels / 1024.0f; }

// The intro's shots by step (step 6 does not exist: step 5 goes on with step 7).
constexpr K_StoryShot kIntroShots[] = {
    {nullptr, false, 0, 0, 0, 0, 0, 0, 0},
    {"/source/story/frame1.jpg", false, 0.2f, -1380, -20, Px(2190), -5, -195, Px(810)},
    {"/source/story/frame2.jpg", true, 0.45f, -5, -135, Px(810), -10, -170, 1.0f},
    {"/source/story/frame3.jpg", false, 0.45f, -500, -650, 1.5f, -6, -100, Px(810)},
    {"/source/story/frame4.jpg", true, 0.45f, -80, -40, Px(1475), -5, -360, Px(970)},
    {"/source/story/frame5.jpg", false, 0.45f, -20, -240, Px(1300), -36, -5, Px(930)},
    {nullptr, false, 0, 0, 0, 0, 0, 0, 0},
    {"/source/story/frame6.jpg", true, 0.2f, 0, 0, Px(810), 0, -20, Px(810)},
};

// The ending's shots by step; step 4 keeps end3 and builds its path from where step 3 left it.
constexpr K_StoryShot kEndingShots[] = {
    {nullptr, false, 0, 0, 0, 0, 0, 0, 0},
    {"/source/story/end1.jpg", false, 0.2f, 0, -40, 1.4f, -630, -40, 1.4f},
    {"/source/story/end2.jpg", false, 0.2f, -600, -170, 1.4f, -60, -170, 1.4f},
    {"/source/story/end3.jpg", false, 0.2f, -600, -670, 2.0f, -20, 0, 0.82f},
    {nullptr, false, 1.0f, 0, 0, 0, -225, 0, 1.2f},
    {"/source/story/end4.jpg", true, 0.3f, -80, -350, 1.1f, 0, 0, 0.8f},
    {"/source/story/end5.jpg", false, 0.4f, -60, -15, 0.89f, 0, -40, 1.022f},
    {"/source/story/end6.jpg", true, 0.5f, -75, -10, 0.85f, -30, -20, 0.95f},
    {"/source/story/end7.jpg", false, 0.5f, -355, -220, 1.5f, 0, -80, 0.9f},
    {"/source/story/end8.jpg", true, 0.5f, 0, -85, 0.85f, -10, -150, 0.95f},
    {"/source/story/end9.jpg", false, 0.3f, 0, -195, 0.85f, -250, -405, 1.05f},
    {"/source/story/end10.jpg", true, 0.14f, -110, -75, 1.2f, -37, 0, 0.85f},
};

static_assert(std::size(kIntroShots) == 8, "intro steps 0 to 7");
static_assert(std::size(kEndingShots) == 12, "ending steps 0 to 11");
// Every picture comes after its step's sprite was last faded out: the sprites alternate.
constexpr bool Alternates(const K_StoryShot* shots, int from, int to) {
  for (int i = from + 1; i <= to; ++i)
    if (shots[i].onA == shots[i - 1].onA) return false;
  return true;
}
// Step 7 is compared with step 5 because entry 6 is blank and never played.
static_assert(Alternates(kIntroShots, 1, 5) && kIntroShots[7].onA != kIntroShots[5].onA);
// The check starts at 4 because steps 1 to 3 all use sprite B and change pictures behind black or,
// from 3 to 4, keep the same one.
static_assert(Alternates(kEndingShots, 4, 11));

// Asked again on every frame. The count must not cross the limit while a story plays, or the step
// number would go on in the other story's switch.
bool PlaysEnding() { return g_profileRecord.upgradesBought > kIntroUpgradeLimit; }

float FrameDelta() { return g_hge != nullptr ? g_hge->Timer_GetDelta() : 0.0f; }

}  // namespace

K_HistoryWnd::K_HistoryWnd()
    : pictureA(kPictureSize, kPictureSize, 0, 0),
      pictureB(kPictureSize, kPictureSize, 0, 0),
      blackOverlay(800, 600, 0, 0) {
  blackOverlay.SetPosition(0, 0);
}

K_HistoryWnd::~K_HistoryWnd() {
  // Hide frees the pictures; a window deleted while shown still gives them back.
  FreePicture(true);
  FreePicture(false);
  if (langTable != nullptr) K_LangTable::Release();
}

void K_HistoryWnd::OnMouseDown(float, float) {
  // Input does nothing until the intro's last picture is being held; there it cuts the rest of the
  // hold short and starts the fade out.
  if (step == kIntroSkippableStep) step = kIntroEndingStep;
}

void K_HistoryWnd::OnKeyDown(uint8_t, uint8_t) { OnMouseDown(0, 0); }

void K_HistoryWnd::Show() {
  visible = 1;
  // The table is taken once however often Show is called, so the single Release in Hide or the
  // destructor balances it.
  if (langTable == nullptr) {
    langTable = K_LangTable::GetInstance((GetWorkingDirectory() + "/source/lang/lang.lng").c_str());
  }
  step = 0;
  if (g_musicFader != nullptr) {
    g_musicFader->FadeOut(MUS_THEME);
    if (PlaysEnding()) {
      g_musicFader->FadeIn(MUS_GAMEPLAY, true);
    } else {
      g_musicFader->FadeIn(MUS_COMICS, true);
    }
  }
}

void K_HistoryWnd::Hide() {
  visible = 0;
  FreePicture(true);
  FreePicture(false);
  if (g_resources != nullptr) {
    g_resources->StopMusic(MUS_COMICS);
    g_resources->StopMusic(MUS_FINAL_03);
  }
  if (g_musicFader != nullptr) g_musicFader->FadeIn(MUS_THEME, true);
  if (langTable != nullptr) {
    K_LangTable::Release();
    langTable = nullptr;
  }
}

void K_HistoryWnd::Render() {
  // Without a profile nothing is drawn and the step does not advance.
  if (g_profile == nullptr) return;
  if (PlaysEnding()) {
    RunEnding();
  } else {
    RunIntro();
  }
}

void K_HistoryWnd::FreePicture(bool onA) {
  HTEXTURE& handle = Handle(onA);
  if (handle != 0 && g_hge != nullptr) g_hge->Texture_Free(handle);
  // Clearing the handle makes a second call harmless, which matters because StartShot, Hide and
  // the destructor may all free a sprite that is already empty. The sprite must drop the handle
  // too, or it would keep a freed texture.
  handle = 0;
  Sprite(onA).SetTextureHandle(0);
}

void K_HistoryWnd::StartShot(const K_StoryShot& shot) {
  K_ObjectEx& sprite = Sprite(shot.onA);
  // A cross-fade may end just above alpha 0 with its picture still held: give it back before
  // the sprite takes the next one, so no texture is lost.
  FreePicture(shot.onA);
  // The shot must name a picture. Entries with a null one are never passed here: step 0 and intro
  // step 6 are passed over, and ending step 4 is set up by hand.
  picturePath = GetWorkingDirectory() + shot.picture;
  HTEXTURE& handle = Handle(shot.onA);
  handle = g_hge != nullptr ? g_hge->Texture_Load(picturePath.c_str(), 0, false) : 0;
  sprite.SetTextureHandle(handle);
  sprite.SetTextureRect(0, 0, kPictureSize, kPictureSize);
  sprite.SetHotSpot(0, 0);
  // The sprite may have been faded to 0 as the previous picture, so it has to be made opaque
  // again.
  sprite.SetAlpha(255);
  startX = shot.startX;
  startY = shot.startY;
  startScale = shot.startScale;
  deltaX = shot.endX - shot.startX;
  deltaY = shot.endY - shot.startY;
  deltaScale = shot.endScale - shot.startScale;
  t = 0;
  // Places the sprite at t = 0 now, so it does not keep the last picture's pose.
  SetPose(sprite);
}

void K_HistoryWnd::SetPose(K_ObjectEx& sprite) const {
  // A straight line from start to end. Halfway through the intro's first shot x is -1380 + 0.5 *
  // 1375 = -692.5.
  sprite.SetPosition(startX + t * deltaX, startY + t * deltaY);
  sprite.ScaleX() = startScale + t * deltaScale;
  sprite.ScaleY() = sprite.ScaleX();
}

void K_HistoryWnd::DrawPicture(bool onA) {
  // A picture that did not load is left out rather than drawn as a blank square.
  if (Handle(onA) != 0) Sprite(onA).Render();
}

void K_HistoryWnd::MovePicture(bool onA, float rate, float dt) {
  // The rate is the share of the path covered per second: 0.2 takes 5 s and 0.45 about 2.2 s.
  // Clamping at 1 holds the picture at its end pose while the caller waits for a fade or a hold.
  t = std::min(1.0f, t + rate * dt);
  SetPose(Sprite(onA));
  DrawPicture(onA);
}

// Fades out the previous picture over the one drawn just before, so it must be called after
// MovePicture. From 255 it takes about 1.3 s. The result is the alpha left, 0 or less once the
// picture is gone, and callers use it to decide when its sprite may be loaded again.
float K_HistoryWnd::CrossFade(bool previousOnA, float dt) {
  K_ObjectEx& previous = Sprite(previousOnA);
  float a = previous.GetAlpha();
  if (a <= 0) return a;
  a -= kCrossFadePerSecond * dt;
  if (a <= 0) {
    FreePicture(previousOnA);
    previous.SetAlpha(0);
    return a;
  }
  previous.SetAlpha(a);
  DrawPicture(previousOnA);
  return a;
}

void K_HistoryWnd::DrawOverlay(float delta) {
  // A positive delta darkens and a negative one clears. Callers read the overlay's alpha
  // afterwards to see when a fade has ended; the clamp lets them compare with exactly 0 and 255.
  const float a = std::clamp(blackOverlay.GetAlpha() + delta, 0.0f, 255.0f);
  blackOverlay.SetAlpha(a);
  blackOverlay.Render();
}

void K_HistoryWnd::SendStoryMessage(int code) {
  K_GuiEvent event;
  event.code = code;
  event.senderName = GetName();
  SendEvent(&event);
}

void K_HistoryWnd::RunIntro() {
  const float dt = FrameDelta();
  // Loads the shot before moving the step on, so that the next frame finds its picture and path
  // ready.
  const auto next = [this](int n) {
    StartShot(kIntroShots[n]);
    step = n;
  };
  switch (step) {
    case 0:
      next(1);
      blackOverlay.SetColor(0x000000);
      blackOverlay.SetAlpha(255);
      break;
    case 1:
      MovePicture(false, kIntroShots[1].rate, dt);
      DrawOverlay(t < 1 ? -kFadePerSecond * dt : 0);
      // No wait for a fade is needed: this picture stays in sprite B and cross-fades out during
      // step 2, while the new one is in A.
      if (t >= 0.99f) next(2);
      break;
    case 2:
    case 3:
    case 4: {
      const K_StoryShot& shot = kIntroShots[step];
      MovePicture(shot.onA, shot.rate, dt);
      const float a = CrossFade(!shot.onA, dt);
      // Both must be over: the path, and the fade of the sprite that the next picture will go
      // into.
      if (a <= 1 && t >= 1) {
        next(step + 1);
        // The step has already moved on here. Step 5 darkens the screen from this clear overlay.
        if (step == 5) blackOverlay.SetAlpha(0);
      }
      break;
    }
    case 5:
      MovePicture(false, kIntroShots[5].rate, dt);
      CrossFade(true, dt);
      if (t >= 0.99f) DrawOverlay(kFadePerSecond * dt);
      // The picture is swapped behind a black screen, about 1.3 s after the path is nearly done.
      // Sprite A is free by then because step 5 has faded it out.
      if (blackOverlay.GetAlpha() >= 254 && t >= 1) {
        next(7);
        holdTime = kIntroLastHold;
        if (g_resources != nullptr) g_resources->StopMusic(MUS_COMICS);
        if (g_musicFader != nullptr) g_musicFader->FadeIn(MUS_THEME, true);
        if (g_resources != nullptr) g_resources->PlaySound(SND_BIRD_PHOTO, false);
      }
      break;
    case 7:
      MovePicture(true, kIntroShots[7].rate, dt);
      DrawOverlay(-kFadePerSecond * dt);
      if (blackOverlay.GetAlpha() <= 0) step = kIntroSkippableStep;
      break;
    case kIntroSkippableStep:
      DrawPicture(true);
      // The ten seconds start only after the fade in, since step 7 does not count them down.
      holdTime -= dt;
      if (holdTime <= 0) step = kIntroEndingStep;
      break;
    case kIntroEndingStep:
      DrawPicture(true);
      DrawOverlay(kFadePerSecond * dt);
      if (blackOverlay.GetAlpha() >= 255) {
        // The step moves on before the message: the router's answer may show the window again.
        step = kIntroDoneStep;
        SendStoryMessage(MSG_FINISHED);
      }
      break;
    default:
      break;
  }
}

void K_HistoryWnd::RunEnding() {
  const float dt = FrameDelta();
  const auto next = [this](int n) {
    StartShot(kEndingShots[n]);
    step = n;
  };
  switch (step) {
    case 0:
      next(1);
      blackOverlay.SetColor(0x000000);
      blackOverlay.SetAlpha(255);
      break;
    case 1:
    case 2:
      // Fade in, pan, and fade out through black to the next picture.
      MovePicture(false, kEndingShots[step].rate, dt);
      // Clears the black during the pan and brings it back once t reaches 1, as both pictures use
      // sprite B and cannot cross-fade.
      DrawOverlay((t < 1 ? -kFadePerSecond : kFadePerSecond) * dt);
      // The overlay starts at 255, so without the test on t the step would end on its first frame.
      if (blackOverlay.GetAlpha() >= 254 && t >= 0.99f) {
        FreePicture(false);
        next(step + 1);
        blackOverlay.SetAlpha(255);
        if (step == 3) holdTime = kEndingHold;
      }
      break;
    case 3:
      MovePicture(false, kEndingShots[3].rate, dt);
      DrawOverlay(-kFadePerSecond * dt);
      if (t >= 1) {
        // The picture rests for a second at its end pose before the next move.
        holdTime -= dt;
        if (holdTime <= 0) {
          // A quick zoom from wherever the slow one stopped.
          startX = pictureB.X();
          startY = pictureB.Y();
          startScale = pictureB.ScaleX();
          // With step 3 ending at x = -20 and scale 0.82, the zoom covers -225 + 20 = -205 px and
          // 1.2 - 0.82 = 0.38 of scale, in one second at rate 1.0.
          deltaX = kEndingShots[4].endX - startX;
          deltaY = 0;
          deltaScale = kEndingShots[4].endScale - startScale;
          t = 0;
          holdTime = kEndingHold;
          step = 4;
        }
      }
      break;
    case 4:
      MovePicture(false, kEndingShots[4].rate, dt);
      if (t >= 0.99f) {
        holdTime -= dt;
        // End3 stays in sprite B and fades out over the new picture during step 5.
        if (holdTime <= 0) next(5);
      }
      break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11: {
      const K_StoryShot& shot = kEndingShots[step];
      MovePicture(shot.onA, shot.rate, dt);
      const float a = CrossFade(!shot.onA, dt);
      // The last picture has no successor in the table, so it waits only for its own path, about 7
      // s at rate 0.14, and leaves a clear overlay for the fade to black.
      if (step == 11) {
        if (t >= 1) {
          blackOverlay.SetAlpha(0);
          step = 12;
        }
      } else if (a <= 1 && t >= 1) {
        // Tested before next changes the step: the final music starts as step 7 gives way to step
        // 8.
        if (step == 7 && g_musicFader != nullptr) {
          g_musicFader->FadeOut(MUS_GAMEPLAY);
          g_musicFader->FadeIn(MUS_FINAL_03, false);
        }
        next(step + 1);
      }
      break;
    }
    case 12:
      DrawPicture(true);
      // Slower than the other fades: 255 / 100, about 2.6 s to full black.
      DrawOverlay(kEndingLastFadePerSecond * dt);
      if (blackOverlay.GetAlpha() >= 255) step = 13;
      break;
    case 13:
      // Set before sending, as in the intro, so the message goes out once and a Show made in
      // answer to it keeps its step 0.
      step = kEndingDoneStep;
      SendStoryMessage(MSG_SHOW_ENDING);
      break;
    default:
      break;
  }
}
