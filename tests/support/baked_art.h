// The headless engine with the game's baked textures, effects and shared animations loaded,
// for tests that draw a baked level or the town and save it as a picture.
#pragma once

#include "support/test_env.h"

class BakedArtTest : public HeadlessEngine {
 protected:
  // Loads the art into g_resources; false (the test skips) when the texture `probe` was not
  // baked into source/.
  bool LoadBakedArt(int probe);
  // Frees the bird pools, the effects and the resources; a subclass lets go of its own
  // objects first.
  void TearDown() override;

  void Frames(int n) { ASSERT_TRUE(hge->System_RunFrames(n)); }
};
