#pragma once
// The game's sound manager: the music of the current scene on one looping
// player, and interface, effect and enemy sounds as one-shots, each at its
// own volume (0 silent to 1 full), which the settings panel sets and the
// player's preferences keep ("VolumSound", "VolumMusic"; 0.4 on a fresh
// install). The clips of each key come from the data file named by the
// layout field `sounds` ("data/sounds.json"). One persistent component: the
// first that wakes is Instance(); a later copy is neither registered nor
// destroyed. A key without a clip plays nothing and says nothing.
#include <memory>
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/scene/component.h"
#include "framework/data/game_data_file.h"

namespace engine {
class AudioClip;
}

namespace Ravok::Controller {

class LobbySoundController : public engine::Component {
 public:
  QC_COMPONENT(LobbySoundController)
  static constexpr float kDefaultVolume = 0.4f;

  static LobbySoundController* Instance() { return instance_.Get(); }

  void Bind(engine::Binder& binder) override;

  // Puts the key's clip on the music player and starts it from the
  // beginning, also when it was already playing; a key without a clip leaves
  // the music as it is.
  void PLayBGSound(EnumDefine::BGSound key);
  void StopBgSound();
  // Once, at the one-shot volume of this moment; overlapping one-shots all
  // play to their end.
  void PlaySound(EnumDefine::LobbySound key);
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
  void PlayEnemySound(EnumDefine::EnemySound key);
  // Stored at once; only later one-shots hear it.
  void SetVolumSound(float volume);
  // Stored at once; the playing track hears it at once.
  void SetVolumMusic(float volume);

  float VolumSound() const { return _volumSound; }
  float VolumMusic() const { return _volumMusic; }
  const engine::AudioPlayer& MusicPlayer() const { return _audio; }
  const LobbySoundTables& Tables() const { return tables_; }

 protected:
  void Awake() override;

 private:
  static inline engine::Handle<LobbySoundController> instance_;
  engine::AudioPlayer _audio;
  LobbySoundTables tables_;  // the sound, music and enemy dictionaries
  float _volumSound = kDefaultVolume;
  float _volumMusic = kDefaultVolume;
  std::string sounds_file_ = "data/sounds.json";
};

}  // namespace Ravok::Controller
