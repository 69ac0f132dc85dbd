/*
 * Matches a message's sender name to a window and hands the code to that window's branch, which
 * shows and hides windows and calls the application through a Route. Closing often takes two
 * messages: a button makes the window play its fade through OwnHide, and the later MSG_CLOSED
 * takes it off the stack and opens what follows. WND_RESTART serves several yes/no questions: its
 * mode is set before it is shown, and AfterQuestion acts on mode and answer once it has closed.
 * The incoming event is reused for calls to the application, so its code and fields may change on
 * the way.
 */
#include "app/router.h"

#include "engine/k_message_codes.h"
#include "engine/k_restart_modes.h"
#include "engine/k_user_profile.h"
#include "engine/k_utils.h"
#include "engine/k_window_id.h"
#include "engine/k_window_manager.h"
#include "engine/k_window_ops.h"

namespace {

// The change-user window's results.
constexpr int CHANGE_NEW_USER = 1;
constexpr int CHANGE_SWITCH_USER = 2;
constexpr int CHANGE_DELETE_CURRENT = 3;

// Lives for one message and owns neither the manager nor the event. Its short calls keep the
// branches below readable as lists of steps.
class Route {
 public:
  Route(K_WindowManager* manager, K_GuiEvent* event, int sender)
      : wm_(manager), event_(event), sender_(sender) {}

  void S(int id) { wm_->Show(id); }
  void H(int id) { wm_->Hide(id); }
  // The sender's own Hide: it plays its closing fade and later sends MSG_CLOSED.
  void OwnHide() {
    if (K_IWindow* window = wm_->GetWindow(sender_)) window->Hide();
  }
  // Overwrites the code in the incoming event instead of building a new one, so the sender name
  // and other fields travel along. After this call the event no longer holds the code the window
  // sent.
  void App(int code) {
    event_->code = code;
    wm_->CallApp(event_);
  }
  void App() { wm_->CallApp(event_); }
  template <class Ops>
  Ops* Window(int id) {
    // May be null, so callers test the result or fall back to a default.
    return WindowOps<Ops>(wm_->GetWindow(id));
  }
  K_GuiEvent& Event() { return *event_; }

 private:
  K_WindowManager* wm_;
  K_GuiEvent* event_;
  int sender_;
};

void FromMenu(Route& r, int code) {
  switch (code) {
    case MSG_PLAY:
      // The comic intro plays once per player, before the first level.
      if (g_profileRecord.introSeen) {
        r.App(MSG_START_LEVEL);
      } else {
        r.S(WND_HISTORY);
        // Set as the intro opens, not when it ends, so the next MSG_PLAY goes straight to the
        // level even if the intro was cut short.
        g_profileRecord.introSeen = 1;
      }
      r.H(WND_MENU);
      break;
    case MSG_OPEN_OPTIONS:
      r.S(WND_OPTIONS);
      break;
    case MSG_CLOSE:
      r.App(MSG_QUIT);
      break;
    case MSG_CHANGE_USER:
      r.S(WND_CHANGE);
      break;
    case MSG_OPEN_CREDITS:
      r.H(WND_MENU);
      r.S(WND_CREDITS);
      break;
    default:
      break;
  }
}

void FromPause(Route& r, int code) {
  switch (code) {
    case MSG_OPEN_OPTIONS:
      r.S(WND_OPTIONS);
      break;
    case MSG_RESUME:
      // The game resumes at once; the window's closing fade runs on.
      r.OwnHide();
      // Undoes the toggle sent when the game face opened the pause window; the two must stay
      // paired.
      r.App(MSG_TOGGLE_PAUSE);
      break;
    // Neither choice is acted on yet: the window remembers it as its action, which is read when
    // MSG_CLOSED arrives.
    case MSG_TO_MENU:
    case MSG_ASK_RESTART:
      r.OwnHide();
      break;
    case MSG_CLOSED: {
      // The question opens only once the pause window has gone.
      const auto* pause = r.Window<K_PauseWndOps>(WND_PAUSE);
      const int action = pause ? pause->GetAction() : 0;
      auto* question = r.Window<K_RestartWndOps>(WND_RESTART);
      if (action == PAUSE_ACTION_RESTART) {
        // The mode must be in place before the window is shown, because AfterQuestion later uses
        // it to tell what the answer refers to.
        if (question) question->SetMode(ASK_RESTART);
        r.S(WND_RESTART);
      } else if (action == PAUSE_ACTION_MENU) {
        if (question) question->SetMode(ASK_SAVE_AND_LEAVE);
        r.S(WND_RESTART);
      }
      r.H(WND_PAUSE);
      break;
    }
    default:
      break;
  }
}

// Any code but MSG_CLOSED counts as a button and just starts the fade; the level is left when the
// window has closed.
void FromStatistics(Route& r, int code) {
  if (code != MSG_CLOSED) {
    r.OwnHide();
    return;
  }
  r.App(MSG_LEAVE_LEVEL);
  r.H(WND_STATISTICS);
  r.H(WND_PAUSE);
  r.H(WND_GAME_FACE);
  r.H(WND_WINNER);
  r.S(WND_TOWN_INTERFACE);
}

void FromTown(Route& r, int code) {
  switch (code) {
    case MSG_PLAY:
      r.H(WND_TOWN_INTERFACE);
      r.App(MSG_START_LEVEL);
      break;
    case MSG_TO_MENU:
      r.H(WND_TOWN_INTERFACE);
      r.S(WND_MENU);
      break;
    case MSG_SHOW_THANKS:
      r.S(WND_THANKS);
      break;
    case MSG_SHOW_ENDING:
      r.H(WND_TOWN_INTERFACE);
      // Forwarded with its code unchanged, so the callback receives MSG_SHOW_ENDING itself.
      r.App();
      break;
    case MSG_FINAL_THANKS:
      r.S(WND_THANKS);
      if (auto* thanks = r.Window<K_ThanksWndOps>(WND_THANKS)) thanks->SetHallMode();
      break;
    default:
      break;
  }
}

void FromEnterName(Route& r, int code) {
  if (code == MSG_CLOSE) {  // the name belongs to another player already
    if (auto* box = r.Window<K_DialogWndOps>(WND_DIALOG)) box->SetMode(DIALOG_NAME_TAKEN);
    r.S(WND_DIALOG);
  } else if (code == MSG_CLOSED) {
    r.H(WND_ENTER_NAME);
  } else {
    const auto* entry = r.Window<K_EnterNameWndOps>(WND_ENTER_NAME);
    r.Event().text = entry ? entry->GetText() : std::string();
    // The event also carries the reply: the callback's result is read from intValue after the
    // call, so whatever the sender left there is cleared first.
    r.Event().intValue = 0;
    r.App(MSG_CREATE_USER);
    // A player that could not be created leaves the entry open under the message box.
    if (r.Event().intValue == CREATE_USER_DONE) r.OwnHide();
  }
}

// The yes/no window has closed: act on its answer to the question it was asked.
void AfterQuestion(Route& r) {
  // The window is already hidden here, but its object still holds the mode and the answer.
  const auto* question = r.Window<K_RestartWndOps>(WND_RESTART);
  if (!question) return;
  const bool yes = question->GetAnswer() != 0;
  switch (question->GetMode()) {
    case ASK_RESTART:
      // On no, the pause window returns without another MSG_TOGGLE_PAUSE: none was sent when it
      // closed for the question, so the game is still paused.
      if (yes)
        r.App(MSG_RESTART_LEVEL);
      else
        r.S(WND_PAUSE);
      break;
    case ASK_SAVE_AND_LEAVE:
      if (yes) {
        // Saving must come before leaving, while the level to be saved is still the current one.
        r.App(MSG_SAVE_GAME);
        r.App(MSG_LEAVE_LEVEL);
        r.H(WND_GAME_FACE);
        r.S(WND_MENU);
      } else {
        r.S(WND_PAUSE);
      }
      break;
    case ASK_DELETE_USER:
      if (yes) {
        // The change-user window was left open under the question, so the selection to delete is
        // the one made there.
        if (auto* users = r.Window<K_ChangeUserWndOps>(WND_CHANGE)) users->DeleteSelectedUser();
      }
      break;
    case ASK_CONTINUE:
      if (yes) {
        r.S(WND_GAME_FACE);
        r.App(MSG_TOGGLE_PAUSE);
      } else {
        r.App(MSG_RESTART_LEVEL);
        r.H(WND_GAME_FACE);
      }
      break;
    default:
      break;
  }
}

void FromChangeUser(Route& r, int code) {
  auto* users = r.Window<K_ChangeUserWndOps>(WND_CHANGE);
  const int result = users ? users->GetResult() : 0;
  if (code == MSG_CLOSED) {
    r.H(WND_CHANGE);
    if (result == CHANGE_NEW_USER) r.S(WND_ENTER_NAME);
  } else if (code == MSG_DELETE_USER) {
    if (result == CHANGE_DELETE_CURRENT) {
      if (auto* box = r.Window<K_DialogWndOps>(WND_DIALOG))
        box->SetMode(DIALOG_CANNOT_DELETE_CURRENT);
      r.S(WND_DIALOG);
    } else {
      if (auto* question = r.Window<K_RestartWndOps>(WND_RESTART))
        question->SetMode(ASK_DELETE_USER);
      r.S(WND_RESTART);
    }
  } else {
    if (result == CHANGE_SWITCH_USER) {
      // No null test is needed: without the window result is 0, so this branch is reached with
      // users set.
      r.Event().text = users->GetSelectedName();
      r.App(MSG_CHANGE_USER);
    }
    r.OwnHide();
  }
}

// Windows that close and are then taken off the stack, and whose other messages only close
// them.
void CloseOrHide(Route& r, int code, int id) {
  if (code == MSG_CLOSED)
    r.H(id);
  else
    r.OwnHide();
}

// Gives the window id whose registered name equals the sender's, or -1 for an unknown name, which
// makes RouteMessage drop the message. Ids without a name are skipped.
int SenderId(const char* senderName) {
  for (int id = 0; id < WND_COUNT; ++id) {
    const char* name = WindowName(id);
    if (name && StrEqual(senderName, name)) return id;
  }
  return -1;
}

}  // namespace

void RouteMessage(K_WindowManager* manager, K_GuiEvent* event) {
  if (!manager || !event) return;
  const int sender = SenderId(event->senderName);
  if (sender < 0) return;
  Route r(manager, event, sender);
  // Copied before any App call can overwrite event->code.
  const int code = event->code;
  switch (sender) {
    case WND_MENU:
      FromMenu(r, code);
      break;
    case WND_GAME_FACE:  // its menu button: pause
      r.S(WND_PAUSE);
      r.App(MSG_TOGGLE_PAUSE);
      break;
    case WND_PAUSE:
      FromPause(r, code);
      break;
    case WND_STATISTICS:
      FromStatistics(r, code);
      break;
    case WND_TOWN_INTERFACE:
      FromTown(r, code);
      break;
    case WND_ENTER_NAME:
      FromEnterName(r, code);
      break;
    case WND_OPTIONS:
      CloseOrHide(r, code, WND_OPTIONS);
      break;
    case WND_START_GAME:
      if (code == MSG_CLOSED) {
        // The corner decoration fades by itself and is taken off the stack when its own message
        // arrives under WND_THREE.
        if (auto* corners = r.Window<K_WindowThreeOps>(WND_THREE)) corners->StartClose();
        r.H(WND_START_GAME);
        r.App(MSG_BEGIN_PLAY);
      }
      break;
    case WND_RESTART:
      if (code == MSG_CLOSED) {
        r.H(WND_RESTART);
        AfterQuestion(r);
      } else {
        r.OwnHide();
      }
      break;
    case WND_WINNER:
      r.App(MSG_TOGGLE_PAUSE);
      // The winner window stays up behind the statistics; FromStatistics hides it with the rest of
      // the level's windows.
      r.S(WND_STATISTICS);
      break;
    case WND_CHANGE:
      FromChangeUser(r, code);
      break;
    case WND_DIALOG:
      CloseOrHide(r, code, WND_DIALOG);
      break;
    case WND_HISTORY:
      if (code == MSG_FINISHED) {  // the intro: how to play, then the level
        r.H(WND_HISTORY);
        r.S(WND_HINT_GAME);
      } else if (code == MSG_SHOW_ENDING) {
        r.H(WND_HISTORY);
        r.S(WND_CREDITS);
      }
      break;
    case WND_SEL_LVL:  // the level entry closes itself after its number
      if (code == MSG_CLOSE)
        r.App(MSG_SET_LEVEL);
      else if (code == MSG_CLOSED)
        r.H(WND_SEL_LVL);
      break;
    case WND_THREE:
      r.H(WND_THREE);
      break;
    case WND_FOTO:
      r.H(WND_FOTO);
      break;
    case WND_THANKS:
      r.H(WND_THANKS);
      // The town window is told once the thanks window has gone; if it does not exist, the step is
      // skipped.
      if (auto* town = r.Window<K_TownIntrefaceWndOps>(WND_TOWN_INTERFACE))
        town->OnBuildFinished();
      break;
    case WND_HINT_GAME:
      r.H(WND_HINT_GAME);
      // A new player's path ends here: MSG_PLAY, WND_HISTORY, WND_HINT_GAME, then the level start
      // that FromMenu held back.
      r.App(MSG_START_LEVEL);
      break;
    case WND_LOGO:
      r.App(MSG_LOGO_DONE);
      break;
    case WND_LOOS:
      if (code == MSG_PLAY) {  // retry
        r.App(MSG_RESTART_LEVEL);
        r.H(WND_GAME_FACE);
        r.H(WND_LOOS);
      } else {  // to the town
        r.App(MSG_LEAVE_LEVEL);
        r.H(WND_GAME_FACE);
        r.S(WND_TOWN_INTERFACE);
        r.H(WND_LOOS);
      }
      break;
    case WND_CREDITS:
      r.H(WND_CREDITS);
      r.S(WND_MENU);
      break;
    default:  // the tutorial bird sends nothing the router acts on
      break;
  }
}
