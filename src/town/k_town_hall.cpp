/*
 * Draws the hall's picture, sheet_, and carries it from one stage to the next. SetStage either
 * sets the new look at once or starts a 5 s countdown together with the hall's flock; UpdateDraw
 * then fades or swaps the picture as that countdown and the alpha of hallObject_ allow.
 * hallObject_ is not rendered by UpdateDraw: it is the flock's target, and its alpha serves as a
 * clock for the change. The flock advances at the end of UpdateDraw, so the hall becomes idle only
 * while that keeps being called.
 */
#include "town/k_town_hall.h"

#include <algorithm>

#include "engine/k_resource_ids.h"
#include "engine/k_user_profile.h"
#include "town/k_builder_flock.h"
#include "town/k_town_object.h"

namespace {
constexpr float kChangeSeconds = 5.0f;
constexpr float kLookFadeIn = 200.0f;  // alpha per second
constexpr float kBlinkRate = 600.0f;
constexpr int kBlankFrame = 7;
constexpr int kHallFlockUpgrade = 21;  // builds by fading in

// One hall exists; its blink keeps going the way it went, for the whole run.
int g_blinkDirection = 1;

int UpgradesBought() { return g_profile ? g_profile->upgradesBought : 0; }
}  // namespace

K_TownHall::K_TownHall()
    : look_(0, 7, 3, 3, 0, 0),
      hallObject_(new K_TownObject(21, 10, 70, 70, 80, 50, 90, 90, 90, K_GroupRect{})),
      sheet_(new K_ObjectEx(330, 330, 0, 0)),
      plate_(341, 53),
      bar_(46, 4),
      flock_(new K_BuilderFlock) {
  sheet_->SetTexture(TEX_TILE_51);
  sheet_->SetPosition(364.5f, 342);
  sheet_->ScaleX() = 0.5f;
  sheet_->ScaleY() = 0.5f;
  sheet_->SetAnimation(look_);
  sheet_->SetFrame(kBlankFrame);
  sheet_->SetAlpha(0);
  plate_.SetTexture(TEX_MENU5);
  plate_.SetTextureRect(520, 882, 341, 53);
  plate_.SetScale(0.15f, 0.15f);
  bar_.SetColor(0x00FF00);
  flock_->SetTarget(hallObject_);
  birdA_.SetColour(TEX_BIRDS);
  birdA_.SetAnimation(K_AnimationDesc(60, 89, 10, 10, 0, 0));
  birdB_.SetColour(TEX_BIRDS);
  birdB_.SetAnimation(K_AnimationDesc(30, 51, 10, 10, 0, 0));
}

K_TownHall::~K_TownHall() {
  delete sheet_;
  delete hallObject_;
  delete flock_;
}

void K_TownHall::SetParticles(K_TownParticles* particles) {
  particles_ = particles;
  flock_->SetParticles(particles);
}

bool K_TownHall::IsIdle() const { return flock_->IsFinished(); }

void K_TownHall::SetStage(int stage, bool animate) {
  stage = std::clamp(stage, 0, kFinalStage);
  if (!animate) {
    stage_ = stage;
    // Stage n shows frame n - 1, so stages 1 to 7 use frames 0 to 6, and frame 7 is left for a
    // hall that is not there.
    sheet_->SetFrame(stage != 0 ? stage - 1 : kBlankFrame);
    sheet_->SetAlpha(stage != 0 ? 255 : 0);
    complete_ = stage >= kFinalStage ? 1 : 0;
    return;
  }
  if (stage == stage_) return;
  // Coming from stage 0 the sheet is transparent, so the first look can be set now and fade in
  // later. Higher stages keep the old frame until the countdown ends.
  if (stage == 1) sheet_->SetFrame(0);
  timer_ = kChangeSeconds;
  flock_->Start(sheet_->X() + 62, sheet_->Y() + 70);
  hallObject_->SetAlpha(0);
  flock_->SetTarget(hallObject_);
  flock_->SetUpgrade(kHallFlockUpgrade);
  // GetStage reports the new stage from here on, ahead of the picture.
  stage_ = stage;
}

void K_TownHall::UpdateDraw(float dt) {
  stepTimer_ -= dt;
  if (stage_ == 0) return;
  if (timer_ > 0) timer_ -= dt;
  // Begins 3.5 s after SetStage and, at 70 per second, takes about 3.6 s to reach 255.
  if (timer_ <= 1.5f && hallObject_->GetAlpha() < 255)
    hallObject_->SetAlpha(hallObject_->GetAlpha() + 70 * dt);
  if (stage_ == 1 && timer_ <= 0 && sheet_->GetAlpha() < 255)
    sheet_->SetAlpha(sheet_->GetAlpha() + kLookFadeIn * dt);
  if (stage_ >= 2 && timer_ <= 1.5f) {
    if (!flock_->IsFinished() && hallObject_->GetAlpha() < 200) {
      // The old look blinks until the new one takes its place.
      float a = std::min(255.0f, sheet_->GetAlpha() + kBlinkRate * dt * g_blinkDirection);
      if (a < 250) {
        a = 250;
        // The new frame waits for the end of the 5 s. complete_ changes with it, so at stage 7 the
        // two birds vanish together with the old look.
        if (timer_ <= 0) {
          complete_ = stage_ >= kFinalStage ? 1 : 0;
          sheet_->SetFrame(stage_ - 1);
        }
      }
      sheet_->SetAlpha(a);
      if (g_blinkDirection == 1 && a >= 255)
        g_blinkDirection = -1;
      else if (g_blinkDirection == -1 && a <= 0)
        g_blinkDirection = 1;
    } else if (sheet_->GetAlpha() < 255) {
      sheet_->SetAlpha(sheet_->GetAlpha() + kLookFadeIn * dt);
    }
  }
  sheet_->Render();
  if (complete_ == 0) {
    birdA_.ScreenX() = sheet_->X() + 30;
    birdA_.ScreenY() = sheet_->Y() + 95;
    birdA_.ScaleX() = -0.35f;
    birdA_.ScaleY() = 0.35f;
    birdB_.ScreenX() = sheet_->X() + 110;
    birdB_.ScreenY() = sheet_->Y() + 95;
    birdB_.ScaleX() = 0.45f;
    birdB_.ScaleY() = 0.45f;
    if (stepTimer_ <= 0) {
      stepTimer_ = 0.04f;
      birdA_.StepAnimation();
      birdB_.StepAnimation();
    }
    if (sheet_->GetAlpha() >= 200) {
      birdA_.Render();
      birdB_.Render();
    }
    // Goes by stage_ and not complete_: the plate and bar leave as soon as stage 7 is set, while
    // the birds stay until the swap.
    if (stage_ < kFinalStage) {
      plate_.SetPosition(sheet_->X() + 62, sheet_->Y() + 130);
      plate_.SetAlpha(sheet_->GetAlpha());
      plate_.Render();
      // With 14 of 35 upgrades the scale is 0.4, which makes the 46 px bar 18.4 px wide.
      bar_.SetScale(static_cast<float>(UpgradesBought()) / 35.0f, 1);
      bar_.SetAlpha(sheet_->GetAlpha());
      bar_.SetPosition(plate_.GetX() + 3, plate_.GetY() + 2);
      bar_.Render();
    }
  }
  // Last, so that the builders are drawn over the hall.
  flock_->Update(dt);
}
