// The main menu (window 0, "menu_wnd"): the living town as its backdrop, the game's logo with
// the menu bird perching on it, Play, Options, Credits and Exit, and the greeting of the
// current player with the hint that a click there changes the player. It decides nothing
// itself; all it sends goes as "menu_wnd":
// - MSG_PLAY and MSG_OPEN_CREDITS once a play or credits click has faded the screen to black
//   (input is ignored meanwhile, so neither goes out twice);
// - MSG_OPEN_OPTIONS and MSG_CLOSE (exit) at once;
// - MSG_CHANGE_USER on a press on the greeting lines.
// Enter is a click on Play. SetUserName is called by the game flow whenever a player becomes
// current.
#pragma once

#include <cstdint>

#include "engine/k_object.h"
#include "engine/k_window_ops.h"
#include "screens/k_menu_bird.h"
#include "screens/k_screen_parts.h"

class K_MenuBtn;
class K_MenuPlayBtn;
class K_TextObject;
class K_Town;

class K_MenuWnd : public K_IWindow, public K_MenuWndOps {
 public:
  enum Choice { kChosePlay = 0, kChoseCredits = 1 };

  K_MenuWnd();
  ~K_MenuWnd() override;

  void OnMouseDown(float px, float py) override;
  void OnMouseMove(float px, float py) override;
  void OnMouseUp(float px, float py) override;
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t key, uint8_t chr) override;
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent* event) override;

  void SetUserName(const char* userName) override;

  // The greeting lines and the strip between them, 300 < x < 500.
  bool IsOnGreeting(float px, float py) const;
  bool IsClosing() const { return closing; }
  float GetFadeAlpha() const { return overlay.GetAlpha(); }
  const K_TextObject* GetGreeting() const { return greeting; }
  const K_TextObject* GetHint() const { return hint; }
  K_MenuBird& Bird() { return bird; }

 private:
  void DrawBandBehind(K_TextObject& line, float above);

  K_LangHold lang_;
  K_Object* logo = nullptr;
  K_Object overlay{800.0f, 600.0f};
  K_Object nameBand{650.0f, 200.0f};
  K_MenuBtn* optionsButton = nullptr;
  K_MenuBtn* creditsButton = nullptr;
  K_MenuBtn* exitButton = nullptr;
  K_MenuPlayBtn* playButton = nullptr;
  K_TextObject* greeting = nullptr;
  K_TextObject* hint = nullptr;
  K_Town* town = nullptr;
  int choice = kChosePlay;
  bool closing = false;
  bool fadeReported = false;
  K_MenuBird bird;
};
