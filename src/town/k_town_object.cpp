/*
 * Animates, constructs and draws one piece of the town. StartConstruction either lowers growth_
 * and spawns dust or sets the alpha to 0, and UpdateDraw then moves that value on call by call.
 * While growth_ is below 1 only the lower part of the picture is drawn, without the children; from
 * 1 on the animation runs and the children follow. Dust is kept as tickets, looked up again in the
 * town's particle list before each use.
 */
#include "town/k_town_object.h"

#include <algorithm>
#include <cmath>

#include "engine/k_effect_ids.h"
#include "engine/k_emitter.h"
#include "engine/k_engine.h"
#include "town/k_builder_flock.h"

namespace {
constexpr int kSwayingFlowersFrame = 27;
constexpr float kFrameStep = 0.05f;
// A growth from 0 takes 1 / 0.2 = 5 s, as long as the dust's own lifetime.
constexpr float kGrowthPerSecond = 0.2f;
constexpr float kFadePerSecond = 70.0f;
constexpr float kDustSpacing = 16.0f;
constexpr float kDustLifetime = 5.0f;

// Every swaying-flower decoration made in the run is counted, so the mirrored ones keep
// their pattern however the map is laid out.
int g_decorationCount = 0;

// Without an engine both helpers return the lower bound: a flower then starts on its first frame
// at scale 0.5.
int RandomInt(int a, int b) { return g_hge ? g_hge->Random_Int(a, b) : a; }
float RandomFloat(float a, float b) { return g_hge ? g_hge->Random_Float(a, b) : a; }
}  // namespace

K_TownObject::K_TownObject(int texture, float x, float y, int columns, int rows, float width,
                           float height, int firstFrame, int frameCount, const K_GroupRect& rect)
    : sprite_(new K_ObjectEx(width, height, 0, 0)),
      baseX_(x),
      baseY_(y),
      width_(width),
      height_(height),
      firstFrame_(static_cast<float>(firstFrame)),
      columns_(static_cast<float>(columns)),
      rect_(rect) {
  sprite_->SetTexture(texture);
  sprite_->SetPosition(x, y);
  sprite_->SetAnimation(
      K_AnimationDesc(firstFrame, firstFrame + frameCount - 1, columns, rows, 0, 0));
  // Flowers start on a random frame and skip the first pause, so a field of them does not sway in
  // step.
  if (texture == kTownDecorTexture && firstFrame == kSwayingFlowersFrame) {
    const K_AnimationDesc* a = sprite_->GetAnimation();
    sprite_->SetFrame(RandomInt(a->firstFrame, a->lastFrame));
    pauseTimer_ = 0;
    const float s = RandomFloat(0.5f, 0.7f);
    sprite_->ScaleX() = s;
    sprite_->ScaleY() = s;
    const int n = g_decorationCount++;
    // A negative x scale mirrors the picture: flowers 1 and 3 are turned, then 6 and 8, two in
    // each five.
    if (n % 5 == 1 || n % 5 == 3) sprite_->ScaleX() = -s;
  }
}

// The children are the town's to delete, as is every object it read, in the tree or not.
K_TownObject::~K_TownObject() { delete sprite_; }

// Attach from the root downward: children that the child already has are neither moved nor given
// inTree here. The base is taken again after the move because growth places the sprite from
// baseY_.
void K_TownObject::AddChild(K_TownObject* child) {
  children_.push_back(child);
  child->parent_ = this;
  child->inTree = inTree;
  child->X() += X();
  child->Y() += Y();
  child->baseX_ = child->X();
  child->baseY_ = child->Y();
}

void K_TownObject::UpdateDraw(float dt) {
  const bool decor = sprite_->GetTextureId() == kTownDecorTexture;
  frameTimer_ -= dt;
  if (decor) pauseTimer_ -= dt;
  if (frameTimer_ <= 0 && growth_ >= 1) {
    if (!decor) {
      sprite_->NextFrame();
    } else if (pauseTimer_ <= 0) {
      // The pause is set one frame early; the step below then lands on the last frame, which is
      // held for 5 to 15 s.
      if (sprite_->GetFrame() == sprite_->GetAnimation()->lastFrame - 1)
        pauseTimer_ = RandomFloat(5, 15);
      sprite_->NextFrame();
    }
    frameTimer_ = kFrameStep;
  }

  if (growth_ >= 1) {
    sprite_->Render();
    for (K_TownObject* child : children_) child->UpdateDraw(dt);
  } else {
    growth_ = std::min(1.0f, growth_ + kGrowthPerSecond * dt);
    const float columns = columns_ > 0 ? columns_ : 1;
    const float row = std::trunc(firstFrame_ / columns);
    const float column = std::trunc(firstFrame_ - row * columns);
    // The foot stays still while the top rises: with height 100 and growth 0.25 the sprite is 25
    // high, sits 75 below baseY_ and shows rows 75 to 100 of its cell.
    sprite_->SetHeight(growth_ * height_);
    sprite_->Y() = baseY_ + height_ - growth_ * height_;
    sprite_->SetTextureRect(column * width_, (row + 1 - growth_) * height_, width_,
                            growth_ * height_);
    sprite_->Render();
    for (const K_TownEffectTicket& t : dust_)
      if (K_Emitter* e = particles_ ? particles_->Find(t) : nullptr) e->y = sprite_->Y() - 10;
    if (growth_ >= 1) ReleaseDust();
  }
  if (sprite_->GetAlpha() < 255) sprite_->SetAlpha(sprite_->GetAlpha() + kFadePerSecond * dt);
}

void K_TownObject::UpdateBuilder(float dt) {
  if (!flock) return;
  flock->Update(dt);
  if (flock->IsFinished()) flock = nullptr;
}

void K_TownObject::StartConstruction(K_TownParticles* particles, bool grow) {
  growMode_ = grow;
  if (!grow) {
    SetAlpha(0);
    return;
  }
  particles_ = particles;
  // A zero height or start height leaves nothing to grow: the building stands at once.
  growth_ = height_ > 0 ? std::clamp(1.0f - rect_.startHeight / height_, 0.0f, 1.0f) : 1.0f;
  if (!particles) return;
  // A dust width of 40 places emitters at offsets 0, 16 and 32; a width of 0 places none.
  for (float offset = 0; offset < rect_.dustWidth; offset += kDustSpacing) {
    K_Emitter* e = particles->Add(FX_BUILDING, kDustLifetime, rect_.dustX + offset,
                                  sprite_->Y() + rect_.startHeight + 10);
    if (e) dust_.push_back(particles->TicketOf(e));
  }
}

void K_TownObject::SetAlpha(float a) {
  sprite_->SetAlpha(a);
  for (K_TownObject* child : children_) child->SetAlpha(a);
}

// A fade-in counts as shown before it is opaque: from 0 at 70 per second it reaches 200 after
// about 2.9 s.
bool K_TownObject::IsShown() const { return growMode_ ? growth_ >= 1 : GetAlpha() >= 200; }

void K_TownObject::ReleaseDust() {
  // The dust runs out in the town's list once the building stands.
  for (const K_TownEffectTicket& t : dust_)
    if (K_Emitter* e = particles_ ? particles_->Find(t) : nullptr) e->data.lifetime = 0;
  dust_.clear();
}

void K_TownObject::ShowWholeCell() {
  const float columns = columns_ > 0 ? columns_ : 1;
  const float row = std::trunc(firstFrame_ / columns);
  const float column = std::trunc(firstFrame_ - row * columns);
  sprite_->SetHeight(height_);
  sprite_->Y() = baseY_;
  sprite_->SetTextureRect(column * width_, row * height_, width_, height_);
}

// UpdateDraw no longer touches the height, y and texture rect once growth_ is 1, so the whole cell
// must be restored here.
void K_TownObject::Complete() {
  if (growth_ < 1) {
    growth_ = 1;
    ShowWholeCell();
    ReleaseDust();
  }
  SetAlpha(255);
}

void K_TownObject::ForgetDust() {
  dust_.clear();
  for (K_TownObject* child : children_) child->ForgetDust();
}
