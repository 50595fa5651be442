#include "framework/sound/lobby_sound_controller.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/preferences.h"

namespace Ravok::Controller {
namespace {

constexpr const char* kSoundVolumeKey = "VolumSound";
constexpr const char* kMusicVolumeKey = "VolumMusic";

template <typename Map>
std::shared_ptr<engine::AudioClip> ClipOf(const Map& table, typename Map::key_type key) {
  auto found = table.find(key);
  if (found == table.end()) return nullptr;
  return engine::AudioClip::Load(found->second);
}

}  // namespace

void LobbySoundController::Bind(engine::Binder& binder) { binder.Field("sounds", sounds_file_); }

void LobbySoundController::Awake() {
  if (!instance_) instance_ = this;
  GetNode().KeepAcrossScenes();
  auto& preferences = engine::Preferences::Player();
  _volumSound = preferences.GetFloat(kSoundVolumeKey, kDefaultVolume);
  _volumMusic = preferences.GetFloat(kMusicVolumeKey, kDefaultVolume);
  GameDataFile::Load(sounds_file_, tables_);
  // Every track is a loop made to join its end to its start.
  _audio.SetLoop(true);
}

void LobbySoundController::PLayBGSound(EnumDefine::BGSound key) {
  auto clip = ClipOf(tables_.Music, key);
  if (!clip) return;
  _audio.SetClip(std::move(clip));
  _audio.SetVolume(_volumMusic);
  _audio.Play();
}

void LobbySoundController::StopBgSound() { _audio.Stop(); }

void LobbySoundController::PlaySound(EnumDefine::LobbySound key) {
  if (auto clip = ClipOf(tables_.Sounds, key)) PlaySound(clip);
}

void LobbySoundController::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip) engine::AudioMixer::PlayOneShot(clip, _volumSound);
}

void LobbySoundController::PlayEnemySound(EnumDefine::EnemySound key) {
  if (auto clip = ClipOf(tables_.Enemies, key)) PlaySound(clip);
}

void LobbySoundController::SetVolumSound(float volume) {
  // Not-a-number would silence or deafen every later sound; the store refuses it with an error.
  if (!std::isfinite(volume)) return engine::Preferences::Player().SetFloat(kSoundVolumeKey, volume);
  _volumSound = volume;
  engine::Preferences::Player().SetFloat(kSoundVolumeKey, volume);
}

void LobbySoundController::SetVolumMusic(float volume) {
  if (!std::isfinite(volume)) return engine::Preferences::Player().SetFloat(kMusicVolumeKey, volume);
  _volumMusic = volume;
  engine::Preferences::Player().SetFloat(kMusicVolumeKey, volume);
  _audio.SetVolume(volume);
}

}  // namespace Ravok::Controller
