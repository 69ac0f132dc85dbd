// The name entry (window 6, "enter_name_wnd"): a panel slides down over the dimmed screen and
// the player types a name of at most 10 characters, starting from the default name. Letters,
// digits of the digit row, '_' and the Latin-1 letters type; nothing a file name cannot hold
// ever reaches the text. OK acts on its press, and Enter stands for it; the whole name must be
// a valid player name. Sends, as "enter_name_wnd": MSG_RESUME for a new name (the router
// creates the player), MSG_CLOSE when that player is on disk already (the router opens the
// message box over the entry), and MSG_CLOSED once it has slid out after its Hide.
//
// The message box and the level entry (k_dialog_wnd.h, k_select_level_wnd.h) are built on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/k_text_object.h"
#include "engine/k_window_ops.h"
#include "screens/k_fly_in.h"
#include "screens/k_screen_parts.h"

class K_MenuBtn;
class K_Object;

class K_EnterNameWnd : public K_IWindow, public K_EnterNameWndOps {
 public:
  static constexpr size_t kMaxName = 10;

  K_EnterNameWnd();
  ~K_EnterNameWnd() override;

  void OnMouseDown(float px, float py) override;
  void OnMouseMove(float px, float py) override;
  void OnMouseUp(float px, float py) override;
  void OnKeyUp(uint8_t key, uint8_t chr) override;
  void OnKeyDown(uint8_t key, uint8_t chr) override;
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent* event) override;
  // Places the parts for the panel's corner (x, y).
  virtual void SetPosition(float px, float py);

  std::string GetText() const override { return text; }
  const K_TextObject* GetTextView() const { return textView; }
  const K_FlyIn& GetFlyIn() const { return fly_; }
  const K_MenuBtn* GetOkButton() const { return okButton; }

  // Whether the key types into a name: backspace, or a character the name may hold.
  static bool AcceptsNameKey(uint8_t key, uint8_t chr);
  // 1 to 10 bytes and a valid player name (a file name of the Save folder).
  static bool IsUsableName(const std::string& name);

 protected:
  // OK pressed, or Enter: the window's answer.
  virtual void OnOk(K_GuiEvent* event);
  void ShowTextWithCaret();

  K_LangHold lang_;
  K_FlyIn fly_;
  K_Object* panel = nullptr;
  K_MenuBtn* okButton = nullptr;
  K_TextObject* textView = nullptr;
  K_TextObject label;
  std::string text;
  uint8_t firstKeySeen = 0;
};
