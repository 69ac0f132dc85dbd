// A screen on the headless engine with the game's baked data loaded as the loading thread
// loads it (textures, fonts, sounds, effects, bird pool, animations, language table and the
// town), inside the real window manager, router and game-flow handler. The other windows of
// the game are stand-ins that log their calls ("0:Show", ...).
#pragma once

#include <string>
#include <vector>

#include "engine/k_window_manager.h"
#include "support/routed_window.h"
#include "support/test_env.h"

class BakedScreenTest : public HeadlessEngine {
 public:
  bool drawScene = false;  // read by the frame function

 protected:
  // Every window id but `screen` becomes a stand-in; `screen` is made by `factory`.
  void SetUpScreen(int screen, K_WindowFactory factory);
  void TearDown() override;

  // Frames of 1/60 s; while drawScene is false the quads are dropped, which keeps long runs
  // fast.
  void Frames(int n);
  void SaveScreen(const std::string& path);

  bool ready = false;  // false when the baked data is missing (the test is skipped)
  int levelStarts = 0;
  std::vector<std::string> log;
  RoutedWindow* others[WND_COUNT] = {};
};
