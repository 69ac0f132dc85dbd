#include "game/k_launcher.h"

#include <cmath>

#include "engine/k_engine.h"
#include "engine/k_object_ex.h"
#include "engine/k_resource_ids.h"
#include "game/k_chain_bird.h"
#include "game/k_object_pools.h"
#include "engine/k_effect_ids.h"
#include "engine/k_particle_list.h"

namespace {

constexpr int kAnimResting = 7;      // a bird sitting in the launcher
constexpr int kAnimFlying = 8;       // a bird in flight
constexpr int kAnimCannonball = 25;  // the cannonball look (frame 65)
constexpr int kBombKind = 66;
constexpr int kFlashFirstFrame = 25;
constexpr float kFlashFrameTime = 0.025f;
constexpr int kShotSpeedCannonball = 700;
constexpr int kShotSpeedBeam = 1500;
constexpr int kShotSpeedPlain = 600;

// Left edges of the next-colour icon cells (texture 61, 22x11 each, top edge y 700), by
// colour 1..8.
constexpr int kIconCellX[8] = {90, 60, 30, 0, 150, 120, 180, 210};
constexpr float kIconCellY = 700;

bool IsPlainColour(int kind) { return kind >= 1 && kind <= 8; }

// Both clock helpers return 0 while there is no engine, rather than reading through a null
// pointer.
float EngineDelta() { return g_hge != nullptr ? g_hge->Timer_GetDelta() : 0.0f; }
float EngineTime() { return g_hge != nullptr ? g_hge->Timer_GetTime() : 0.0f; }

// An id without an animation leaves the bird's present look in place.
void SetLook(K_ChainBird* bird, int animationId) {
  if (const K_AnimationDesc* desc = LookupAnimation(animationId)) bird->SetAnimation(*desc);
}

}  // namespace

K_Launcher::K_Launcher() : aimBeam(160, 600) {
  body = new K_ObjectEx(200, 100, 75, 50);
  body->SetTexture(TEX_OBJ_1);
  body->ScaleX() = 0.85f;
  body->ScaleY() = 0.85f;
  // The wheel turns for as long as the launcher rolls: no loop limit.
  bodyAnimation = K_AnimationDesc(0, 23, 5, 5, 0, 1 << 30);
  bodyAnimation.step = -1;
  body->SetAnimation(bodyAnimation);
  body->SetFrame(0);

  shotFlash = new K_ObjectEx(200, 100, 75, 50);
  shotFlash->SetTexture(TEX_OBJ_1);
  flashAnimation = K_AnimationDesc(kFlashFirstFrame, 33, 5, 5, 0, 1);
  shotFlash->SetAnimation(flashAnimation);

  nextIcon = new K_Object(22, 11);

  aimBeam.SetTexture(TEX_MENU2);
  aimBeam.SetTextureRect(595, 210, 160, 600);
  aimBeam.SetScale(0.25f, 1.0f);
  aimBeam.SetAlpha(255);

  particles = new K_ParticleList();
  InitIconTable();
}

K_Launcher::~K_Launcher() {
  delete body;
  delete shotFlash;
  delete nextIcon;
  // A held bird belongs to the launcher: it is deleted, not given back.
  delete loadedBird;
  delete particles;
}

void K_Launcher::InitIconTable() {
  for (int c = 0; c < 8; ++c) {
    iconTable[c] = K_AnimationDesc(kIconCellX[c], static_cast<int>(kIconCellY), 0, 0, 0, 0);
  }
  iconTable[8] = K_AnimationDesc(1, 5, 5, 5, 0, 1);  // the bomb bird's look while loaded
  iconTable[9] = K_AnimationDesc(0, 0, 5, 5, 0, 1);
}

void K_Launcher::SetView(float offsetX, float offsetY, float z) {
  cameraX = offsetX;
  cameraY = offsetY;
  zoom = z;
}

// With progress at 1 UpdateMove leaves x alone, so the launcher stands at v until MoveTo gets a
// new target.
void K_Launcher::SetX(float v) {
  x = v;
  startX = v;
}

void K_Launcher::SetY(float v) {
  y = v;
  startY = v;
}

void K_Launcher::SetBodyStep(int step) {
  // Applying the same step again would restart the animation for nothing. On a real change the
  // frame is saved and put back, so the wheel reverses from where it stands.
  if (bodyAnimation.step == step) return;
  const int frame = body->GetFrame();
  bodyAnimation.step = step;
  body->SetAnimation(bodyAnimation);
  body->SetFrame(frame);
}

int K_Launcher::GetBodyFrame() const { return body->GetFrame(); }

void K_Launcher::MoveTo(float tx, float ty) {
  // Repeating the same target must not reset progress, or the roll would begin again on each call.
  // A new target in mid-roll starts from the current place: halfway from 100 to 300, a target of
  // 400 gives startX 200 and deltaX 200.
  if (tx == targetX && ty == targetY) return;
  targetX = tx;
  targetY = ty;
  progress = 0;
  startX = x;
  startY = y;
  deltaX = targetX - startX;
  deltaY = targetY - startY;
  // The wheel turns the way the launcher rolls.
  SetBodyStep(deltaX > 0 ? 1 : -1);
}

void K_Launcher::UpdateMove(float dt, bool apply) {
  // The floor makes a step at least 0.1 of the roll at the default rate, so a roll ends after
  // about ten updates even when dt is 0.
  if (dt < 0.01f) dt = 0.01f;
  if (progress >= 1.0f) return;
  progress += rollRate * dt;
  if (progress > 1.0f) progress = 1.0f;
  // Without apply, progress and the wheel still advance but the position stays.
  if (apply) {
    x = startX + deltaX * progress;
    y = startY + deltaY * progress;
  }
  // Two increments of dt per update; long rolls make the interval negative, so the wheel then
  // steps on every update.
  bodyTimer += dt;
  bodyTimer += dt;
  const float m = std::fabs(deltaX) * rollRate * dt * 100.0f;
  // With deltaX 4 and dt 0.01, m is 40 and the interval 0.103 s, which the doubled timer passes on
  // the sixth update. With deltaX 200, m is 2000 and the interval about -3.8.
  const float interval = 0.15f - (m / 40.0f) * 0.08f + 0.033f;
  if (bodyTimer >= interval) {
    bodyTimer = 0;
    body->NextFrame();
  }
}

void K_Launcher::LoadBird(int kind) {
  // No bird has a kind below 1 (-1 is "none", 0 a level without colours): what is loaded stays.
  if (kind < 1) return;
  if (loadedBird != nullptr && loadedBird->effect != nullptr) {
    // The old cannonball glow fades out on the launcher's list.
    particles->StopEmitter(loadedBird->effect);
    loadedBird->effect = nullptr;
  }
  if (loadedBird == nullptr) loadedBird = TakeBird();
  loadedBird->SetColour(kind);
  if (kind == kBombKind) {
    loadedBird->SetAnimation(iconTable[8]);
  } else {
    SetLook(loadedBird, kAnimResting);
  }
  loadedBird->pathPosition = 0;
  loadedBird->flightSpeed = 0;
  loadedBird->direction = 1;
  loadedBird->landing = false;
  loadedBird->ScaleX() = 0.5f;
  loadedBird->ScaleY() = 0.5f;
  if (glowPending) {
    glowPending = false;
    LoadCannonball();
  }
}

int K_Launcher::GetLoadedColour() const {
  return loadedBird != nullptr ? loadedBird->GetKind() : -1;
}

// The frame is the sole record of a cannonball; there is no separate flag, so changing the bird's
// animation also ends its cannonball state.
bool K_Launcher::IsCannonball() const {
  return loadedBird != nullptr && loadedBird->GetFrame() == kCannonballFrame;
}

void K_Launcher::SetNextColour(int colour) {
  // Stored even when no icon exists for it, because SwapColours and GetNextColour work with this
  // value.
  nextColour = colour;
  // Only the eight bird colours have an icon cell; any other kind shows no icon.
  if (!IsPlainColour(colour)) return;
  nextIcon->SetTexture(TEX_OBJ_1);
  nextIcon->SetTextureRect(static_cast<float>(kIconCellX[colour - 1]), kIconCellY, 22, 11);
}

bool K_Launcher::IsNextIconShown() const { return IsPlainColour(nextColour); }

void K_Launcher::RecolourLoaded(int colour) {
  if (loadedBird == nullptr) return;
  // A cannonball keeps its kind and look, yet the next colour below still changes.
  if (!IsCannonball()) {
    loadedBird->SetColour(colour);
    SetLook(loadedBird, kAnimResting);
  }
  SetNextColour(colour);
}

void K_Launcher::SwapColours() {
  // Swapping would put the resting look over the cannonball and so lose it.
  if (loadedBird == nullptr || IsCannonball()) return;
  // Read before SetColour overwrites it: loaded 2 and next 5 become loaded 5 and next 2.
  const int old = GetLoadedColour();
  loadedBird->SetColour(nextColour);
  SetLook(loadedBird, kAnimResting);
  SetNextColour(old);
}

K_ChainBird* K_Launcher::Shoot() {
  // A refused shot changes nothing, and the bird stays loaded.
  if (cooldown > 0.0f || loadedBird == nullptr) return nullptr;
  flashPlaying = true;
  cooldown = kCooldown;
  K_ChainBird* shot = loadedBird;
  // The caller owns the shot from here; clearing the pointer keeps the destructor and the next
  // LoadBird away from it.
  loadedBird = nullptr;
  // Drawing has multiplied the scale by the zoom, so the shot leaves with the plain 0.5 again.
  shot->ScaleX() = 0.5f;
  shot->ScaleY() = 0.5f;
  if (shot->effect != nullptr) {
    // The glow stays behind on the launcher's list, which now draws it while it fades.
    particles->StopEmitter(shot->effect);
    shot->effect = nullptr;
  }
  // Tested before the flying look replaces the frame. A cannonball keeps frame 65 and its speed of
  // 700 even while the beam is on.
  if (shot->GetFrame() == kCannonballFrame) {
    shot->flightSpeed = kShotSpeedCannonball;
  } else {
    shot->flightSpeed = beamOn ? kShotSpeedBeam : kShotSpeedPlain;
    SetLook(shot, kAnimFlying);
  }
  return shot;
}

void K_Launcher::LoadCannonball() {
  if (loadedBird == nullptr) {
    // One flag holds the request, so several requests before the next LoadBird give one
    // cannonball.
    glowPending = true;
    return;
  }
  SetLook(loadedBird, kAnimCannonball);
  if (loadedBird->effect != nullptr) {
    // A second core on a cannonball: the old glow fades out, one glow rides the bird.
    particles->StopEmitter(loadedBird->effect);
    loadedBird->effect = nullptr;
  }
  K_Emitter* glow = particles->Spawn(FX_CORE, EngineTime());
  if (glow != nullptr) {
    glow->active = 0;  // moved and drawn with the bird, not by the list
    loadedBird->effect = glow;
  }
}

void K_Launcher::ShowAimBeam(bool on) {
  beamOn = on;
  // The time is refilled whether the beam goes on or off, so RestoreBeamTime has to follow this
  // call to have effect.
  beamTime = kBeamTime;
  aimBeam.SetAlpha(255);
  blinkDirection = 1;
}

void K_Launcher::SetPaused(bool p) {
  paused = p;
  // Pausing and resuming both drop a cannonball that still waits for a bird.
  glowPending = false;
}

void K_Launcher::RenderAimBeam(float dt) {
  aimBeam.SetPosition((x - 17.0f) * zoom + cameraX, beamTop * zoom + cameraY);
  float height = (kBeamBottom - beamTop) * zoom;
  if (height < 0.0f) height = 0.0f;  // a beam top below the launcher shows no beam
  aimBeam.SetSize(160.0f * zoom, height);
  // The top byte is masked off because the blink sets the alpha separately.
  aimBeam.SetColor(beamColour & 0xFFFFFF);

  if (!paused) {
    beamTime -= dt;
    // In the last five seconds alpha moves by 500 per second, so one fade from 255 to 0 takes
    // about half a second.
    if (beamTime < 5.0f) {
      float alpha = aimBeam.GetAlpha() + 500.0f * dt * blinkDirection;
      if (alpha > 255.0f) {
        alpha = 255.0f;
        blinkDirection = -1;
      } else if (alpha <= 0.0f) {
        alpha = 0.0f;
        blinkDirection = 1;
      }
      aimBeam.SetAlpha(alpha);
    }
    if (beamTime <= 0.0f) {
      // The beam outlives its time until alpha reaches 0, so it fades away instead of vanishing in
      // mid-blink.
      if (aimBeam.GetAlpha() <= 0.0f) {
        beamOn = false;
      } else {
        blinkDirection = -1;  // fade out before switching off
      }
    }
  }

  if (loadedBird != nullptr) {
    const int kind = loadedBird->GetKind();
    // SetColor has already run, so a new bird's colour shows from the next draw. With no bird
    // loaded the last colour stays.
    beamColour = IsPlainColour(kind) ? GetBirdColour(kind - 1) : 0xFFFFFFFF;
  }
  aimBeam.Render();
}

void K_Launcher::PlaceParts() {
  const float sx = x * zoom + cameraX;
  const float sy = y * zoom + cameraY;
  body->SetPosition(sx, sy);
  shotFlash->SetPosition(sx, sy - 5.0f * zoom);
  // Computed from the constant on each call, so the zoom does not build up from frame to frame.
  body->ScaleX() = body->ScaleY() = 0.85f * zoom;
  shotFlash->ScaleX() = shotFlash->ScaleY() = 0.85f * zoom;
}

void K_Launcher::AdvanceCooldownAndFlash(float dt) {
  // Stops just below 0, which Shoot accepts as ready.
  if (cooldown >= 0.0f) cooldown -= dt;
  if (!flashPlaying) return;
  flashTimer += dt;
  // At most one flash frame passes per call, so slow frames stretch the flash instead of skipping
  // parts of it.
  if (flashTimer >= kFlashFrameTime) {
    flashTimer = 0;
    shotFlash->NextFrame();
    if (shotFlash->IsAnimationDone()) {
      // Without this reset the finished loop would still count when the next shot starts the
      // flash.
      shotFlash->ResetLoopCount();
      flashPlaying = false;
      shotFlash->SetFrame(kFlashFirstFrame);
    }
  }
}

void K_Launcher::DrawBirdAndIcon(float t, float dt) {
  // A bird loaded right after a shot stays hidden until the flash has ended.
  if (loadedBird != nullptr && !flashPlaying) {
    const float bx = (x + 4.0f) * zoom + cameraX;
    const float by = (y - 16.0f) * zoom + cameraY;
    loadedBird->ScreenX() = bx;
    loadedBird->ScreenY() = by;
    loadedBird->StepAnimation();
    if (K_Emitter* glow = loadedBird->effect) {
      glow->x = bx;
      glow->y = by;
      glow->Update(t, dt);
      glow->Render();
    }
    loadedBird->ScaleX() = 0.5f * zoom;
    loadedBird->ScaleY() = 0.5f * zoom;
    loadedBird->Render();
  }
  if (IsNextIconShown()) {
    nextIcon->SetScale(zoom, zoom);
    nextIcon->SetPosition((x - 8.0f) * zoom + cameraX, (y + 16.0f) * zoom + cameraY);
    nextIcon->Render();
  }
}

void K_Launcher::Render() {
  const float dt = EngineDelta();
  const float t = EngineTime();
  // The roll comes before PlaceParts so that the parts are drawn at this frame's position.
  UpdateMove(dt, true);
  PlaceParts();
  AdvanceCooldownAndFlash(dt);
  if (beamOn) RenderAimBeam(dt);
  body->Render();
  shotFlash->Render();
  DrawBirdAndIcon(t, dt);
  particles->Update(t, dt);
}

void K_Launcher::RenderIdle(int side) {
  const float dt = EngineDelta();
  // Here the shared wheel timer counts down, one step per 0.04 s at most. The roll, the beam and
  // the particle list do not advance.
  bodyTimer -= dt;
  if (bodyTimer <= 0.0f) {
    bodyTimer = 0.04f;
    SetBodyStep(side);
    body->NextFrame();
  }
  PlaceParts();
  AdvanceCooldownAndFlash(dt);
  body->Render();
  shotFlash->Render();
  DrawBirdAndIcon(EngineTime(), dt);
}
