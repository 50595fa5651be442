#pragma once
// One voice that plays one clip at a time: the music player, a looping
// engine hum, a countdown tick. The volume applies at once, also while
// playing; the loop flag applies at the next Play(). Destroying the player
// stops its sound. Without a sound device every call works and is silent.
// Main thread only.
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

class AudioPlayer {
 public:
  AudioPlayer() = default;
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // Stops what was playing when the clip changes.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  // 0 silent to 1 full; clamped.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loop() const { return loop_; }

  // From the beginning, also when already playing. Nothing without a clip.
  void Play();
  void Stop();
  void Pause();
  // Goes on from where Pause() left it.
  void Resume();
  // Sounding now: false once the clip ended, and while paused.
  bool IsPlaying() const;
  bool IsPaused() const;

 private:
  bool OwnsVoice() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  int channel_ = -1;     // the mixer channel last played on
  uint64_t ticket_ = 0;  // which playback on that channel is ours
};

}  // namespace engine
