/*
 * Drives the static sound configuration from a map of clips to playable sounds. InitSound comes
 * first: it sets both switches, stores them in the player's preferences and makes a player for the
 * ids the map contains. Playback requests then look a player up by id and log an error when there
 * is none. All of this is static, so the fixtures have to put it back between tests.
 */
#include "framework/config/client_sound.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_player.h"
#include "engine/services/preferences.h"
#include "framework/config_fixture.h"
#include "framework/core/debug_logger.h"
#include "support/expect_log.h"

namespace {

using Sound = framework::ClientConfig::Sound;
using SoundId = Sound::SoundId;

class ClientSoundTest : public testing_support::ConfigFixture {
 protected:
  // The flag and the kept text are static; left alone, they would carry over into the next test.
  void TearDown() override {
    framework::DebugLogger::DEBUG = false;
    framework::DebugLogger::ClearLog();
    ConfigFixture::TearDown();
  }
};

TEST_F(ClientSoundTest, StartTurnsBothSwitchesOnAndLoadsOnlyTheBundlesClips) {
  auto& preferences = engine::Preferences::Player();
  // Both switches start at 0, so the 1 read back later can only come from InitSound.
  preferences.SetInt("sound_enable", 0);
  preferences.SetInt("bgsound_enable", 0);
  // A null clip still counts as bundled: the key alone decides, and both ids get a player below.
  Sound::Clips clips{{SoundId::ButtonClick, nullptr}, {SoundId::YouWin, nullptr}};
  {
    // Eleven members have no clip in the bundle, each reported.
    testing_support::ExpectLoggedErrors errors(11, "NOT BUNDLE : ");
    Sound::InitSound(clips);
  }
  EXPECT_TRUE(Sound::is_init_done());
  EXPECT_TRUE(Sound::ENABLE());
  EXPECT_TRUE(Sound::ENABLE_BGSOUND());
  EXPECT_EQ(preferences.GetInt("sound_enable"), 1);
  // A second Preferences on the same file sees the 1, so the switch was written out and not just
  // held in memory.
  EXPECT_EQ(engine::Preferences(preferences.File()).GetInt("bgsound_enable"), 1);
  ASSERT_NE(Sound::Player(SoundId::ButtonClick), nullptr);
  EXPECT_FLOAT_EQ(Sound::Player(SoundId::ButtonClick)->Volume(), 0.3f);
  EXPECT_NE(Sound::Player(SoundId::YouWin), nullptr);
  EXPECT_EQ(Sound::Player(SoundId::Background_Music), nullptr);
}

TEST_F(ClientSoundTest, PlayingAnIdWithoutAPlayerIsLoggedAndPlaysNothing) {
  // With the flag off the logger keeps no text, and the searches below would find nothing.
  framework::DebugLogger::DEBUG = true;
  {
    testing_support::ExpectLoggedErrors errors(13, "NOT BUNDLE : ");
    Sound::InitSound({});
  }
  Sound::PlayLoopSound(SoundId::YourTurn);
  Sound::PauseSound(SoundId::YourTurn);
  const auto& log = framework::DebugLogger::GetLog();
  EXPECT_NE(log.find("Log - ClientConfig-Sound - PlayLoopSound YourTurn, True"), std::string::npos);
  EXPECT_NE(log.find("PlayLoopSound error: no player for YourTurn"), std::string::npos);
  EXPECT_NE(log.find("PauseSound error: no player for YourTurn"), std::string::npos);
}

TEST_F(ClientSoundTest, WithoutTheBundleNothingLoads) {
  testing_support::ExpectLoggedErrors errors(1, "SoundAssetBundleHelper.Instance nulllll");
  Sound::LoadSoundFromBundle(SoundId::ButtonClick, "Sounds/Sound/01Button/Button");
  EXPECT_EQ(Sound::Player(SoundId::ButtonClick), nullptr);
}

TEST_F(ClientSoundTest, MembersCarryTheirResourcePaths) {
  EXPECT_EQ(Sound::Path(SoundId::Background_Music), "Sounds/Music/Music");
  EXPECT_EQ(Sound::Path(SoundId::YouDraw), "Sounds/Sound/09KetQua/Hoa");
  EXPECT_EQ(Sound::Name(SoundId::EatingPice), "EatingPice");
}

}  // namespace
