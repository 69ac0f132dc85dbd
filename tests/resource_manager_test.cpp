// The resource manager: the packed texture rule, id bounds, reloading, channels and volumes.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "engine/k_resource_manager.h"
#include "platform/hge_font.h"
#include "support/resource_fixture.h"

namespace {

using ResourceManagerTest = ResourceTest;

// The mixer's volume (0..128) of the slot a live channel handle names.
int MixerVolume(HCHANNEL channel) { return Mix_Volume(int(channel & 0xFF), -1); }

}  // namespace

TEST_F(ResourceManagerTest, PackedRuleRestoresKelpAndPassesPngAndJpegThrough) {
  struct Case {
    const char* path;
    std::string bytes;
    int width, height;
  };
  const Case cases[] = {
      {"source/a.kelp", PackPng(MakePng(64, 32, 0xFFFF0000)), 64, 32},
      {"source/plain.kelp", MakePng(16, 8, 0xFF00FF00), 16, 8},  // first byte is not '1'
      {"source/gui/loose.jpg", MakeJpeg(24, 12, 0x0000FF), 24, 12},
  };
  int id = 10;
  for (const Case& c : cases) {
    res->LoadPackedTexture(id, Put(c.path, c.bytes).c_str(), true);
    HTEXTURE tex = res->GetTexture(id);
    ASSERT_NE(tex, 0u) << c.path;
    EXPECT_EQ(hge->Texture_GetWidth(tex), c.width) << c.path;
    EXPECT_EQ(hge->Texture_GetHeight(tex), c.height) << c.path;
    EXPECT_EQ(res->GetTextureName(id), c.path);
    ++id;
  }
  // The file on disk is not changed by loading it.
  EXPECT_EQ(ReadFile(work / "source/a.kelp")[0], '1');
}

TEST_F(ResourceManagerTest, PackedRuleFailuresStoreNothingOrZero) {
  res->LoadPackedTexture(5, Put("source/good.kelp", PackPng(MakePng(4, 4, 0xFFFFFFFF))).c_str(),
                         true);
  const HTEXTURE good = res->GetTexture(5);
  ASSERT_NE(good, 0u);

  // Missing file and a packed file too short for its header: the entry keeps its value.
  res->LoadPackedTexture(5, "source/none.kelp", true);
  EXPECT_EQ(res->GetTexture(5), good);
  res->LoadPackedTexture(5, Put("source/short.kelp", "1PNG\r\n").c_str(), true);
  EXPECT_EQ(res->GetTexture(5), good);
  EXPECT_EQ(res->GetTextureName(5), "source/short.kelp");
  // Exactly 12 packed bytes restore to a PNG head without a body: the engine refuses it.
  res->LoadPackedTexture(6, Put("source/twelve.kelp", "1xxxxxxxxxxx").c_str(), true);
  EXPECT_EQ(res->GetTexture(6), 0u);

  // Garbage reaches the engine, which fails: the entry becomes 0 and the old one is freed.
  res->LoadPackedTexture(5, Put("source/junk.kelp", "this is not an image").c_str(), true);
  EXPECT_EQ(res->GetTexture(5), 0u);
  EXPECT_EQ(hge->Texture_GetWidth(good), 0);
}

TEST_F(ResourceManagerTest, LoadingOverATextureFreesTheOldOne) {
  res->LoadPackedTexture(7, Put("source/x.kelp", PackPng(MakePng(8, 8, 0xFFFFFFFF))).c_str(),
                         true);
  HTEXTURE first = res->GetTexture(7);
  res->LoadTexture(7, Put("source/y.png", MakePng(16, 16, 0xFFFFFFFF)).c_str(), true);
  HTEXTURE second = res->GetTexture(7);
  ASSERT_NE(second, 0u);
  EXPECT_NE(first, second);
  EXPECT_EQ(hge->Texture_GetWidth(first), 0);  // freed
  EXPECT_EQ(hge->Texture_GetWidth(second), 16);
  res->FreeTexture(7);
  EXPECT_EQ(res->GetTexture(7), 0u);
  EXPECT_EQ(hge->Texture_GetWidth(second), 0);
  res->FreeTexture(7);  // nothing left: nothing happens
}

TEST_F(ResourceManagerTest, RegisteredOnlyThenReloadedThroughThePackedRule) {
  // A level background named by id: registered at start, loaded when a level asks for it.
  res->LoadTexture(14, Put("source/tiles/14.jpg", MakeJpeg(20, 10, 0x808080)).c_str(), false);
  EXPECT_EQ(res->GetTexture(14), 0u);
  res->ReloadTexture(14);
  EXPECT_EQ(hge->Texture_GetWidth(res->GetTexture(14)), 20);

  res->LoadPackedTexture(23, Put("source/tiles/23.kelp", PackPng(MakePng(30, 5, 0xFF0000FF)))
                                 .c_str(),
                         true);
  res->FreeTexture(23);
  ASSERT_EQ(res->GetTexture(23), 0u);
  res->ReloadTexture(23);  // a packed background reloads too
  EXPECT_EQ(hge->Texture_GetWidth(res->GetTexture(23)), 30);

  res->ReloadTexture(40);  // nothing registered: stays empty
  EXPECT_EQ(res->GetTexture(40), 0u);
}

TEST_F(ResourceManagerTest, EveryIdOutsideItsTableAnswersNothing) {
  const std::string png = Put("source/p.png", MakePng(2, 2, 0xFFFFFFFF));
  for (int id : {-1, 100, 1000}) {
    res->LoadTexture(id, png.c_str(), true);
    res->LoadPackedTexture(id, png.c_str(), true);
    res->ReloadTexture(id);
    res->FreeTexture(id);
    EXPECT_EQ(res->GetTexture(id), 0u);
    EXPECT_EQ(res->GetTextureName(id), "");
  }
  const std::string wav = Put("source/s.wav", MakeWav(0.1f));
  for (int id : {-1, 60}) {
    res->LoadSound(id, wav.c_str());
    EXPECT_EQ(res->PlaySound(id, false), 0u);
    EXPECT_EQ(res->GetSoundChannel(id), 0u);
    EXPECT_EQ(res->GetSoundStream(id), 0u);
  }
  for (int id : {-1, 10}) {
    res->LoadMusic(id, wav.c_str());
    EXPECT_EQ(res->PlayMusic(id, true), 0u);
    res->StopMusic(id);
    res->ClearMusicChannel(id);
    EXPECT_EQ(res->GetMusicChannel(id), 0u);
    EXPECT_EQ(res->GetMusicStream(id), 0u);
  }
  const std::string fnt = PutTestFont("f");
  for (int id : {-1, 10}) {
    res->LoadFont(id, fnt.c_str());
    EXPECT_EQ(res->GetFont(id), nullptr);
  }
  EXPECT_EQ(res->GetTexture(99), 0u);
  EXPECT_EQ(res->GetTexture(0), 0u);
}

TEST_F(ResourceManagerTest, FontsLoadOrStayEmpty) {
  res->LoadFont(FONT_TEXT, PutTestFont("text").c_str());
  ASSERT_NE(res->GetFont(FONT_TEXT), nullptr);
  EXPECT_FLOAT_EQ(res->GetFont(FONT_TEXT)->GetHeight(), 20);
  res->LoadFont(FONT_GOLD, "fonts/missing.fnt");
  EXPECT_EQ(res->GetFont(FONT_GOLD), nullptr);
}

TEST_F(ResourceManagerTest, SoundWithoutStreamPlaysNothingAndKeepsItsChannel) {
  res->LoadSound(SND_COIN, Put("source/coin.wav", MakeWav(2.0f)).c_str());
  res->LoadSound(SND_GEM, "source/missing.ogg");
  EXPECT_EQ(res->GetSoundStream(SND_GEM), 0u);
  HCHANNEL coin = res->PlaySound(SND_COIN, true);
  ASSERT_NE(coin, 0u);
  EXPECT_EQ(res->GetSoundChannel(SND_COIN), coin);
  EXPECT_TRUE(hge->Channel_IsPlaying(coin));
  EXPECT_EQ(res->PlaySound(SND_GEM, false), 0u);
  EXPECT_EQ(res->GetSoundChannel(SND_GEM), 0u);
  EXPECT_EQ(res->GetSoundChannel(SND_COIN), coin);
}

TEST_F(ResourceManagerTest, MusicChannelsStopClearAndRestart) {
  res->LoadMusic(MUS_THEME, Put("source/theme.wav", MakeWav(2.0f)).c_str());
  HCHANNEL first = res->PlayMusic(MUS_THEME, true);
  ASSERT_NE(first, 0u);
  EXPECT_EQ(res->GetMusicChannel(MUS_THEME), first);

  // Starting it again stops the channel it replaces, which nobody could stop otherwise.
  HCHANNEL second = res->PlayMusic(MUS_THEME, true);
  ASSERT_NE(second, 0u);
  EXPECT_FALSE(hge->Channel_IsPlaying(first));
  EXPECT_TRUE(hge->Channel_IsPlaying(second));

  // Clearing hands the channel over: it plays on, the table forgets it.
  res->ClearMusicChannel(MUS_THEME);
  EXPECT_EQ(res->GetMusicChannel(MUS_THEME), 0u);
  EXPECT_TRUE(hge->Channel_IsPlaying(second));
  HCHANNEL third = res->PlayMusic(MUS_THEME, true);
  EXPECT_TRUE(hge->Channel_IsPlaying(second));  // the handed-over one is not stopped
  res->StopMusic(MUS_THEME);
  EXPECT_FALSE(hge->Channel_IsPlaying(third));
  EXPECT_EQ(res->GetMusicChannel(MUS_THEME), 0u);
  hge->Channel_Stop(second);

  EXPECT_EQ(res->PlayMusic(MUS_COMICS, true), 0u);  // no stream
}

TEST_F(ResourceManagerTest, VolumesAreClampedAndReachEveryChannel) {
  EXPECT_EQ(res->GetMusicVolume(), 100);
  EXPECT_EQ(res->GetSoundVolume(), 100);
  const std::string wav = Put("source/loop.wav", MakeWav(2.0f));
  res->LoadMusic(MUS_THEME, wav.c_str());
  res->LoadMusic(MUS_GAMEPLAY, wav.c_str());
  res->LoadSound(SND_HE, wav.c_str());

  res->SetMusicVolume(50);
  HCHANNEL a = res->PlayMusic(MUS_THEME, true);
  EXPECT_EQ(MixerVolume(a), 64);  // started at the music volume
  HCHANNEL b = res->PlayMusic(MUS_GAMEPLAY, true);
  HCHANNEL s = res->PlaySound(SND_HE, true);

  res->SetMusicVolume(150);
  EXPECT_EQ(res->GetMusicVolume(), 100);
  EXPECT_EQ(MixerVolume(a), MIX_MAX_VOLUME);
  EXPECT_EQ(MixerVolume(b), MIX_MAX_VOLUME);
  res->SetMusicVolume(-5);
  EXPECT_EQ(res->GetMusicVolume(), 0);
  EXPECT_EQ(MixerVolume(a), 0);
  EXPECT_EQ(MixerVolume(b), 0);
  EXPECT_EQ(MixerVolume(s), MIX_MAX_VOLUME);  // sounds keep theirs

  res->SetSoundVolume(-1);
  EXPECT_EQ(res->GetSoundVolume(), 0);
  EXPECT_EQ(MixerVolume(s), 0);
  res->SetSoundVolume(25);
  EXPECT_EQ(MixerVolume(s), 32);
}
