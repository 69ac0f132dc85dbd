// The thanks window, "thanks_wnd": celebrates a finished town upgrade (or, in its hall mode,
// a new stage of the town hall). A decorated board rises from the bottom with the upgrade's
// picture, title and description, floats while fireworks burst behind it, then flies up and
// away. At the start of the departure it has the town update its hall stage; at the end it
// sends MSG_CLOSED, after which the router hides it and lets the town window go on. A click
// or key shortens the stay to half a second.
#pragma once

#include <array>
#include <vector>

#include "engine/k_object.h"
#include "engine/k_object_ex.h"
#include "engine/k_particle_list.h"
#include "engine/k_text_object.h"
#include "engine/k_window.h"
#include "engine/k_window_ops.h"
#include "screens/k_swing_group.h"

class K_ThanksWnd : public K_IWindow, public K_ThanksWndOps {
 public:
  enum State { RISING = 0, FLOATING, LEAVING, PAUSING, WAITING, DONE };
  static constexpr float kStay = 30.0f;
  static constexpr float kFireworkLife = 4.5f;

  K_ThanksWnd();
  ~K_ThanksWnd() override;

  void OnMouseDown(float x, float y) override;
  void OnMouseMove(float, float) override {}
  void OnMouseUp(float, float) override {}
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t key, uint8_t chr) override;
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent*) override {}

  // The town hall's picture and texts in place of the upgrade's; the router calls it after
  // Show for MSG_FINAL_THANKS.
  void SetHallMode() override;

  // The language slots of the title and the description now shown.
  int TitleText() const;
  int DescriptionText() const;

  int GetState() const { return state; }
  int GetUpgradeNumber() const { return upgradeNumber; }
  bool IsHallMode() const { return hallMode; }
  float GetStayTimer() const { return stayTimer; }
  float GetOriginX() const { return x; }
  float GetOriginY() const { return y; }
  size_t FireworkCount() const { return fireworks.size(); }
  const K_Object& Picture() const { return picture; }
  // The text last drawn: the description, once a frame has been rendered.
  const K_TextObject& Text() const { return text; }
  // The width the title took when it was last drawn.
  float TitleWidth() const { return titleWidth; }

 private:
  struct Firework {
    K_Emitter* emitter;
    float life;
  };

  void UpdateState(float dt);
  void LaunchFirework();
  void AgeFireworks(float dt);
  void DrawBoard(float dt);
  void DrawOrnament(int n, float ox, float oy);
  // Upgrades bought by the current profile; 0 without one.
  static int UpgradesBought();

  K_Object board{474, 351};
  K_Object ribbon{547, 123};
  K_Object picture{126, 120};
  K_ObjectEx bird{100, 100, 50, 50};
  std::array<K_Object*, 10> ornaments{};
  K_SwingGroup leftFan;
  K_SwingGroup rightFan;
  K_ParticleList particles;
  K_TextObject text;
  int upgradeNumber = 0;
  int state = DONE;
  int fireworkColumn = 0;
  bool hallMode = false;
  float titleWidth = 0;
  float soundDelay = 0;
  std::vector<Firework> fireworks;
  float progress = 0;
  float driftX = 0, driftY = 0;
  float riseOffset = -600;
  float stayTimer = 0;
  float fireworkDelay = 0;
  float speed = 0;
  float endDelay = 0;
};
