/*
 * Builds and draws an animated help page for which Render is the one driver of time. Each frame it
 * reads the engine's delta, decides whether an animation step is due, updates the town, then runs
 * the scenes and drawing helpers from back to front, passing dt and tick to those that move. The
 * constructor sets up what they share: launchers, gem row, bird row and texts. Input only calls
 * Hide, which clears the visible flag; Render then darkens the page and reports the close, so it
 * must still be called after Hide.
 */
#include "screens/k_hint_game_wnd.h"

#include <algorithm>
#include <cmath>

#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_message_codes.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_utils.h"
#include "game/k_chain_bird.h"
#include "game/k_object_pools.h"
#include "town/k_town.h"

namespace {

// Text slots of the language table.
constexpr int kTextTitle = 40;
constexpr int kTextClosing = 41;
constexpr int kTextShoot = 44;
constexpr int kTextKeepAway = 45;
constexpr int kTextSwap = 46;
constexpr int kTextCatch = 48;

constexpr int kFontCaption = FONT_TEXT;
constexpr uint32_t kCaptionColour = 0x333333;  // drawn opaque
constexpr float kCaptionScale = 0.5f;

constexpr int kAnimCage = 13;
constexpr int kAnimFirstGem = 29;
constexpr int kGemCount = 5;

constexpr float kCurtainScaleX = 0.64f;
constexpr float kCurtainScaleY = 0.84f;
constexpr float kCurtainWidth = 250.0f;

// With no engine the delta is 0, so fades and timers stand still.
float FrameDelta() { return g_hge != nullptr ? g_hge->Timer_GetDelta() : 0.0f; }
float EngineClock() { return g_hge != nullptr ? g_hge->Timer_GetTime() : 0.0f; }
hgeFont* Font(int id) { return g_resources != nullptr ? g_resources->GetFont(id) : nullptr; }

void Prepare(K_Launcher& launcher, int loaded, int next, float px, float py) {
  launcher.LoadBird(loaded);
  launcher.SetNextColour(next);
  launcher.ShowAimBeam(false);
  launcher.SetX(px);
  launcher.SetY(py);
}

}  // namespace

K_HintGameWnd::K_HintGameWnd()
    : curtain(250, 800), panel(1024, 740), picture(100, 100), dimmer(800, 600),
      separator(690, 30), pointer(50, 75), clickMark(20, 25), cage(200, 200, 100, 100),
      caption(new K_TextObject(Font(kFontCaption))), town(GetTown()) {
  langTable = K_LangTable::GetInstance((GetWorkingDirectory() + "/source/lang/lang.lng").c_str());
  curtain.SetTexture(TEX_MENU3);
  curtain.SetTextureRect(680, 0, 250, 800);
  panel.SetTexture(TEX_MENU6);
  panel.SetTextureRect(0, 280, 1024, 740);
  picture.SetTexture(TEX_TILE_10);
  picture.SetTextureRect(900, 600, 100, 100);
  dimmer.SetColor(0x000000);
  dimmer.SetAlpha(0);
  separator.SetTexture(TEX_THANKS);
  separator.SetTextureRect(0, 600, 690, 30);
  pointer.SetTexture(TEX_THANKS);
  pointer.SetTextureRect(645, 195, 50, 75);
  clickMark.SetTexture(TEX_THANKS);
  cage.SetTexture(TEX_OBJ_2);
  if (const K_AnimationDesc* desc = LookupAnimation(kAnimCage)) cage.SetAnimation(*desc);

  // The swap launcher stands still; the other two take their places from the scenes.
  Prepare(swapLauncher, 6, 1, 550, 325);
  Prepare(shootingLauncher, 2, 3, 448, 205);
  Prepare(catchingLauncher, 5, 6, 110, 490);

  caption->SetScale(kCaptionScale);
  caption->SetColor(kCaptionColour);

  for (int i = 0; i < kGemCount; ++i) {
    auto* gem = new K_ObjectEx(32, 32, 16, 16);
    gem->SetTexture(TEX_DIAMONDS);
    if (const K_AnimationDesc* desc = LookupAnimation(kAnimFirstGem + i)) gem->SetAnimation(*desc);
    // Five gems, 100 px apart, at x = 200, 300, 400, 500 and 600.
    gem->SetPosition(200.0f + 100.0f * static_cast<float>(i), 405);
    gems.push_back({gem, false, 0.0f});
  }

  title.SetText(langTable->GetText(kTextTitle));
  title.Setup(400, 40, 0.5f, 400, 40, 2, 0.05f, -15);
  title.Start();
  closingLine.SetFont(kFontCaption);
  closingLine.SetColor(0xFFFFFFFF);
  closingLine.SetText(langTable->GetText(kTextClosing));
  closingLine.Setup(400, 580, 0.7f, 400, 580, 2, 0.05f, 0);
  closingLine.Start();

  // The row starts with three birds each of colours 2, 3 and 4, from the front.
  for (int i = 0; i < 9; ++i) {
    // Index 0 gets the largest x: 50 + 35 * 9 = 365 with colour 2, while i = 8 gets 50 + 35 = 85
    // with colour 2 + 8 / 3 = 4.
    AddRowBird(2 + i / 3, 50.0f + kBirdSpacing * static_cast<float>(9 - i));
  }
}

K_HintGameWnd::~K_HintGameWnd() {
  // Birds and falling gems go back through the pool functions. The row's gem sprites and the
  // caption were made with new in the constructor, so they are deleted here instead.
  for (K_ChainBird* bird : row) ReturnBird(bird);
  for (FlyingBird& flying : flyingBirds) ReturnBird(flying.bird);
  ReturnBird(shot);
  for (K_ObjectEx* sprite : fallingGems) ReturnSmallSprite(sprite);
  for (RowGem& gem : gems) delete gem.sprite;
  delete caption;
  particles.Clear();
  K_LangTable::Release();
}

void K_HintGameWnd::OnMouseDown(float, float) { Hide(); }
void K_HintGameWnd::OnKeyDown(uint8_t, uint8_t) { Hide(); }

void K_HintGameWnd::Show() {
  visible = 1;
  dimmer.SetAlpha(0);
  particles.Clear();
}

void K_HintGameWnd::Hide() {
  visible = 0;
  particles.Clear();
}

void K_HintGameWnd::Render() {
  const float dt = FrameDelta();
  tickTimer -= dt;
  // A frame carries at most one tick however long it was, because the timer is set back to kTick
  // at the end and the overshoot is dropped. After a delta of 0.1 the animations move one step,
  // not two.
  const bool tick = tickTimer <= 0;
  swapTimer += 2 * dt;

  if (town != nullptr) town->Update();
  panel.SetScale(0.74f, 0.84f);
  panel.SetPosition(20, -8);
  panel.Render();
  RunShootingScene(dt, tick);
  RunCatchingScene(dt, tick);
  // Drawn after the shooting and catching scenes, so whatever those draw near the sides is covered
  // by the curtains. The captions come later and stay on top.
  DrawCurtains();
  separator.SetScale(0.95f, 0.95f);
  separator.SetPosition(73, 250);
  separator.Render();
  separator.SetPosition(73, 360);
  separator.Render();
  RunSwapScene(dt);
  DrawPathEnd();
  DrawGemRow(dt, tick);
  DrawCaptions();
  particles.Update(EngineClock(), dt);
  if (tick) tickTimer = kTick;

  if (!visible) {
    // From alpha 0 the fade takes 255 / 400, about 0.64 s. The dimmer is rendered last so that it
    // covers the whole page.
    const float a = std::min(255.0f, dimmer.GetAlpha() + kFadePerSecond * dt);
    dimmer.SetAlpha(a);
    dimmer.Render();
    if (a >= 255) {
      K_GuiEvent event;
      event.code = MSG_CLOSED;
      event.senderName = GetName();
      SendEvent(&event);
    }
  }
}

void K_HintGameWnd::DrawCurtains() {
  const float scaledWidth = kCurtainWidth * kCurtainScaleX;
  curtain.SetScale(kCurtainScaleX, kCurtainScaleY);
  // The scaled width is 250 * 0.64 = 160, so the right curtain starts at 674 and reaches 34 px
  // past the 800 px screen.
  curtain.SetPosition(800 - scaledWidth + 34, -30);
  curtain.Render();
  // The negative x scale mirrors the sprite, which then extends left from x = 126 to -34, matching
  // the right side.
  curtain.SetScale(-kCurtainScaleX, kCurtainScaleY);
  curtain.SetPosition(scaledWidth - 34, -30);
  curtain.Render();
}

void K_HintGameWnd::DrawClickMark(float rectX, float px, float py) {
  clickMark.SetTextureRect(rectX, 200, 20, 25);
  clickMark.SetScale(0.7f, 0.7f);
  clickMark.SetPosition(px, py);
  clickMark.Render();
}

void K_HintGameWnd::DrawPathEnd() {
  picture.SetScale(-0.6f, 0.6f);
  picture.SetPosition(622, 90);
  picture.Render();
  cage.ScaleX() = -0.6f;
  cage.ScaleY() = 0.6f;
  cage.SetPosition(620, 110);
  cage.Render();
}

void K_HintGameWnd::DrawGemRow(float dt, bool tick) {
  for (RowGem& gem : gems) {
    // Gems that are not drawn step too, so the row's animations keep the same pace.
    if (tick) gem.sprite->NextFrame();
    if (gem.visibility < 1) {
      // A gem whose alpha starts at 0 needs 255 / 200, about 1.3 s, to become opaque.
      gem.sprite->SetAlpha(std::min(255.0f, gem.sprite->GetAlpha() + 200 * dt));
      gem.sprite->Render();
    }
  }
}

void K_HintGameWnd::DrawCaptions() {
  struct Caption {
    int text;
    int align;  // 0 left, 1 right, 2 centred
    float x, y;
  };
  static constexpr Caption kCaptions[] = {
      {kTextCatch, 2, 400, 525},
      {kTextSwap, 0, 78, 295},
      {kTextKeepAway, 1, 712, 156},
      {kTextShoot, 0, 78, 156},
  };
  caption->SetFont(Font(kFontCaption));
  caption->SetScale(kCaptionScale);
  caption->SetColor(kCaptionColour);
  for (const Caption& c : kCaptions) {
    caption->SetText(langTable->GetText(c.text));
    caption->SetAlign(c.align);
    caption->X() = c.x;
    caption->Y() = c.y;
    caption->Render();
  }
}
