// One piece of the town picture read from the town map: a building, tree, fence or animated
// decoration, drawn as an animated sprite on a town sheet, with its children drawn after it.
// A building can be constructed in front of the player: it rises from its footprint with dust
// (grow mode) or fades in. While a builder flock works on it, the object carries that flock.
#pragma once

#include <vector>

#include "engine/k_object_ex.h"
#include "town/k_town_particles.h"

class K_BuilderFlock;

// A group's construction footprint: dust width, start height, dust x.
struct K_GroupRect {
  float dustWidth = 0;
  float startHeight = 0;
  float dustX = 0;
};

class K_TownObject {
 public:
  K_TownObject(int texture, float x, float y, int columns, int rows, float width, float height,
               int firstFrame, int frameCount, const K_GroupRect& rect);
  ~K_TownObject();
  K_TownObject(const K_TownObject&) = delete;
  K_TownObject& operator=(const K_TownObject&) = delete;

  // Hangs the child under this object (drawn after it) and moves it by this object's
  // position. The tree does not own: whoever made the objects deletes them.
  void AddChild(K_TownObject* child);
  // Animation, growth, fade-in and drawing, then the children.
  void UpdateDraw(float dt);
  // Runs the attached flock and lets it go once it has finished.
  void UpdateBuilder(float dt);
  void StartConstruction(K_TownParticles* particles, bool grow);
  // This object and all its children.
  void SetAlpha(float a);
  float GetAlpha() const { return sprite_->GetAlpha(); }
  // The construction is complete.
  bool IsShown() const;
  // Ends a construction at once: full height, full alpha, the dust let go.
  void Complete();
  // The object this one hangs under in the tree (null for a root or an object outside it).
  K_TownObject* Parent() const { return parent_; }
  // Drops the dust it keeps (the town's effects were cleared).
  void ForgetDust();

  float& X() { return sprite_->X(); }
  float& Y() { return sprite_->Y(); }
  float GetGrowth() const { return growth_; }
  float GetBaseX() const { return baseX_; }
  float GetBaseY() const { return baseY_; }
  const std::vector<K_TownObject*>& Children() const { return children_; }
  const K_ObjectEx& Sprite() const { return *sprite_; }
  size_t DustCount() const { return dust_.size(); }

  K_BuilderFlock* flock = nullptr;  // not owned: the flock building this object
  int id = 0;
  int group = 0;
  bool shown = false;
  bool inTree = false;  // a root or a child of one: drawn and run by the town

 private:
  bool growMode_ = false;
  K_ObjectEx* sprite_;
  float frameTimer_ = 0;
  float pauseTimer_ = 5;
  std::vector<K_TownObject*> children_;
  float baseX_, baseY_;
  float width_, height_;
  float firstFrame_;
  float columns_;  // the rows live in the sprite's animation
  float growth_ = 1;
  K_GroupRect rect_;
  std::vector<K_TownEffectTicket> dust_;
  K_TownParticles* particles_ = nullptr;
  K_TownObject* parent_ = nullptr;

  void ShowWholeCell();
  void ReleaseDust();
};

// The animated-decoration sheet and the texture a map value 49 stands for.
constexpr int kTownDecorTexture = 50;
