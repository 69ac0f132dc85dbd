// What the router and the game-flow handler ask of particular windows. A window class that
// they drive implements its interface beside K_IWindow (class K_RestartWnd : public K_IWindow,
// public K_RestartWndOps). They reach it with a cross-cast of the window found by id, so an
// empty id or a window of another class yields nothing and the call is skipped.
#pragma once

#include <string>

#include "engine/k_window.h"

struct K_UserProfile;

class K_GameInterfaceOps {  // window 1, the head-up display
 public:
  virtual ~K_GameInterfaceOps() = default;
  virtual void SetProgress(float value) = 0;
  virtual void UpdateCounters(const K_UserProfile& profile) = 0;
};

class K_MenuWndOps {  // window 0
 public:
  virtual ~K_MenuWndOps() = default;
  virtual void SetUserName(const char* name) = 0;
};

// The pause window's pending action: the button that closed it.
enum K_PauseAction {
  PAUSE_ACTION_NONE = -1,
  PAUSE_ACTION_RESUME = 1,
  PAUSE_ACTION_RESTART = 2,  // ask whether to restart the level
  PAUSE_ACTION_MENU = 4,     // ask whether to save and leave for the menu
};

class K_PauseWndOps {  // window 2
 public:
  virtual ~K_PauseWndOps() = default;
  // The action stored when a button was clicked: 2 restart, 4 menu.
  virtual int GetAction() const = 0;
};

class K_TownIntrefaceWndOps {  // window 5
 public:
  virtual ~K_TownIntrefaceWndOps() = default;
  virtual void OnBuildFinished() = 0;
  // The player's record the town reads and pays from; the window reads none before this.
  virtual void SetProfile(K_UserProfile* profile) = 0;
};

class K_EnterNameWndOps {  // window 6
 public:
  virtual ~K_EnterNameWndOps() = default;
  virtual std::string GetText() const = 0;  // the typed name
};

class K_StartGameWndOps {  // window 7, the level intro
 public:
  virtual ~K_StartGameWndOps() = default;
  virtual void SetLevel(int level) = 0;
};

class K_RestartWndOps {  // window 8, the yes/no question
 public:
  virtual ~K_RestartWndOps() = default;
  virtual void SetMode(int mode) = 0;
  virtual int GetMode() const = 0;
  virtual int GetAnswer() const = 0;  // non-zero = yes
};

class K_ChangeUserWndOps {  // window 10
 public:
  virtual ~K_ChangeUserWndOps() = default;
  // 1 new user, 2 switch to the selected user, 3 delete asked for the settings' last user.
  virtual int GetResult() const = 0;
  virtual std::string GetSelectedName() const = 0;
  virtual void DeleteSelectedUser() = 0;
};

// The message box's modes: which message it shows.
enum K_DialogMode {
  DIALOG_CANNOT_DELETE_CURRENT = 1,
  DIALOG_NAME_TAKEN = 2,
  DIALOG_SAVE_FAILED = 3,  // a new player could not be written
};

class K_DialogWndOps {  // window 11, the message box
 public:
  virtual ~K_DialogWndOps() = default;
  virtual void SetMode(int mode) = 0;
};

class K_WindowThreeOps {  // window 14, the corner decoration
 public:
  virtual ~K_WindowThreeOps() = default;
  virtual void StartClose() = 0;
};

class K_ThanksWndOps {  // window 17
 public:
  virtual ~K_ThanksWndOps() = default;
  virtual void SetHallMode() = 0;
};

// The window's operations of the given interface, or none.
template <class Ops>
Ops* WindowOps(K_IWindow* window) {
  return dynamic_cast<Ops*>(window);
}
