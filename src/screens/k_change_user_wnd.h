// The player list (window 10, "change_wnd"), opened from the menu's greeting: a panel slides
// down over the dimmed screen listing the players on disk (at most 7 shown, sorted), with New,
// Delete, OK and Cancel. A click on a row selects it. The window only records the choice; the
// router acts on it:
// - OK: switch to the selected player (sent with code -1, the name read by GetSelectedName);
// - New (while fewer than 7 players exist) and Cancel: the window's own Hide; after it has slid
//   out, New opens the name entry;
// - Delete: MSG_DELETE_USER; the router asks yes/no, or shows the message box when the selected
//   player is the current one; a yes calls DeleteSelectedUser.
// MSG_CLOSED once it has slid out. It has no keyboard handling.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/k_window_ops.h"
#include "screens/k_fly_in.h"
#include "screens/k_screen_parts.h"

class K_MenuBtn;
class K_MenuPlayBtn;
class K_Object;
class K_TextObject;

class K_ChangeUserWnd : public K_IWindow, public K_ChangeUserWndOps {
 public:
  static constexpr int kMaxShown = 7;
  // The player's choices, read by the router.
  enum Result { kCancelled = 0, kNewUser = 1, kSwitchUser = 2, kDeleteRefused = 3 };

  K_ChangeUserWnd();
  ~K_ChangeUserWnd() override;

  void OnMouseDown(float px, float py) override;
  void OnMouseMove(float px, float py) override;
  void OnMouseUp(float px, float py) override;
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t, uint8_t) override {}
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent* event) override;

  int GetResult() const override { return result; }
  std::string GetSelectedName() const override { return selectedName; }
  // Deletes the selected player's profile and saved game, unless that is the current player.
  void DeleteSelectedUser() override;

  // Places the panel's corner at (x, y) and the buttons and rows with it.
  void SetLayout(float px, float py);
  // Reads the Save folder again.
  void RebuildList();

  int GetSelected() const { return selected; }
  int GetVisibleCount() const { return visibleCount; }
  const std::vector<std::string>& GetNames() const { return names; }
  const K_TextObject* GetRow(int i) const;
  const K_FlyIn& GetFlyIn() const { return fly_; }

  // The stems of the regular "<name>.usr" files of the folder whose stem is a valid player
  // name, sorted; nothing else in the folder counts.
  static std::vector<std::string> ListPlayers(const std::string& folder);

 private:
  bool HasSelection() const { return selected >= 0 && selected < visibleCount; }
  bool IsCurrentPlayer(const std::string& name) const;
  void ClearRows();

  K_LangHold lang_;
  K_FlyIn fly_;
  K_Object* panel = nullptr;
  K_Object* selectionBar = nullptr;
  std::vector<std::string> names;
  std::vector<K_TextObject*> rows;
  K_MenuBtn* newButton = nullptr;
  K_MenuBtn* deleteButton = nullptr;
  K_MenuPlayBtn* okButton = nullptr;
  K_MenuPlayBtn* cancelButton = nullptr;
  int visibleCount = 0;
  int selected = -1;
  int result = kCancelled;
  std::string selectedName;
};
