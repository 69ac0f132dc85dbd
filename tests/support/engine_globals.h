// The headless engine as the game's code finds it: g_hge, an empty resource manager at
// g_resources and the effects of the working folder (the baked ones in the build folder).
#pragma once

#include "support/test_env.h"

class EngineGlobalsTest : public HeadlessEngine {
 protected:
  void SetUp() override;
  // Frees the object pools (and the animation table with them), the effects and the
  // resources; a subclass lets go of its own objects first.
  void TearDown() override;
};
