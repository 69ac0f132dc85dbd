#include <gtest/gtest.h>

#include "engine/k_object.h"
#include "engine/k_resource_manager.h"
#include "game/k_level_background.h"
#include "support/test_env.h"

namespace {

class LevelBackground : public HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    g_resources = new K_ResourceManager(hge);
    // As the resource list does: level backgrounds registered, not loaded.
    for (int id = 14; id <= 22; ++id) {
      const std::string name = "source/tiles/" + std::to_string(id) + ".jpg";
      g_resources->LoadTexture(id, name.c_str(), false);
    }
    g_resources->LoadPackedTexture(62, "source/objs/obj_2.kelp", true);
  }
  void TearDown() override {
    delete g_resources;
    g_resources = nullptr;
    HeadlessEngine::TearDown();
  }
};

TEST_F(LevelBackground, LoadsFreesAndReloadsOnlyLevelBackgrounds) {
  K_Object quad(800, 620);
  ASSERT_TRUE(ApplyLevelBackground(&quad, 16));
  EXPECT_NE(g_resources->GetTexture(16), 0u);
  EXPECT_EQ(quad.GetTextureId(), 16);
  EXPECT_EQ(quad.GetTextureHandle(), g_resources->GetTexture(16));

  // Freed behind the level's back (by another level of the other mode): the same id reloads.
  g_resources->FreeTexture(16);
  ASSERT_TRUE(ApplyLevelBackground(&quad, 16));
  EXPECT_NE(g_resources->GetTexture(16), 0u);

  ASSERT_TRUE(ApplyLevelBackground(&quad, 22));
  EXPECT_EQ(g_resources->GetTexture(16), 0u);  // the old background is let go
  EXPECT_NE(g_resources->GetTexture(22), 0u);

  // Not a level background: nothing changes and the shared cage texture stays.
  const HTEXTURE cage = g_resources->GetTexture(62);
  ASSERT_NE(cage, 0u);
  EXPECT_FALSE(ApplyLevelBackground(&quad, 62));
  EXPECT_FALSE(ApplyLevelBackground(&quad, 0));
  EXPECT_EQ(quad.GetTextureId(), 22);
  EXPECT_EQ(g_resources->GetTexture(62), cage);
  EXPECT_NE(g_resources->GetTexture(22), 0u);

  // A quad that shows a shared texture does not free it when a level background comes.
  K_Object other(800, 620);
  other.SetTexture(62);
  ASSERT_TRUE(ApplyLevelBackground(&other, 14));
  EXPECT_EQ(g_resources->GetTexture(62), cage);
}

}  // namespace
