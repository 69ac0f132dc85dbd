// A stand-in for any of the game's windows under its real id and name: it records its calls
// like RecordingWindow and also answers every operation the router and the game-flow handler
// ask of particular windows ("8:SetMode 3", "10:DeleteSelectedUser", ...), with values the
// test sets.
#pragma once

#include <string>
#include <vector>

#include "engine/k_window_ops.h"
#include "support/recording_window.h"

// Inherits one operations interface per kind of window, so the same object can pass for whichever
// window its id names. Operations that act write to the log, while getters return the public
// fields below without logging, so a test sets those fields before the code under test asks.
class RoutedWindow : public RecordingWindow,
                     public K_MenuWndOps,
                     public K_GameInterfaceOps,
                     public K_StartGameWndOps,
                     public K_PauseWndOps,
                     public K_TownIntrefaceWndOps,
                     public K_EnterNameWndOps,
                     public K_RestartWndOps,
                     public K_ChangeUserWndOps,
                     public K_DialogWndOps,
                     public K_WindowThreeOps,
                     public K_ThanksWndOps {
 public:
  // The base keeps its tag and log private, so both are stored a second time; id 8 makes the tag
  // "8".
  RoutedWindow(int id, std::vector<std::string>* log)
      : RecordingWindow(std::to_string(id), log), tag_(std::to_string(id)), log_(log) {}

  void SetUserName(const char* userName) override { Note("SetUserName " + std::string(userName)); }
  // std::to_string prints six decimals, so 0.5 is logged as "SetProgress 0.500000".
  void SetProgress(float value) override { Note("SetProgress " + std::to_string(value)); }
  void UpdateCounters(const K_UserProfile&) override { Note("UpdateCounters"); }
  void SetLevel(int level) override { Note("SetLevel " + std::to_string(level)); }
  int GetAction() const override { return action; }
  void OnBuildFinished() override { Note("OnBuildFinished"); }
  void SetProfile(K_UserProfile* p) override {
    // Only the pointer is kept; the profile stays the caller's.
    profile = p;
    Note("SetProfile");
  }
  std::string GetText() const override { return text; }
  void SetMode(int m) override {
    // GetMode later returns this, so a mode set through the interface replaces one the test chose.
    mode = m;
    Note("SetMode " + std::to_string(m));
  }
  int GetMode() const override { return mode; }
  int GetAnswer() const override { return answer; }
  int GetResult() const override { return result; }
  std::string GetSelectedName() const override { return selectedName; }
  void DeleteSelectedUser() override { Note("DeleteSelectedUser"); }
  void StartClose() override { Note("StartClose"); }
  void SetHallMode() override { Note("SetHallMode"); }

  K_UserProfile* profile = nullptr;
  int action = 0;
  int mode = 0;
  int answer = 0;
  int result = 0;
  std::string text;
  std::string selectedName;

 private:
  // Hides the base's private Note. Both append to the same vector, so calls from either class stay
  // in the order they came.
  void Note(const std::string& what) {
    if (log_) log_->push_back(tag_ + ":" + what);
  }
  std::string tag_;
  std::vector<std::string>* log_;
};
