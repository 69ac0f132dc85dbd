// The music fader: fade timings, the settings' volume at the end of a fade-in, a fade-out that
// stops its channel, a fade-out taking over a fade-in, and delayed sounds.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/k_engine.h"
#include "engine/k_music_fader.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_settings.h"
#include "support/test_env.h"
#include "support/wav_fixture.h"

namespace {

// Runs the fader against a real resource manager and mixer. Time passes only through the seconds
// handed to Update, so the fades are checked without waiting for them.
class MusicFaderTest : public HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    g_hge = hge;
    g_settings = K_Settings();
    // Set away from the top of the 0..100 scale, so a fade that ends at full volume instead of the
    // setting shows up.
    g_settings.musicVolume = 70.0f;
    g_resources = new K_ResourceManager(hge);
    const auto folder = MakeTempDir("fader");
    g_resources->LoadMusic(MUS_THEME, WriteWav(folder, "theme.wav", 4.0f).c_str());
    g_resources->LoadMusic(MUS_GAMEPLAY, WriteWav(folder, "play.wav", 4.0f).c_str());
    g_resources->LoadSound(SND_COIN, WriteWav(folder, "coin.wav", 0.2f).c_str());
    g_resources->LoadSound(SND_GEM, WriteWav(folder, "gem.wav", 0.2f).c_str());
    ASSERT_NE(g_resources->GetMusicStream(MUS_THEME), 0u);
  }
  void TearDown() override {
    delete g_resources;
    // Must be null again after each test: the test without resources at the end asserts it.
    g_resources = nullptr;
    g_hge = nullptr;
    g_settings = K_Settings();
    HeadlessEngine::TearDown();
  }

  // The channel's volume 0..100 as the mixer holds it (its scale is 0..128). The low byte of
  // a channel handle is the mixer's channel slot.
  static int Volume(HCHANNEL channel) {
    // A volume of -1 makes the mixer report the current value and change nothing.
    const int mix = Mix_Volume(int(channel & 0xFF), -1);
    // Adding 127 rounds up, which makes good the fraction lost on the mixer's scale: 70 becomes
    // 89.6, held as 89, and (8900 + 127) / 128 gives 70 again.
    return (mix * 100 + 127) / 128;
  }

  // A new fader for each test, so no fade or delayed sound carries over.
  K_MusicFader fader;
};

TEST_F(MusicFaderTest, FadeInStartsSilentAndReachesTheSettingsVolumeAfterOnePointTwoFiveSeconds) {
  fader.FadeIn(MUS_THEME, true);
  const HCHANNEL channel = g_resources->GetMusicChannel(MUS_THEME);
  ASSERT_NE(channel, 0u);
  EXPECT_EQ(Volume(channel), 0);
  EXPECT_EQ(g_resources->GetMusicVolume(), 70);  // the manager's volume is back at once
  ASSERT_EQ(fader.GetFades().size(), 1u);

  fader.Update(0.625f);  // half way
  EXPECT_NEAR(fader.GetFades()[0].level, 0.5f, 1e-5f);
  EXPECT_EQ(Volume(channel), 35);
  // The level is 1.225 / 1.25 = 0.98, and 0.98 of 70 is 68.6, which reads as 68.
  fader.Update(0.6f);  // 1.225 s: not yet at the top
  ASSERT_EQ(fader.GetFades().size(), 1u);
  EXPECT_EQ(Volume(channel), 68);
  fader.Update(0.025f);  // 1.25 s
  EXPECT_TRUE(fader.GetFades().empty());
  EXPECT_EQ(Volume(channel), 70);
  // The music plays on, owned by the resource manager.
  EXPECT_EQ(g_resources->GetMusicChannel(MUS_THEME), channel);
  EXPECT_TRUE(hge->Channel_IsPlaying(channel));
}

// A channel held by the manager is what blocks a second start, whether its fade is still running
// or has ended.
TEST_F(MusicFaderTest, FadeInOfAMusicThatHasAChannelDoesNothing) {
  fader.FadeIn(MUS_THEME, true);
  const HCHANNEL channel = g_resources->GetMusicChannel(MUS_THEME);
  fader.Update(0.5f);
  fader.FadeIn(MUS_THEME, true);  // still fading in
  ASSERT_EQ(fader.GetFades().size(), 1u);
  EXPECT_EQ(g_resources->GetMusicChannel(MUS_THEME), channel);
  // The fade has 0.75 s left, so this step overshoots. The level stops at the top and the volume
  // stays at 70.
  fader.Update(1.0f);
  fader.FadeIn(MUS_THEME, true);  // playing
  EXPECT_TRUE(fader.GetFades().empty());
  EXPECT_EQ(Volume(channel), 70);
}

// FadeOut removes the channel from the manager at once, though it goes on sounding until the fade
// ends. From then on the fader alone has to stop it.
TEST_F(MusicFaderTest, FadeOutTakesTheChannelAndStopsItAfterOnePointTwoFiveSeconds) {
  // PlayMusic is called directly here, without a fade-in, so the volume is set first and the
  // fade-out starts from the top.
  g_resources->SetMusicVolume(70);
  const HCHANNEL channel = g_resources->PlayMusic(MUS_GAMEPLAY, true);
  ASSERT_NE(channel, 0u);
  fader.FadeOut(MUS_GAMEPLAY);
  EXPECT_EQ(g_resources->GetMusicChannel(MUS_GAMEPLAY), 0u);
  fader.FadeOut(MUS_GAMEPLAY);  // already fading out: nothing
  ASSERT_EQ(fader.GetFades().size(), 1u);
  EXPECT_EQ(fader.GetFades()[0].direction, -1);

  fader.Update(0.625f);
  EXPECT_EQ(Volume(channel), 35);
  fader.Update(0.6f);
  EXPECT_TRUE(hge->Channel_IsPlaying(channel));
  fader.Update(0.025f);
  EXPECT_TRUE(fader.GetFades().empty());
  EXPECT_FALSE(hge->Channel_IsPlaying(channel));
}

// Covers a music that the fixture never loads and one that is loaded but not started.
TEST_F(MusicFaderTest, FadeOutOfAMusicWithoutAChannelDoesNothing) {
  fader.FadeOut(MUS_COMICS);  // never started
  fader.FadeOut(MUS_THEME);
  EXPECT_TRUE(fader.GetFades().empty());
}

// The running fade is turned round instead of a second one being added. It keeps its level, so it
// needs only 0.4 * 1.25 = 0.5 s to fall silent.
TEST_F(MusicFaderTest, FadeOutDuringAFadeInFallsFromWhereTheMusicHasGot) {
  fader.FadeIn(MUS_THEME, true);
  const HCHANNEL channel = g_resources->GetMusicChannel(MUS_THEME);
  fader.Update(0.5f);  // level 0.4, volume 28
  fader.FadeOut(MUS_THEME);
  ASSERT_EQ(fader.GetFades().size(), 1u);
  EXPECT_EQ(fader.GetFades()[0].direction, -1);
  EXPECT_NEAR(fader.GetFades()[0].level, 0.4f, 1e-5f);
  // The level drops by 0.25 / 1.25 = 0.2 to 0.2, and 0.2 of 70 is 14.
  fader.Update(0.25f);  // never louder than before
  EXPECT_EQ(Volume(channel), 14);
  fader.Update(0.25f);
  EXPECT_TRUE(fader.GetFades().empty());
  EXPECT_FALSE(hge->Channel_IsPlaying(channel));
}

// The fade-out has already taken the old channel from the manager, so FadeIn finds none and starts
// another. Both fades then run side by side, each on its own channel.
TEST_F(MusicFaderTest, FadeInDuringAFadeOutStartsASecondChannelAtOnce) {
  fader.FadeIn(MUS_THEME, true);
  // Longer than the fade-in, so the old channel falls from level 1: to 0.6 after the first half
  // second and to 0.2 after the second.
  fader.Update(2.0f);
  const HCHANNEL old = g_resources->GetMusicChannel(MUS_THEME);
  fader.FadeOut(MUS_THEME);
  fader.Update(0.5f);
  fader.FadeIn(MUS_THEME, true);
  const HCHANNEL fresh = g_resources->GetMusicChannel(MUS_THEME);
  ASSERT_NE(fresh, 0u);
  EXPECT_NE(fresh, old);
  ASSERT_EQ(fader.GetFades().size(), 2u);
  fader.Update(0.5f);
  EXPECT_EQ(Volume(old), 14);    // 0.2 of 70, falling
  EXPECT_EQ(Volume(fresh), 28);  // 0.4 of 70, rising
  EXPECT_TRUE(hge->Channel_IsPlaying(old));
  EXPECT_TRUE(hge->Channel_IsPlaying(fresh));
}

TEST_F(MusicFaderTest, DelayedSoundsPlayOnceTheirDelayHasRunOut) {
  fader.PlaySoundDelayed(SND_COIN, 0.5f);
  fader.PlaySoundDelayed(SND_GEM, 0.0f);
  fader.Update(1.0f / 60);  // a delay of 0 plays on the next update
  EXPECT_EQ(g_resources->GetSoundChannel(SND_COIN), 0u);
  EXPECT_NE(g_resources->GetSoundChannel(SND_GEM), 0u);
  ASSERT_EQ(fader.GetDelayedSounds().size(), 1u);
  // About 0.317 s have passed in all, short of the coin's 0.5; the next step brings it to about
  // 0.517.
  fader.Update(0.3f);
  EXPECT_EQ(g_resources->GetSoundChannel(SND_COIN), 0u);
  fader.Update(0.2f);
  EXPECT_NE(g_resources->GetSoundChannel(SND_COIN), 0u);
  EXPECT_TRUE(fader.GetDelayedSounds().empty());
}

// Removing one due sound must not make the update skip the one queued right after it. The second
// coin is an entry of its own and keeps waiting.
TEST_F(MusicFaderTest, SoundsDueInTheSameUpdateAllPlay) {
  fader.PlaySoundDelayed(SND_COIN, 0.1f);
  fader.PlaySoundDelayed(SND_GEM, 0.1f);
  fader.PlaySoundDelayed(SND_COIN, 5.0f);
  fader.Update(0.2f);
  EXPECT_NE(g_resources->GetSoundChannel(SND_COIN), 0u);
  EXPECT_NE(g_resources->GetSoundChannel(SND_GEM), 0u);
  EXPECT_EQ(fader.GetDelayedSounds().size(), 1u);
}

// A due sound is discarded when there is no manager to play it, not kept until one exists.
TEST(MusicFaderWithoutResourcesTest, DoesNothingAndDropsDueSounds) {
  ASSERT_EQ(g_resources, nullptr);
  K_MusicFader fader;
  fader.FadeIn(MUS_THEME, true);
  fader.FadeOut(MUS_THEME);
  fader.PlaySoundDelayed(SND_COIN, 0.0f);
  fader.Update(0.1f);
  EXPECT_TRUE(fader.GetFades().empty());
  EXPECT_TRUE(fader.GetDelayedSounds().empty());
}

}  // namespace
