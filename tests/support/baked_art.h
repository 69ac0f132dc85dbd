// The headless engine with the game's baked textures, effects and shared animations loaded,
// for tests that draw a baked level or the town and save it as a picture.
#pragma once

#include "support/engine_globals.h"

class BakedArtTest : public EngineGlobalsTest {
 protected:
  // Loads the textures into g_resources and the shared animations; false (the test skips)
  // when the texture `probe` was not baked into source/.
  bool LoadBakedArt(int probe);

  void Frames(int n) { ASSERT_TRUE(hge->System_RunFrames(n)); }
};
