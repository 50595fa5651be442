// The sound manager and its two companions over the dummy sound driver.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/anim/skeleton_renderer.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/services/preferences.h"
#include "framework/game_fixture.h"
#include "framework/sound/character_lobby_sound.h"
#include "framework/sound/lobby_sound_controller.h"
#include "framework/sound/sound_asset_bundle_helper.h"
#include "support/expect_log.h"
#include "support/wav_tone.h"

namespace {

using namespace Ravok::Controller;
using Mirevo::Modules::Sound::SoundAssetBundleHelper;

std::string Tone(double seconds) { return testing_support::WavTone(seconds, 6000); }

class SoundManagerTest : public testing_support::GameFixture {
 protected:
  // The driver is chosen before a test opens the mixer. The final 0 keeps a driver that the
  // environment already names.
  SoundManagerTest() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Music gets 4 s and the rest 0.5 s, long enough for the sounds of a test to be still playing
    // when they are counted.
    for (const char* clip :
         {"music/login", "music/lobby", "ui/click", "ui/error", "enemy/boom", "hero/shout"})
      folder_.Write(std::string("sounds/") + clip + ".wav",
                    Tone(std::string(clip).starts_with("music") ? 4 : 0.5));
    // Numbers are the values of the sound enums. Several are left out on purpose, to serve as keys
    // without a clip, and the hero's shout is reached by its path instead.
    folder_.Write("data/sounds.json", R"({
      "LobbySound": { "7": "sounds/ui/click", "14": "sounds/ui/error" },
      "BGSound": { "0": "sounds/music/login", "1": "sounds/music/lobby" },
      "EnemySound": { "9": "sounds/enemy/boom" } })");
  }
  // The section callback is static and one test's version refers to a local vector, so it must not
  // stay registered once that test is over.
  ~SoundManagerTest() override {
    engine::AudioMixer::Close();
    SoundAssetBundleHelper::SetSoundSection({});
  }

  LobbySoundController& Wake() { return AddNode("Sound").AddComponent<LobbySoundController>(); }
};

TEST_F(SoundManagerTest, MusicFollowsItsVolumeAtOnceAndTheVolumesSurviveARestart) {
  // A machine without a usable device skips the test instead of failing it.
  if (!engine::AudioMixer::Open()) GTEST_SKIP() << "no sound device";
  auto& sounds = Wake();
  EXPECT_EQ(LobbySoundController::Instance(), &sounds);
  EXPECT_FLOAT_EQ(sounds.VolumSound(), 0.4f);  // a fresh install

  sounds.PLayBGSound(EnumDefine::BGSound::BGM_LOGIN);
  const auto& music = sounds.MusicPlayer();
  ASSERT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Clip()->Path(), "sounds/music/login");
  EXPECT_FLOAT_EQ(music.Volume(), 0.4f);
  EXPECT_TRUE(music.Loop());

  // A track without a clip leaves the music as it is.
  sounds.PLayBGSound(EnumDefine::BGSound::BGM_INGAME);
  // The missing track must neither stop the music nor swap its clip.
  EXPECT_EQ(music.Clip()->Path(), "sounds/music/login");
  EXPECT_TRUE(music.IsPlaying());

  // Changes the track that is already playing; no new PLayBGSound call is needed.
  sounds.SetVolumMusic(0);
  EXPECT_FLOAT_EQ(music.Volume(), 0);
  sounds.SetVolumSound(0.75f);
  sounds.StopBgSound();
  EXPECT_FALSE(music.IsPlaying());

  // Closing the preferences makes the next controller read the volumes from storage and not from
  // memory. The stored 0 must come back as 0, and not be taken for a missing value that falls back
  // to 0.4.
  engine::Preferences::ClosePlayer();  // as at quit
  auto& again = Wake();
  EXPECT_EQ(LobbySoundController::Instance(), &sounds);  // the first stays the one
  EXPECT_FLOAT_EQ(again.VolumMusic(), 0);
  EXPECT_FLOAT_EQ(again.VolumSound(), 0.75f);
  again.PLayBGSound(EnumDefine::BGSound::BGM_LOBBY);
  EXPECT_FLOAT_EQ(again.MusicPlayer().Volume(), 0);
}

TEST_F(SoundManagerTest, OneShotsOverlapAndKeysWithoutAClipPlayNothing) {
  if (!engine::AudioMixer::Open()) GTEST_SKIP() << "no sound device";
  auto& sounds = Wake();
  sounds.PlaySound(EnumDefine::LobbySound::UI_CLICK_1);
  sounds.PlaySound(EnumDefine::LobbySound::UI_CLICK_1);
  sounds.PlayEnemySound(EnumDefine::EnemySound::ROBOT_BOSS_DIE);
  // Two clicks of the same clip and one enemy sound: a repeated clip starts a further voice and
  // does not restart the first.
  EXPECT_EQ(engine::AudioMixer::Sounding(), 3);
  // Two keys that the table lacks and a null clip are passed over, so the count stays at 3.
  sounds.PlaySound(EnumDefine::LobbySound::LEVEL_UP);
  sounds.PlayEnemySound(EnumDefine::EnemySound::DRONE_EXPL);
  sounds.PlaySound(std::shared_ptr<engine::AudioClip>());
  EXPECT_EQ(engine::AudioMixer::Sounding(), 3);

  // A volume that is not a number is refused and changes nothing.
  testing_support::ExpectLoggedErrors refused(1);
  // Comparisons with NaN are false, so a range check by itself might let it through; the old
  // volume has to remain.
  sounds.SetVolumSound(std::nanf(""));
  EXPECT_FLOAT_EQ(sounds.VolumSound(), 0.4f);
}

TEST_F(SoundManagerTest, HeroVoicesPlayTheSkeletonsKnownEventsWhileEnabled) {
  if (!engine::AudioMixer::Open()) GTEST_SKIP() << "no sound device";
  Wake();
  // The two events differ only in their first letter. Both lie before the 0.5 s that cheer
  // advances, so both fire and the name alone decides which is heard.
  folder_.Write("rigs/hero.xml", R"(<rig><bone name="root"/>
    <animation name="cheer" duration="1"><event time="0.1" name="shout"/><event time="0.2" name="Shout"/></animation>
    </rig>)");
  engine::Node& node = AddNode("Hero");
  auto& display = node.AddComponent<engine::SkeletonRenderer>();
  display.SetRig("rigs/hero");
  auto& hero = node.AddComponent<CharacterLobbySound>();
  hero.HeroSound["shout"] = "sounds/hero/shout";
  auto cheer = [&] {
    display.GetSkeleton().SetAnimation(0, "cheer", false);
    display.GetSkeleton().Update(0.5f);
  };
  cheer();  // "shout" plays, "Shout" is another name
  EXPECT_EQ(engine::AudioMixer::Sounding(), 1);
  // Clears the voice from the first cheer, so that the 0 below speaks for the disabled component.
  engine::AudioMixer::StopAll();
  hero.SetEnabled(false);
  cheer();
  // Being disabled must silence a direct call too, not just the events that come from the
  // skeleton.
  hero.AnimationState_Event(0, "shout");
  EXPECT_EQ(engine::AudioMixer::Sounding(), 0);
  hero.SetEnabled(true);
  hero.AnimationState_Event(1, "shout");  // an animation file's event
  EXPECT_EQ(engine::AudioMixer::Sounding(), 1);
}

TEST_F(SoundManagerTest, TheBundleHelperPairsItsListsAndHandsThemToTheSection) {
  std::vector<const SoundAssetBundleHelper*> handed;
  SoundAssetBundleHelper::SetSoundSection(
      [&](const SoundAssetBundleHelper& helper) { handed.push_back(&helper); });
  // The lists are filled after the component is added and before the first Step, which is when
  // they are paired and handed over.
  auto& first = AddNode("Bundle").AddComponent<SoundAssetBundleHelper>();
  first.clips = {"sounds/ui/click", "sounds/ui/click", "sounds/ui/error", "sounds/enemy/boom",
                 "sounds/hero/shout"};
  // Clips and ids are paired by position, and clips beyond the last id are dropped. Five clips and
  // three ids give three entries, with id 4 on the third clip, sounds/ui/error.
  first.ids = {1, 2, 4};
  Step();
  ASSERT_EQ(handed, std::vector<const SoundAssetBundleHelper*>{&first});
  ASSERT_EQ(first.MapSound.size(), 3u);
  EXPECT_EQ(first.MapSound.at(4)->Path(), "sounds/ui/error");
  EXPECT_EQ(SoundAssetBundleHelper::Instance(), &first);

  // A second copy going away leaves the first one registered.
  auto& second = AddNode("Bundle").AddComponent<SoundAssetBundleHelper>();
  Step();
  // A helper that goes away may clear the registration only if it is the registered one.
  // Destroying the second leaves the first in place; destroying the first empties it.
  second.GetNode().DestroyNow();
  EXPECT_EQ(SoundAssetBundleHelper::Instance(), &first);
  first.GetNode().DestroyNow();
  EXPECT_EQ(SoundAssetBundleHelper::Instance(), nullptr);
}

}  // namespace
