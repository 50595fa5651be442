#pragma once
// A hero's voice: one player for the hero's sound table (steps, jump,
// death, shots, skills), so a new sound cuts the one before, as a hero
// only ever says one thing at a time. A kind the table lacks is silent and
// leaves what plays alone. Owned by its hero; main thread only.
#include <map>
#include <memory>

#include "engine/audio/audio_player.h"
#include "framework/data/enum_define.h"

namespace engine {
class AudioClip;
}

namespace Ravok::Controller {

class PlayerSoundCtrl {
 public:
  using SoundTable = std::map<EnumDefine::CHARACTER_SOUND, std::shared_ptr<engine::AudioClip>>;

  explicit PlayerSoundCtrl(SoundTable sound) : _sound(std::move(sound)) {}

  // The kind's clip from its start, looped or once, cutting the one before.
  void PlayOneShot(EnumDefine::CHARACTER_SOUND kind, bool loop = false);
  void StopSound() { _audio.Stop(); }
  void SetVolume(float volume) { _audio.SetVolume(volume); }

  // What the voice holds now (the last clip played).
  const std::shared_ptr<engine::AudioClip>& Clip() const { return _audio.Clip(); }
  bool Loop() const { return _audio.Loop(); }

 private:
  engine::AudioPlayer _audio;
  SoundTable _sound;
};

}  // namespace Ravok::Controller
