// Audio over the dummy sound driver (set by the test runner), which plays in
// real time without a sound card, and with no device at all.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_player.h"
#include "engine/scratch_folder.h"
#include "engine/services/paths.h"
#include "support/expect_log.h"
#include "support/wav_tone.h"

namespace {

using namespace std::chrono_literals;
using testing_support::ScratchFolder;

std::string Tone(double seconds) { return testing_support::WavTone(seconds, 8000); }

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The runner sets the dummy driver; a test started by hand gets it too.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    assets_.Write("sounds/music/lobby.wav", Tone(5.0));
    assets_.Write("sounds/ui/click.wav", Tone(0.15));
    assets_.Write("sounds/ui/deep/pop.WAV", Tone(0.15));
    assets_.Write("sounds/ui/readme.txt", "not a sound");
    assets_.Write("sounds/broken.wav", "RIFF but nothing else");
    engine::Paths::SetAssetsFolder(assets_.Path());
  }
  void TearDown() override {
    engine::AudioMixer::Close();
    engine::Paths::SetAssetsFolder({});
  }

  template <typename Condition>
  static bool WaitFor(Condition condition, std::chrono::milliseconds limit = 3000ms) {
    for (auto deadline = std::chrono::steady_clock::now() + limit;
         std::chrono::steady_clock::now() < deadline;) {
      if (condition()) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  ScratchFolder assets_;
};

TEST_F(AudioTest, ClipsAreFoundWithOrWithoutExtensionAndCached) {
  ASSERT_TRUE(engine::AudioMixer::Open());
  auto click = engine::AudioClip::Load("sounds/ui/click");
  ASSERT_TRUE(click);
  EXPECT_EQ(engine::AudioClip::Load("sounds/ui/click"), click);
  EXPECT_TRUE(engine::AudioClip::Load("sounds/ui/click.wav"));
  EXPECT_NEAR(click->Seconds(), 0.15f, 0.01f);
  {
    testing_support::ExpectLoggedErrors expected(2);
    EXPECT_FALSE(engine::AudioClip::Load("sounds/ui/nothing"));
    EXPECT_FALSE(engine::AudioClip::Load("sounds/broken"));
    EXPECT_NE(expected.Lines()[0].find("sounds/ui/nothing"), std::string::npos);
    EXPECT_NE(expected.Lines()[1].find("broken.wav"), std::string::npos);
  }
  EXPECT_EQ(engine::AudioClip::List("sounds"),
            (std::vector<std::string>{"sounds/broken", "sounds/music/lobby", "sounds/ui/click",
                                      "sounds/ui/deep/pop"}));
  EXPECT_EQ(engine::AudioClip::List("sounds/ui"),
            (std::vector<std::string>{"sounds/ui/click", "sounds/ui/deep/pop"}));
  EXPECT_TRUE(engine::AudioClip::List("no/such/folder").empty());
}

TEST_F(AudioTest, APlayerPlaysPausesResumesAndStops) {
  engine::AudioPlayer music;
  music.Play();  // no clip: nothing
  EXPECT_FALSE(music.IsPlaying());
  music.SetClip(engine::AudioClip::Load("sounds/music/lobby"));
  music.SetVolume(0.4f);
  music.SetLoop(true);
  music.Play();
  EXPECT_TRUE(music.IsPlaying());
  music.SetVolume(2.0f);
  EXPECT_EQ(music.Volume(), 1.0f);
  music.Pause();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_TRUE(music.IsPaused());
  music.Resume();
  EXPECT_TRUE(music.IsPlaying());
  music.Play();  // again from the beginning, on the same voice
  EXPECT_EQ(engine::AudioMixer::Sounding(), 1);
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_FALSE(music.IsPaused());
  EXPECT_EQ(engine::AudioMixer::Sounding(), 0);
}

TEST_F(AudioTest, AClipThatEndsIsNoLongerPlayingUnlessItLoops) {
  auto click = engine::AudioClip::Load("sounds/ui/click");
  engine::AudioPlayer once, looping;
  once.SetClip(click);
  looping.SetClip(click);
  looping.SetLoop(true);
  once.Play();
  looping.Play();
  ASSERT_TRUE(WaitFor([&] { return !once.IsPlaying(); }));
  std::this_thread::sleep_for(200ms);
  EXPECT_TRUE(looping.IsPlaying());
  // A one-shot may take the voice the ended player left; the player must not think it is its own.
  engine::AudioMixer::PlayOneShot(click, 1.0f);
  EXPECT_FALSE(once.IsPlaying());
  once.Stop();  // must not stop the one-shot
  EXPECT_EQ(engine::AudioMixer::Sounding(), 2);
}

TEST_F(AudioTest, OneShotsOverlapAndPlayToTheirEnd) {
  auto click = engine::AudioClip::Load("sounds/ui/click");
  // More one-shots than the first set of voices: more are added.
  for (int i = 0; i < 40; ++i) engine::AudioMixer::PlayOneShot(click, 0.5f);
  EXPECT_EQ(engine::AudioMixer::Sounding(), 40);
  engine::AudioMixer::PlayOneShot(nullptr, 1.0f);  // nothing to play: nothing happens
  EXPECT_TRUE(WaitFor([] { return engine::AudioMixer::Sounding() == 0; }));
}

TEST_F(AudioTest, DestroyingAPlayerStopsItsSound) {
  {
    engine::AudioPlayer player;
    player.SetClip(engine::AudioClip::Load("sounds/music/lobby"));
    player.Play();
    EXPECT_EQ(engine::AudioMixer::Sounding(), 1);
  }
  EXPECT_EQ(engine::AudioMixer::Sounding(), 0);
}

// What scene changes do: a clip that only the cache holds goes once neither
// the scene that ends nor the one before it loaded it, and decodes again
// when next loaded; one that a player holds, or that a one-shot still
// sounds, stays.
TEST_F(AudioTest, ForgettingKeepsTheClipsInUseAndThoseOfTheLastTwoScenes) {
  ASSERT_TRUE(engine::AudioMixer::Open());
  std::weak_ptr<engine::AudioClip> unused = engine::AudioClip::Load("sounds/ui/deep/pop.WAV");
  auto held = engine::AudioClip::Load("sounds/music/lobby");
  std::weak_ptr<engine::AudioClip> sounding = engine::AudioClip::Load("sounds/ui/click");
  engine::AudioMixer::PlayOneShot(sounding.lock(), 1.0f);
  engine::AudioClip::ForgetUnused();  // the scene that loaded them ends
  engine::AudioClip::ForgetUnused();  // and the next, which did not
  ASSERT_FALSE(unused.expired()) << "the scene before the one that ends loaded it";
  engine::AudioClip::ForgetUnused();
  EXPECT_TRUE(unused.expired());
  EXPECT_EQ(engine::AudioClip::Load("sounds/music/lobby"), held);
  ASSERT_FALSE(sounding.expired()) << "a one-shot keeps its samples to its end";
  EXPECT_EQ(engine::AudioMixer::Sounding(), 1);

  ASSERT_TRUE(WaitFor([] { return engine::AudioMixer::Sounding() == 0; }));
  engine::AudioClip::ForgetUnused();
  EXPECT_TRUE(sounding.expired());
  auto again = engine::AudioClip::Load("sounds/ui/deep/pop.WAV");
  ASSERT_TRUE(again);
  EXPECT_NEAR(again->Seconds(), 0.15f, 0.01f);
}

TEST_F(AudioTest, WithoutASoundDeviceEverythingWorksInSilence) {
  engine::AudioMixer::Close();
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  std::string saved = driver ? driver : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto lines_before = testing_support::LoggedLines().size();
  EXPECT_TRUE(engine::AudioMixer::IsSilent());
  EXPECT_TRUE(engine::AudioMixer::IsSilent());
  ASSERT_EQ(testing_support::LoggedLines().size(), lines_before + 1);
  EXPECT_NE(testing_support::LoggedLines().back().find("silence"), std::string::npos);

  auto click = engine::AudioClip::Load("sounds/ui/click");
  ASSERT_TRUE(click);  // found, though not decoded
  EXPECT_EQ(click->Seconds(), 0.0f);
  engine::AudioPlayer player;
  player.SetClip(click);
  player.SetVolume(0.5f);
  player.Play();
  player.Pause();
  player.Resume();
  EXPECT_FALSE(player.IsPlaying());
  player.Stop();
  engine::AudioMixer::PlayOneShot(click, 1.0f);
  engine::AudioMixer::StopAll();
  EXPECT_EQ(engine::AudioMixer::Sounding(), 0);
  {
    testing_support::ExpectLoggedErrors expected(1, "no such sound");
    EXPECT_FALSE(engine::AudioClip::Load("sounds/ui/nothing"));
  }

  // Once there is a device again, a fresh load sounds.
  engine::AudioMixer::Close();
  saved.empty() ? ::unsetenv("SDL_AUDIODRIVER") : ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  ASSERT_FALSE(engine::AudioMixer::IsSilent());
  EXPECT_GT(engine::AudioClip::Load("sounds/ui/click")->Seconds(), 0.0f);
}

}  // namespace

namespace {

// The game's own sounds, as the build made them beside the binaries.
TEST(GameSounds, EveryBuiltSoundDecodes) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto clips = engine::AudioClip::List("sounds");
  if (clips.empty()) GTEST_SKIP() << "no sounds built in " << engine::Paths::AssetsFolder();
  for (const auto& path : clips) {
    SCOPED_TRACE(path);
    auto clip = engine::AudioClip::Load(path);
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->Seconds(), 0.0f);
  }
  engine::AudioMixer::Close();
}

}  // namespace
