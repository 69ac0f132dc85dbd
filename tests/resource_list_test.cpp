// The resource list over a small folder written by the test: which ids are loaded, through
// which loader, and the volumes taken from the settings.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/resource_list.h"
#include "engine/k_app_state.h"
#include "engine/k_effect_table.h"
#include "engine/k_logger.h"
#include "engine/k_preloader.h"
#include "engine/k_resource_table.h"
#include "engine/k_settings.h"
#include "game/k_object_pools.h"
#include "town/k_town.h"
#include "support/resource_fixture.h"

namespace {

// Keeps one test's changes to the global settings from reaching the next: g_settings is copied
// once the base fixture is up and put back before the base is torn down. The tests write files at
// the paths the tables name, run the loader, then read the results back through res and the log.
class ResourceListTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    saved = g_settings;
  }
  void TearDown() override {
    // Comes first, so that the list's loads are released while what the base fixture set up is
    // still there.
    ReleaseResourceListLoads();
    g_settings = saved;
    ResourceTest::TearDown();
  }
  K_Settings saved;
};

bool EndsWith(const std::string& s, const std::string& tail) {
  // The size test must come first: with a shorter s the unsigned subtraction would wrap and
  // compare would throw. For "a.jpg" and ".jpg" it compares 4 characters from position 1.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TEST_F(ResourceListTest, LoadsEveryTextureThroughItsLoader) {
  // Each texture is 2 px wide plus its id, so a mix-up of files shows.
  for (int id = 0; id < K_MAX_TEXTURES; ++id) {
    const char* path = TexturePath(id);
    if (path == nullptr) continue;
    std::string p = path;
    ASSERT_EQ(p.rfind("source/", 0), 0u) << p;
    // The format follows the extension, not TextureLoadKind, since TEX_LOOSE is a JPEG of the
    // packed kind. Id 5, for example, gets a picture 7 px wide.
    if (EndsWith(p, ".jpg"))
      Put(p, MakeJpeg(2 + id, 4, 0x808080));
    else
      Put(p, PackPng(MakePng(2 + id, 4, 0xFFFFFFFF)));
  }
  Put(SoundPath(SND_COIN), MakeWav(0.1f));
  // The fraction is expected to be dropped, not rounded: 42.7 reads back as 42. The 250 below is
  // held to 100.
  g_settings.musicVolume = 42.7f;
  g_settings.soundVolume = 250.0f;  // a bad value never reaches the mixer as such

  LoadResources(0);

  for (int id = 0; id < K_MAX_TEXTURES; ++id) {
    HTEXTURE tex = res->GetTexture(id);
    switch (TextureLoadKind(id)) {
      case K_TEXTURE_NONE:
      case K_TEXTURE_REGISTERED:
        EXPECT_EQ(tex, 0u) << id;
        break;
      case K_TEXTURE_PACKED:
      case K_TEXTURE_PLAIN:
        // An assert, so that a failed load ends the test before a width is asked of a zero handle.
        ASSERT_NE(tex, 0u) << id;
        EXPECT_EQ(hge->Texture_GetWidth(tex), 2 + id) << id;
        break;
    }
  }
  EXPECT_EQ(TextureLoadKind(TEX_CLOUDS), K_TEXTURE_PLAIN);
  EXPECT_EQ(TextureLoadKind(TEX_LOOSE), K_TEXTURE_PACKED);  // a JPEG through the packed rule
  EXPECT_EQ(TextureLoadKind(TEX_TILE_14), K_TEXTURE_REGISTERED);
  EXPECT_EQ(TextureLoadKind(TEX_TILE_22), K_TEXTURE_REGISTERED);
  EXPECT_EQ(res->GetTextureName(TEX_TILE_14), "source/tiles/14.jpg");

  EXPECT_NE(res->GetSoundStream(SND_COIN), 0u);
  EXPECT_EQ(res->GetSoundStream(SND_GEM), 0u);  // missing: empty, and nothing failed
  EXPECT_EQ(res->GetFont(FONT_TEXT), nullptr);
  EXPECT_EQ(res->GetMusicVolume(), 42);
  EXPECT_EQ(res->GetSoundVolume(), 100);
}

// The files decode side by side, yet the log tells of them in id order, and each failure
// leaves its entry as loading them one after another would.
TEST_F(ResourceListTest, FailuresAreLoggedInIdOrderAndOnlyReadFilesAreStored) {
  // Fills two entries beforehand to tell the failures apart: the listed file of TEX_BIRD8 stays
  // absent, while that of TEX_MENU exists but can't be decoded.
  res->LoadPackedTexture(TEX_BIRD8, Put("old/bird8.kelp", PackPng(MakePng(3, 3, 0xFFFFFFFF))).c_str(), true);
  res->LoadPackedTexture(TEX_MENU, Put("old/menu.kelp", PackPng(MakePng(3, 3, 0xFFFFFFFF))).c_str(), true);
  const HTEXTURE oldBird8 = res->GetTexture(TEX_BIRD8);
  ASSERT_NE(oldBird8, 0u);
  Put(TexturePath(TEX_EGG), PackPng(MakePng(8, 8, 0xFFFFFFFF)));
  Put(TexturePath(TEX_MENU), "1 but no picture follows");
  Put(TexturePath(TEX_LOGO), "1short");
  Put(SoundPath(SND_COIN), MakeWav(0.1f));
  // Marks where the comparison starts, so anything logged during the preparation above is left
  // out.
  GetLogger()->Write("before the list");

  LoadGameResources(*res);

  std::vector<std::string> expected;
  for (int id = 2; id < K_MAX_TEXTURES; ++id) {
    const K_TextureLoadKind kind = TextureLoadKind(id);
    // TEX_EGG is skipped because its file is good; the other two are expected to log nothing from
    // this call, like ids 0 and 1.
    if (id == TEX_MENU5 || id == TEX_PRELODER || id == TEX_EGG) continue;
    const std::string path = TexturePath(id) ? TexturePath(id) : "";
    // TEX_MENU and TEX_LOGO are tested before the general packed case, which would expect them to
    // be missing. An absent file of the plain kind counts as unreadable; registered and empty ids
    // add no line.
    if (kind == K_TEXTURE_PLAIN || id == TEX_MENU) expected.push_back("Unreadable texture " + path);
    else if (id == TEX_LOGO) expected.push_back("Short packed texture " + path);
    else if (kind == K_TEXTURE_PACKED) expected.push_back("Missing texture " + path);
  }
  for (int id = 0; id < K_FONT_COUNT; ++id) expected.push_back(std::string("Unreadable font ") + FontPath(id));
  for (int id = 0; id < K_MUSIC_COUNT; ++id) expected.push_back(std::string("Unreadable music ") + MusicPath(id));
  for (int id = 0; id < K_SOUND_COUNT; ++id)
    if (id != SND_COIN) expected.push_back(std::string("Unreadable sound ") + SoundPath(id));

  std::ifstream log(GetLogger()->Path());
  std::vector<std::string> lines;
  bool after = false;
  for (std::string line; std::getline(log, line);) {
    // Drops everything up to the first double space; a line without one is taken whole.
    const size_t text = line.find("  ");
    const std::string message = text == std::string::npos ? line : line.substr(text + 2);
    // Stored before the marker is checked, so the marker itself stays out of the list.
    if (after) lines.push_back(message);
    if (message == "before the list") after = true;
  }
  // Comparing whole vectors also catches a wrong order, a repeated line or an extra one.
  EXPECT_EQ(lines, expected);

  EXPECT_EQ(res->GetTexture(TEX_BIRD8), oldBird8);  // missing: kept
  EXPECT_EQ(res->GetTexture(TEX_MENU), 0u);         // unreadable: emptied
  EXPECT_EQ(res->GetTexture(TEX_LOGO), 0u);         // short: never held one
  EXPECT_NE(res->GetTexture(TEX_EGG), 0u);
  EXPECT_EQ(res->GetTextureName(TEX_TILE_14), "source/tiles/14.jpg");
  EXPECT_NE(res->GetSoundStream(SND_COIN), 0u);
}

// Spells the paths out because the other tests get theirs from these same functions, so a wrong
// entry would agree with itself there. Ids without a file must give null, which the loops above
// check for before using a path.
TEST_F(ResourceListTest, TablesNameTheGamesFiles) {
  EXPECT_STREQ(TexturePath(TEX_BIRD1), "source/birds1/bird1.kelp");
  EXPECT_STREQ(TexturePath(TEX_BIRD8), "source/birds1/bird8.kelp");
  EXPECT_STREQ(TexturePath(TEX_TILE_51), "source/tiles/51.kelp");
  EXPECT_STREQ(TexturePath(TEX_MENU7), "source/gui/menu7.kelp");
  EXPECT_STREQ(TexturePath(TEX_PRELODER), "source/tiles/preloder.kelp");
  EXPECT_EQ(TexturePath(TEX_BONUSES2 + 1), nullptr);  // 66 holds nothing
  EXPECT_EQ(TexturePath(52), nullptr);
  EXPECT_EQ(TexturePath(100), nullptr);
  EXPECT_STREQ(SoundPath(SND_LEVEL_LOSE), "source/sounds/Level_LOSE.ogg");
  EXPECT_STREQ(SoundPath(SND_MOUSE_CLICK), "source/sounds/mouse_click.ogg");
  EXPECT_STREQ(SoundPath(SND_MOUSE_OVER), "source/sounds/mouse_over.ogg");
  EXPECT_STREQ(SoundPath(SND_HE), "source/sounds/he.ogg");
  EXPECT_EQ(SoundPath(56), nullptr);
  EXPECT_STREQ(MusicPath(MUS_FINAL_03), "source/sounds/final_03.ogg");
  EXPECT_STREQ(FontPath(FONT_JELLIBELLI_80), "source/fonts/jellibelli_80.fnt");
  EXPECT_EQ(FontPath(4), nullptr);
}
