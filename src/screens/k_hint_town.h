// The upgrade cost hint: the parchment that unrolls over the town while the player points at
// an upgrade button. It shows the upgrade's picture and name and one counter per resource of
// its cost row, banked against needed (green when covered, red otherwise), decides whether
// the upgrade can be bought now, and takes the cost from the player on a purchase. The town
// window owns it, calls it directly and draws it every frame; it is not registered.
#pragma once

#include <array>
#include <vector>

#include "engine/k_counter.h"
#include "engine/k_object.h"
#include "engine/k_particle_list.h"
#include "engine/k_text_object.h"
#include "engine/k_window.h"

class K_HintTown : public K_IWindow {
 public:
  static constexpr int kBirdCounters = 6;   // resources 0..7
  static constexpr int kOtherCounters = 2;  // gems and coins
  static constexpr float kFullUnroll = 1.1f;
  static constexpr float kRowEffectAge = 1.0f;
  static constexpr uint32_t kCovered = 0xFF009932;
  static constexpr uint32_t kShort = 0xFFFF0000;

  K_HintTown();
  ~K_HintTown() override;

  void OnMouseDown(float, float) override {}
  void OnMouseMove(float, float) override {}
  void OnMouseUp(float, float) override {}
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t, uint8_t) override {}
  // Opens the hint on the upgrade set by SetIndex; the rows are built again only for
  // another upgrade than the one they show.
  void Show() override;
  // Lingers a second, then rolls up.
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent*) override {}
  // Rolls up at once.
  virtual void Close();

  void SetIndex(int i) { index = i; }
  void SetVisible(bool flag);
  void Clear();
  // Whether every resource of the row last built is covered.
  bool IsAffordable() const { return affordable; }
  // Takes the next upgrade's cost from the current player; no bank falls below 0.
  void PayCost();
  void AddRowEffect(float px, float py);

  bool IsDrawn() const { return drawn; }
  bool IsOpen() const { return open; }
  float GetUnroll() const { return unroll; }
  float GetCloseDelay() const { return closeDelay; }
  int GetCachedIndex() const { return cachedIndex; }
  int BirdRows() const { return birdRows; }
  int OtherRows() const { return otherRows; }
  const K_Counter& BirdCounter(int i) const { return birds[i]; }
  const K_Counter& OtherCounter(int i) const { return others[i]; }
  const K_Object& Board() const { return board; }
  size_t RowEffectCount() const { return rowEffects.size(); }
  const K_ParticleList& Effects() const { return *effects; }

 private:
  struct RowEffect {
    K_Emitter* emitter;
    float age;
  };

  void Update(float dt);
  void BuildRows();
  void SetOpacity(float a);
  // The row effects live in the effects list: the two are emptied together, so no row
  // effect is kept for an emitter the list has already given back.
  void ClearEffects();

  K_Object rollEnd{250, 800};
  K_Object board{1024, 740};
  K_Object picture{126, 120};
  bool drawn = false;
  bool rowEffectsDue = false;
  bool open = false;
  bool affordable = false;
  float unroll = 0;
  float closeDelay = 0;
  K_TextObject text;
  int index = 0;
  int birdRows = 0;
  int otherRows = 0;
  int cachedIndex = -1;
  std::array<K_Counter, kBirdCounters> birds;
  std::array<K_Counter, kOtherCounters> others;
  K_ParticleList* effects;
  std::vector<RowEffect> rowEffects;
};
