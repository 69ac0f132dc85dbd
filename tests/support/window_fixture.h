// Windows of the game driven as the game drives them: a window manager with the game's
// router, frames run on the headless engine with the manager rendering the stack, and the
// messages the windows send and the codes the router passes on recorded in order.
//
// WindowTest works in a temporary folder with small data the test writes (texts, sounds);
// BakedWindowTest runs in the build folder on the baked data, for screenshots.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/k_window_manager.h"
#include "support/resource_fixture.h"
#include "support/test_env.h"

// The manager, the recording and the frames, shared by both fixtures.
class WindowDriver {
 public:
  WindowDriver();
  ~WindowDriver();
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  template <class Window>
  Window* Add(int id) {
    auto* window = new Window();
    manager->AddWindow(id, window);
    return window;
  }
  // Runs frames of dt seconds each; the manager renders its stack in every one.
  void Frames(HGE* hge, int n, float dt);
  // The mouse as the input dispatch gives it to the top window: move, press and release.
  void Click(float x, float y);
  void Key(int key);  // down and up

  K_WindowManager* manager = nullptr;
  std::vector<std::string> messages;  // "sender_wnd:code" of every window message
  std::vector<int> appCodes;          // codes the router passed on to the application
};

class WindowTest : public ResourceTest, public WindowDriver {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes source/lang/lang.lng with these slots; windows read it when they are made.
  void PutTexts(const std::vector<std::pair<int, std::string>>& texts);
  // A short sound in the slot, so that playing it gives the slot a channel.
  void PutSound(int id);
  HCHANNEL Channel(int soundId) const { return res->GetSoundChannel(soundId); }
  void Frames(int n, float dt = 1.0f / 60.0f) { WindowDriver::Frames(hge, n, dt); }
};

class BakedWindowTest : public HeadlessEngine, public WindowDriver {
 protected:
  void SetUp() override;
  void TearDown() override;
  void Frames(int n, float dt = 1.0f / 60.0f) { WindowDriver::Frames(hge, n, dt); }
  // Writes build/screenshots/<name>.png and checks that something was drawn.
  void Shoot(const std::string& name);
};
