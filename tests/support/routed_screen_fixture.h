// A headless engine with the resource manager, a small language table and the window manager
// on the game's router, where every window id holds a RoutedWindow stand-in except those a
// test installs for real: one screen is checked against what the router makes of its
// messages. Frames render the window stack; the log holds the stand-ins' calls and
// "app:<code>" for every code the router passes to the application.
#pragma once

#include <string>
#include <vector>

#include "engine/k_window_manager.h"
#include "support/resource_fixture.h"
#include "support/routed_window.h"

class RoutedScreenTest : public ResourceTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Installs a real window under its id (the manager owns it) and returns it.
  template <class Window>
  Window* Install(int id, Window* window) {
    manager->AddWindow(id, window);  // the routed stand-in is deleted
    routed[id] = nullptr;
    log.clear();
    return window;
  }
  void Frames(int n);
  // The log without the routed windows' per-frame renders.
  std::vector<std::string> Calls() const;
  // Whether the sound was played since the last call for it.
  bool Played(int soundId);
  // Loads a sound for Played.
  void LoadTestSound(int soundId);

  K_WindowManager* manager = nullptr;
  RoutedWindow* routed[WND_COUNT] = {};
  std::vector<std::string> log;

 private:
  HCHANNEL lastChannel_[64] = {};
};
