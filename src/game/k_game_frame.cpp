// One frame of the main mode: the update and draw order, slow motion and the effect lists.
#include <cmath>

#include "engine/k_app_state.h"
#include "engine/k_effect_ids.h"
#include "engine/k_engine.h"
#include "engine/k_object.h"
#include "engine/k_object_ex.h"
#include "engine/k_particle_list.h"
#include "engine/k_resource_ids.h"
#include "engine/k_utils.h"
#include "game/k_bonus_icon.h"
#include "game/k_chain_bird.h"
#include "game/k_object_pools.h"
#include "game/k_game.h"
#include "game/k_game_globals.h"
#include "game/k_launcher.h"

namespace {

constexpr float kTickTime = 0.04f;
constexpr float kShortEffectLife = 1.5f;
constexpr int kAnimPhotoCue = 10;  // the shot's cue before its photo pose
constexpr int kCageClosing = 14;
constexpr int kCageClosed = 15;

}  // namespace

// Raw time drives the tension, zoom, big bird, egg timers and spotlight, while most movement gets
// the slowed dt. The calls after the pause block run in a paused frame too, because several of
// them also draw. Their order is the drawing order.
void K_Game::RunFrame() {
  if (!paused) SteerByLessons();

  const float rawDt = g_hge != nullptr ? g_hge->Timer_GetDelta() : 0.0f;
  const float t = EngineTime();
  UpdateTension(rawDt);
  // UpdateTension has just set slowMotion, so this frame already uses the new factor: at 20, a raw
  // 0.02 s moves the game by 0.001 s.
  const float dt = rawDt / slowMotion;
  // Ticks run at half speed at most, however strong the slow motion: one per 0.08 s of real time
  // instead of 0.04 s.
  const float tickDelta = slowMotion > 1 ? rawDt / 2 : rawDt;
  bool tick = false;

  if (!paused) {
    if (!notInPlay) AddLevelPlayTime(dt);
    if (startCountdown > -2) {
      startCountdown -= dt;
      // The outer test fails once the countdown has reached -2, so the sweep starts in one frame
      // only.
      if (startCountdown <= -2 && notInPlay) {
        StartSweep(FX_START, 0);
        PlaySound(SND_PARTICLES);
      }
    }
    tickTimer += tickDelta;
    if (tickTimer >= kTickTime) {
      // The remainder is dropped, so a long frame gives one tick and no catching up.
      tickTimer = 0;
      tick = true;
    }
    ZoomOut(rawDt);
    ZoomToShot(rawDt);
    UpdateShake(dt);
    MoveShot(dt);
  }

  background->Render();
  DrawDecorationsBehind();
  UpdateShortEffects(dt);
  UpdateChain(tick, dt);
  UpdateBigBird(rawDt);
  cage->Render();
  cage->NextFrame();
  UpdateCage();
  DrawDecorationsFront();
  if (paused) {
    particles->Update(0, 0);
  } else {
    particles->Update(t, dt);
  }
  launcher->Render();
  UpdateBonusSymbols(tick, dt);
  UpdateFlyingBirds(tick, dt);
  UpdateShot(tick, dt);
  UpdateTexts(dt);
  UpdateFallingItems(dt, tick);
  UpdateTimedEffects(dt);
  RenderPhotoCard(rawDt);
  UpdateEggTimers(rawDt);
  UpdateSpotlight(paused ? 0 : rawDt);
}

void K_Game::UpdateTension(float rawDt) {
  if (paused) return;
  if (shot == nullptr || g_snapshotTaken) {
    // Raw time keeps the recovery independent of the slowdown itself: from 20 back to 1 takes 0.38
    // s.
    if (slowMotion > 1) slowMotion -= 50 * rawDt;
    if (slowMotion < 1) slowMotion = 1;
    return;
  }
  // Only the last shot of a level, when every bird left has its colour, can slow the game.
  if (birdsToCome > 0 || !pendingList.empty() || shot->GetFrame() == kCannonballFrame) return;

  bool candidate = false;
  for (size_t i = 0; i < chain.size(); ++i) {
    K_ChainBird* bird = chain[i];
    if (slowMotion > 1.2f) {
      bird->SetBonus(-1);
      if (launcher->IsAimBeamOn()) launcher->ShowAimBeam(false);
    }
    // One bird of another colour, or a gap above 45 to its neighbour, rules out the whole chain.
    if (bird->GetKind() != shot->GetKind() ||
        (i > 0 && PathDistance(bird, chain[i - 1]) > 45)) {
      candidate = false;
      break;
    }
    // A bird in a marked 20 by 20 cell cannot make the shot a candidate, though it still had to
    // pass the colour and gap test.
    if (cellGrid.Get(static_cast<int>(bird->x / 20), static_cast<int>(bird->y / 20)) != 0) {
      continue;
    }
    float g = shot->y - bird->y;
    const float previousY = shot->timer;
    // The shot may step over a bird's y within one frame. With the shot at 100, its previous y 140
    // and the bird at 120, g would be -20 and fail, so 15 puts it in range.
    if ((bird->y >= shot->y && bird->y <= previousY) ||
        (bird->y <= shot->y && bird->y >= previousY)) {
      g = 15;
    }
    if (g >= 0 && g <= 90) candidate = true;
  }

  bool growing = false;
  if (candidate && chain.size() > 1) {
    // The two minima may come from different birds. With no bird above the shot both stay 1000 and
    // slow motion does not grow.
    float c = 1000;
    float d = 1000;
    for (K_ChainBird* bird : chain) {
      if (!(shot->y > bird->y)) continue;
      c = std::fmin(c, PointDistance(bird->x, bird->y, shot->x, shot->y));
      d = std::fmin(d, std::fabs(bird->x - shot->x));
    }
    if (c >= 0 && c <= 90 && d <= 40) {
      growing = true;
      slowMotion += 30 * rawDt;
      if (slowMotion > 20) slowMotion = 20;
      const int anim = shot->GetAnimationId();
      // Cue and sound start once, as the cue and the photo poses after it fail this test.
      if (slowMotion >= 20 && c <= 130 && anim != kAnimPhotoCue && anim < kPhotoPoseFirst) {
        SetBirdAnimation(shot, kAnimPhotoCue, 1, 1);
        PlaySound(SND_BIRD_PHOTO);
      }
    }
  }
  if (!growing) slowMotion -= 100 * rawDt;
  // Never below 1, because RunFrame divides by it.
  if (slowMotion < 1) slowMotion = 1;
}

void K_Game::SpawnScoreBurst(float x, float y, int colour) {
  // Effect colours count from 1, so 1 gives FX_DUST1 itself.
  K_Emitter* e = particles->Spawn(FX_DUST1 + EffectColour(colour) - 1, EngineTime());
  if (e == nullptr) return;
  e->x = x;
  e->y = y;
  e->active = 0;  // driven by the short list until it is stopped
  e->data.age = 0;
  shortEffects.push_back(e);
}

void K_Game::UpdateShortEffects(float dt) {
  const float t = EngineTime();
  // No increment here: after an erase the next emitter sits at the same index.
  for (size_t i = 0; i < shortEffects.size();) {
    K_Emitter* s = shortEffects[i];
    s->Update(t, dt);
    s->Render();
    s->data.age += dt;
    if (s->data.age >= kShortEffectLife) {
      particles->StopEmitter(s);  // the list draws its fade
      shortEffects.erase(shortEffects.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

void K_Game::AddTimedEffect(K_Emitter* emitter) {
  if (emitter == nullptr) return;
  emitter->active = 0;  // driven by this list until it finishes
  emitter->data.age = 0;
  // The flight starts from here, so the caller must place the emitter before adding it.
  emitter->data.startX = emitter->x;
  emitter->data.startY = emitter->y;
  timedEffects.push_back(emitter);
}

void K_Game::UpdateTimedEffects(float dt) {
  const float t = paused ? 0 : EngineTime();
  const float stepDt = paused ? 0 : dt;
  for (size_t i = 0; i < timedEffects.size();) {
    K_Emitter* em = timedEffects[i];
    K_EmitterData& e = em->data;
    const int id = em->effectId;
    em->Update(t, stepDt);
    em->Render();
    bool finished = false;
    K_ChainBird* bonusTarget = nullptr;
    bool strike = false;
    int sparkColour = 0;
    if (id == FX_BONUSLOP) {
      if (!paused) {
        e.age += dt;
        em->y -= 50 * dt;
      }
      finished = e.age >= 2;
    } else if (id == FX_CORE_FLY) {
      if (!paused) {
        // Age is the share of the flight done, which takes about 0.67 s. The launcher's position
        // is read anew each frame, so the effect still arrives if the launcher moves.
        e.age = std::fmin(1.0f, e.age + 1.5f * dt);
        em->x = e.startX + e.age * (launcher->GetX() - e.startX);
        em->y = e.startY + e.age * (launcher->GetY() - e.startY);
        if (e.age >= 1) {
          launcher->LoadCannonball();
          finished = true;
        }
      }
    } else if (id >= FX_F1 && id <= FX_F8) {
      // A spark follows its bird while that bird lives; one whose bird went back to the pool
      // (and may walk the chain again as another bird) flies on to where it was.
      if (!paused) e.age = std::fmin(1.0f, e.age + e.rate * dt);
      K_ChainBird* target = static_cast<K_ChainBird*>(e.target);
      if (target != nullptr && target->generation != e.targetGeneration) target = nullptr;
      if (target != nullptr) {
        // Refreshed while the bird lives; afterwards the last values stay. Start 100, delta 60 and
        // age 0.5 give x 130.
        e.deltaX = target->x - e.startX;
        e.deltaY = target->y - e.startY;
      }
      em->x = e.startX + e.age * e.deltaX;
      em->y = e.startY + e.age * e.deltaY;
      if (e.age >= 1) {
        finished = true;
        // Null when the bird is gone, and passed on as null below.
        bonusTarget = target;
        strike = e.kind == kStrikeSpark;
        sparkColour = id - FX_F1 + 1;
      }
    } else {
      if (!paused) e.age += dt;
      finished = e.age > kShortEffectLife;
    }
    if (finished) {
      particles->StopEmitter(em);
      // The entry leaves the list before the bonus is applied, so effects added by that call
      // cannot upset the index.
      timedEffects.erase(timedEffects.begin() + static_cast<long>(i));
      if (strike) {
        StrikeArrives(bonusTarget);
      } else if (sparkColour > 0) {
        ApplyBonus(22, sparkColour, 0, 0, bonusTarget);
      }
    } else {
      ++i;
    }
  }
}

void K_Game::UpdateBonusSymbols(bool /*tick*/, float dt) {
  if (paused) dt = 0;
  for (size_t i = 0; i < bonusSymbols.size();) {
    K_BonusIcon* s = bonusSymbols[i];
    s->RenderGlow(dt, s->a * zoom + cameraX, s->b * zoom + cameraY, s->iconScaleX * zoom * s->mirror,
                  s->iconScaleY * zoom);
    // Icons grow to full scale first, then at half that rate while fading: an alpha of 250 lasts
    // half a second.
    if (s->iconScaleX < 1) {
      s->iconScaleY += dt;
      s->iconScaleX = s->iconScaleY;
    } else {
      s->iconScaleY += dt / 2;
      s->iconScaleX = s->iconScaleY;
      s->SetAlpha(s->GetAlpha() - 500 * dt);
    }
    if (s->GetAlpha() <= 0) {
      FreeBonusIcon(s);
      bonusSymbols.erase(bonusSymbols.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

void K_Game::UpdateCage() {
  if (cage->GetAnimationId() == kCageClosing && cage->IsAnimationDone()) {
    // Once swapped, the id no longer matches and this stops. If the lookup finds nothing, it is
    // tried again next frame.
    if (const K_AnimationDesc* desc = LookupAnimation(kCageClosed)) cage->SetAnimation(*desc);
  }
}
