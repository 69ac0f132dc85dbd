/*
 * Creates and configures the engine, and starts loading only once System_Initiate has succeeded.
 */
#include "support/program_start.h"

#include "app/start_up.h"
#include "engine/k_engine.h"

bool StartEngineAndLoading() {
  g_hge = hgeCreate(HGE_VERSION);
  SetEngineStates();
  if (!g_hge->System_Initiate()) return false;
  g_hge->System_SetFixedDelta(1.0f / 60.0f);
  StartLoading();
  return true;
}
