// Running engine frames whose scene draws whatever the test gives: a window's Render, a
// widget, the whole window stack.
#pragma once

#include <functional>

#include "engine/k_engine.h"
#include "platform/hge.h"

// Installs a frame function that begins a scene, clears it, calls draw and ends the scene,
// then runs that many frames; false when the engine stops. g_hge must be the engine.
bool DrawFrames(HGE* hge, int frames, const std::function<void()>& draw);
// Like DrawFrames, but stops after the frame at which done() first turns true; returns the
// frames run, or -1 when done() never turned true within the limit.
int DrawFramesUntil(HGE* hge, int limit, const std::function<void()>& draw,
                    const std::function<bool()>& done);
// Renders g_windowManager's stack in a cleared scene, or, with inScene false, outside any
// scene so that the quads are dropped, which keeps long timeline runs fast.
void RenderWindowStack(bool inScene);
// A frame function that updates and draws the town (g_town, when there is one) in a cleared
// scene.
bool DrawTownFrame();

// A frame function that runs the shown game's frame (the main mode's or the variant's) in a
// cleared scene; without a shown game the scene stays empty.
template <class Game>
struct GameOnScreen {
  inline static Game* shown = nullptr;
  static bool Frame() {
    if (g_hge->Gfx_BeginScene()) {
      g_hge->Gfx_Clear(0);
      if (shown != nullptr) shown->RunFrame();
      g_hge->Gfx_EndScene();
    }
    return false;
  }
};
