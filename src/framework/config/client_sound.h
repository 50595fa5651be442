#pragma once
// A small table of interface sounds with two switches, separate from the
// game's sound manager (which neither consults the switches nor is consulted
// here). The sound bundle component hands over its clips when it starts; each
// clip gets a player of its own, kept here, and the background clip loops at
// once. Failures are written to the developer log with the tag
// "ClientConfig-Sound", so they are silent unless it is on. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/client_config.h"

namespace engine {
class AudioClip;
class AudioPlayer;
}  // namespace engine

namespace framework {

class ClientConfig::Sound {
 public:
  enum class SoundId : int32_t {
    Background_Music = 0,
    ButtonClick = 1,
    JoinTable = 2,
    LeaveTable = 3,
    CountDown = 4,
    StartGame = 5,
    MovePice = 6,
    EatingPice = 7,
    Checkmate = 8,
    YouWin = 9,
    YouLose = 10,
    YouDraw = 11,
    YourTurn = 12,
  };
  using Clips = std::map<SoundId, std::shared_ptr<engine::AudioClip>>;
  static constexpr SoundId AutoPlayLoopSounds = SoundId::Background_Music;

  // The resource path each member is annotated with ("Sounds/Sound/01Button/Button").
  static std::string_view Path(SoundId id);
  static std::string_view Name(SoundId id);

  // Keeps `sound_helper_clips` (the sound bundle component's map), reads both
  // switches, gives each member's clip a player, turns both switches on
  // (stored) and loops the background sound.
  static void InitSound(const Clips& sound_helper_clips);
  static bool is_init_done();

  // Loops `id` at volume 0.9 when the background switch is on.
  static void PlayLoopSound(SoundId id);
  // Plays `id` once when the sound switch is on.
  static void PlaySound(SoundId id);
  static void StopBackgroundSound();
  static void StopSound();
  static void PauseSound(SoundId id);
  // Does nothing.
  static void ChangeBackgroundSound(SoundId id);

  // Gives `id` a player of the clip at `path` of the assets (silent when none).
  static void LoadSound(SoundId id, std::string_view path);
  // Gives `id` a player of the bundle's clip; `path` is not used.
  static void LoadSoundFromBundle(SoundId id, std::string_view path);
  // LoadSoundFromBundle for each path of `config`, then both switches on and
  // the background loop.
  static void LoadAllSoundFromConfig(const std::map<std::string, SoundId>& config);
  // LoadSoundFromBundle for each sound file below `directory` of the assets
  // whose path (from the assets, cut at its first '.') `config` holds.
  static void GetSoundFilesFromDirectory(const std::map<std::string, SoundId>& config,
                                         std::string_view directory);

  // Stored "sound_enable" and "bgsound_enable", saved at once; turning the
  // background switch off stops the background sound.
  static bool ENABLE();
  static void SetENABLE(bool value);
  static bool ENABLE_BGSOUND();
  static void SetENABLE_BGSOUND(bool value);

  // The player of `id`, or none.
  static engine::AudioPlayer* Player(SoundId id);

 private:
  friend class ClientConfig;
  static void Forget();
};

}  // namespace framework
