// The baked source/ folder through the resource list: every id of the tables is present.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/resource_list.h"
#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_app_state.h"
#include "engine/k_effect_table.h"
#include "engine/k_preloader.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "engine/k_settings.h"
#include "engine/k_utils.h"
#include "game/k_object_pools.h"
#include "town/k_town.h"
#include "platform/hge_font.h"
#include "support/resource_fixture.h"
#include "support/test_env.h"

namespace {

// Puts a real engine and resource manager behind the globals that LoadResources works through, so
// the tests see the same tables the program fills. The settings are copied in SetUp and put back
// in TearDown, because a test overwrites the global volumes.
class BakedResources : public HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    ASSERT_TRUE(std::filesystem::is_directory("source")) << "run from the build folder";
    g_hge = hge;
    g_resources = new K_ResourceManager(hge);
    saved = g_settings;
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the list's own loads go while the manager and the
    // engine still exist, then the manager, and the engine last.
    ReleaseResourceListLoads();
    delete g_resources;
    g_resources = nullptr;
    g_hge = nullptr;
    g_settings = saved;
    HeadlessEngine::TearDown();
  }
  K_Settings saved;
};

}  // namespace

TEST_F(BakedResources, EveryTableIdLoads) {
  // The fraction is there on purpose: 70.9 must arrive as 70 below, so the volume is cut to a
  // whole number and not rounded to 71.
  g_settings.musicVolume = 70.9f;
  g_settings.soundVolume = 35.0f;
  LoadResources(0);
  K_ResourceManager& res = *g_resources;

  int textures = 0;
  for (int id = 0; id < K_MAX_TEXTURES; ++id) {
    const K_TextureLoadKind kind = TextureLoadKind(id);
    if (kind == K_TEXTURE_NONE) {
      EXPECT_EQ(res.GetTexture(id), 0u) << id;
      continue;
    }
    ++textures;
    EXPECT_EQ(res.GetTextureName(id), TexturePath(id));
    if (kind == K_TEXTURE_REGISTERED) {
      // A level background: only its name is registered; it loads when a level asks.
      EXPECT_EQ(res.GetTexture(id), 0u) << id;
      // After this both kinds of entry hold a texture, so the checks below serve them alike.
      res.ReloadTexture(id);
    }
    HTEXTURE tex = res.GetTexture(id);
    EXPECT_NE(tex, 0u) << "texture " << id << " " << TexturePath(id);
    EXPECT_GT(hge->Texture_GetWidth(tex), 0) << id;
  }
  // An entry that slips to K_TEXTURE_NONE is skipped by the loop without failing; this count
  // catches it. Change it together with the table.
  EXPECT_EQ(textures, 72);

  for (int id = 0; id < K_FONT_COUNT; ++id) {
    // Fatal, unlike the other checks, because the next two lines call through the pointer.
    ASSERT_NE(res.GetFont(id), nullptr) << "font " << id << " " << FontPath(id);
    EXPECT_GT(res.GetFont(id)->GetHeight(), 0) << id;
    EXPECT_GT(res.GetFont(id)->GetStringWidth("Nestwick"), 0) << id;
  }
  for (int id = 0; id < K_MUSIC_COUNT; ++id)
    EXPECT_NE(res.GetMusicStream(id), 0u) << "music " << id << " " << MusicPath(id);
  for (int id = 0; id < K_SOUND_COUNT; ++id)
    EXPECT_NE(res.GetSoundStream(id), 0u) << "sound " << id << " " << SoundPath(id);

  EXPECT_EQ(res.GetMusicVolume(), 70);
  EXPECT_EQ(res.GetSoundVolume(), 35);
  EXPECT_NE(g_preloader, nullptr);  // the loading screen was made once its pictures were in
}

TEST_F(BakedResources, LanguageTableHasTheGamesTexts) {
  K_LangTable table((GetWorkingDirectory() + "/source/lang/lang.lng").c_str());
  int filled = 0;
  // The comparison adds 0 or 1. Its first character is read for every slot, so GetText has to
  // return a string, possibly empty, even for an unused id.
  for (int id = 0; id < K_LANG_SLOTS; ++id) filled += table.GetText(id)[0] != '\0';
  EXPECT_GT(filled, 50);
  EXPECT_STRNE(table.GetText(0), "");
}
