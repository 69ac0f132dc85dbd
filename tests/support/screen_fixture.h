// The game's own windows on the headless engine: the baked resources and language table, a
// private user folder with its Save folder, and a window manager with every window of the
// game's table, the real router and the real game-flow handler. Frames render the window
// stack at the fixed 1/60-s delta; input goes to the manager as the frame would give it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/k_window_manager.h"
#include "support/test_env.h"

class ScreenTest : public HeadlessEngine {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Frames(int n);
  void Press(float x, float y);
  void Release(float x, float y);
  void Click(float x, float y);
  void Key(uint8_t key, uint8_t chr);  // down, then up
  // Each character as its key: letters and digits of the digit row.
  void Type(const std::string& keys);
  // A player saved on disk with that name and level.
  void SavePlayer(const std::string& name, int level = 1);
  bool Shown(int id) const { return g_windowManager->IsShown(id); }
  template <class Window>
  Window* Get(int id) const {
    return dynamic_cast<Window*>(g_windowManager->GetWindow(id));
  }
  // build/screenshots/<name>.png
  void Screenshot(const std::string& name);

  std::filesystem::path saveFolder;
};
