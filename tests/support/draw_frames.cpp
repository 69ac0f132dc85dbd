/*
 * Runs engine frames around a scene body the caller supplies. DrawFrames leaves the engine and a
 * pointer to that body in file-level variables, since the engine's frame callback takes no
 * arguments, and DrawFrame picks them up inside the scene.
 */
#include "support/draw_frames.h"

#include "engine/k_engine.h"
#include "engine/k_window_manager.h"
#include "town/k_town.h"

namespace {
const std::function<void()>* g_draw = nullptr;
HGE* g_engine = nullptr;

bool DrawFrame() {
  if (g_engine->Gfx_BeginScene()) {
    g_engine->Gfx_Clear(0);
    if (g_draw && *g_draw) (*g_draw)();
    g_engine->Gfx_EndScene();
  }
  return false;
}
}  // namespace

bool DrawFrames(HGE* hge, int frames, const std::function<void()>& draw) {
  g_engine = hge;
  g_draw = &draw;
  hge->System_SetState(HGE_FRAMEFUNC, &DrawFrame);
  const bool ok = hge->System_RunFrames(frames);
  // The pointer may refer to a caller's temporary, so it must not outlive this call.
  g_draw = nullptr;
  return ok;
}

int DrawFramesUntil(HGE* hge, int limit, const std::function<void()>& draw,
                    const std::function<bool()>& done) {
  // done() is asked after a frame, so a condition already true still costs one and returns 1.
  for (int i = 1; i <= limit; ++i) {
    if (!DrawFrames(hge, 1, draw)) return -1;
    if (done()) return i;
  }
  return -1;
}

void RenderWindowStack(bool inScene) {
  if (!inScene) {
    g_windowManager->Render();
    return;
  }
  if (g_hge->Gfx_BeginScene()) {
    g_hge->Gfx_Clear(0);
    g_windowManager->Render();
    g_hge->Gfx_EndScene();
  }
}

bool DrawTownFrame() {
  if (g_hge->Gfx_BeginScene()) {
    g_hge->Gfx_Clear(0);
    if (g_town) g_town->Update();
    g_hge->Gfx_EndScene();
  }
  return false;
}
