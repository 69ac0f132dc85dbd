// The town window, "town_interface_wnd": the living town full screen, a bottom panel with one
// page of five upgrade buttons and the play button, and a corner plate with the menu and hide
// buttons. Pointing at an upgrade opens its cost hint; clicking the next affordable upgrade
// buys it: the cost is paid, the panels slide away while the builder flock builds it, the
// thanks window celebrates it, then the panels come back. On the first visit a tutorial bird
// points at the first upgrade.
//
// Sends, as "town_interface_wnd": MSG_PLAY and MSG_TO_MENU at the end of its closing fade,
// MSG_SHOW_ENDING at the end of its final fade (hall stage 7), MSG_SHOW_THANKS when the
// flock has finished a build, MSG_FINAL_THANKS when the hall's flock has finished stage 1
// or 7. The router calls OnBuildFinished when the thanks window has closed; the game-event
// handler calls SetProfile after each level. Before its first SetProfile it reads no profile.
#pragma once

#include <array>

#include "engine/k_button.h"
#include "engine/k_object.h"
#include "engine/k_particle_list.h"
#include "engine/k_window.h"
#include "engine/k_window_ops.h"
#include "screens/k_hint_town.h"
#include "screens/k_tutorial_wnd.h"
#include "screens/k_upgrades_button.h"

class K_Town;
struct K_UserProfile;

class K_TownIntrefaceWnd : public K_IWindow, public K_TownIntrefaceWndOps {
 public:
  static constexpr int kButtons = 5;
  static constexpr float kPanelIn = 490, kPanelOut = 620;
  static constexpr float kBarIn = 0, kBarOut = -140;
  static constexpr float kSlideSpeed = 300;  // px per second
  static constexpr float kFadeSpeed = 400;   // overlay alpha per second
  static constexpr float kRefreshTime = 3;
  enum Action { TO_MENU = 1, PLAY = 2, ENDING = 3 };

  K_TownIntrefaceWnd();
  ~K_TownIntrefaceWnd() override;

  void OnMouseDown(float px, float py) override;
  void OnMouseMove(float px, float py) override;
  void OnMouseUp(float px, float py) override;
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t key, uint8_t chr) override;
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent* event) override;

  void SetProfile(K_UserProfile* p) override;
  void OnBuildFinished() override;
  void RefreshButtons();
  bool IsAffordable(int index) const;

  // The page of upgrades shown: 0..6.
  int Page() const;
  const K_UpgradesButton& UpgradeButton(int i) const { return *upgrades[static_cast<size_t>(i)]; }
  const K_PlayButton& PlayButton() const { return *play; }
  const K_Button& MenuButton() const { return *menuButton; }
  const K_Button& HideButton() const { return *hideButton; }
  const K_HintTown& Hint() const { return *hint; }
  const K_TutorialWnd& Tutorial() const { return tutorial; }
  bool IsTutorialShown() const { return tutorialShown; }
  const K_Emitter* Pointer() const { return pointer; }
  bool IsPointerRunning() const { return pointerRunning; }
  bool IsFading() const { return fading; }
  int GetAction() const { return action; }
  int GetSlideDirection() const { return slideDirection; }
  float GetPanelY() const { return panelY; }
  float GetBarY() const { return barY; }
  float GetOverlayAlpha() const { return overlay.GetAlpha(); }
  float GetRefreshTimer() const { return refreshTimer; }

 private:
  void UpdatePanels(float dt);
  void PlaceBar();
  void PlacePanel();
  void UpdatePointer(float dt);
  void Send(int code);
  void Buy(int index);
  // Index of the upgrade button that sent the event, or -1.
  int UpgradeSender(const void* sender) const;
  bool Busy() const;  // the flock or the hall's flock is at work
  int Bought() const;
  // The next page appears when a page is complete; otherwise the states are refreshed.
  void RefreshOrTurnPage();

  K_Object* bottomPanel;
  K_Object* cornerPlate;
  K_Object overlay{800, 600};
  K_TutorialWnd tutorial;
  K_Button* menuButton;
  K_Button* hideButton;
  std::array<K_UpgradesButton*, kButtons> upgrades{};
  K_PlayButton* play;
  K_UserProfile* profile = nullptr;
  K_HintTown* hint;
  K_ParticleList effects;
  K_Emitter* pointer = nullptr;  // null also when its effect could not be made
  // The tutorial pointer runs: it blocks the corner and play buttons until the first purchase,
  // whether or not its effect could be made.
  bool pointerRunning = false;
  float pointerAngle = 0;
  float pointerPause = 0;
  bool fading = false;
  bool tutorialShown = false;
  float barY = kBarIn;
  float panelY = 530;
  float refreshTimer = 0;
  int slideDirection = +1;
  int action = TO_MENU;
  K_Town* town;
};
