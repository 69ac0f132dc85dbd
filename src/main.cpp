// The program's entry point: an empty black window until the game's shell is in place.
#include "platform/hge.h"

namespace {
HGE* g_engine = nullptr;
bool ClearFrame() {
  if (g_engine->Gfx_BeginScene()) {
    g_engine->Gfx_Clear(0xFF000000);
    g_engine->Gfx_EndScene();
  }
  return false;
}
}  // namespace

int main() {
  g_engine = hgeCreate(HGE_VERSION);
  g_engine->System_SetState(HGE_TITLE, "Nestwick");
  g_engine->System_SetState(HGE_FRAMEFUNC, &ClearFrame);
  if (!g_engine->System_Initiate()) {
    g_engine->Release();
    return 1;
  }
  g_engine->System_Start();
  g_engine->System_Shutdown();
  g_engine->Release();
  return 0;
}
