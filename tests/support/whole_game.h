// The whole program driven as a player drives it: its own start-up with the baked data in a
// private user folder, a fixed frame delta, and only the engine's mouse and keys as input.
// Between steps a test reads the window stack and the files the game keeps.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/k_settings.h"
#include "engine/k_user_profile.h"
#include "support/test_env.h"

class K_Button;
class K_ChainBot;
class K_MusicFader;

class WholeGameRun : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A user folder as an earlier run left it: the player's profile, and the settings naming
  // them the last player.
  void PrepareFolder(const K_UserProfile& player);
  // Start-up as the program's main does it, with the achievements file in the temp folder, up
  // to the loading thread's start: the loading screen has not drawn yet.
  void BeginStartUp();
  // BeginStartUp, then frames until the loading screen has gone and the logo shows.
  void StartProgram();
  // The quit message and the program's own shutdown.
  void StopProgram();

  // One frame; the aimer, when one plays, decides first once the level is in play.
  bool Frame();
  // Frames until `done` (true) or `maxFrames` have run (false).
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  // A left click at a point: the pointer moves there, the button goes down and up.
  void Click(float x, float y);
  void ClickOn(const K_Button& button);
  void PressKey(int key, int chr);
  void Type(const std::string& text);
  // Frames until the window shows on the stack's top, then 40 more while it slides or fades in.
  bool WaitForTop(int id, int maxFrames = 60 * 60);
  // The aimer plays the current main-mode level until it is won or lost; a lesson's bird is
  // sent away with a click when it asks. The level's end event, or 0.
  int PlayLevel(bool shoot, int maxFrames = 60 * 900);

  // With NESTWICK_GALLERY naming a folder, the screen as it stands goes there as <name>.png
  // (scripts/gallery); otherwise nothing.
  void Shot(const std::string& name);
  std::vector<int> Stack() const;
  // Every window that has been on the stack after a frame since the last call.
  std::set<int> TakeSeen();
  std::filesystem::path SaveFolder() const;
  bool ReadProfile(const std::string& name, K_UserProfile* out) const;
  K_Settings ReadSettings() const;
  // The number of upgrades the achievements file lists, or -1 without a file.
  int Achievements() const;

  TempUserFolder user;
  std::filesystem::path work;
  std::filesystem::path results;

 private:
  K_MusicFader* fader_ = nullptr;
  K_ChainBot* bot_ = nullptr;
  std::set<int> seen_;
};
