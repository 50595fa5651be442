/*
 * Plays a clip through a channel borrowed from the mixer. Play stores the channel and ticket that
 * Start returns, and the other calls act on the channel only while OwnsVoice confirms that both
 * still match.
 */
#include "engine/audio/audio_player.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace engine {

AudioPlayer::~AudioPlayer() { Stop(); }

bool AudioPlayer::OwnsVoice() const { return channel_ >= 0 && AudioMixer::Holds(channel_, ticket_); }

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // Stops while the old clip is still held, before the assignment may free its samples.
  Stop();
  clip_ = std::move(clip);
}

void AudioPlayer::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (OwnsVoice()) AudioMixer::SetChannelVolume(channel_, volume_);
}

void AudioPlayer::Play() {
  if (!clip_) return;
  // Restart on our own channel when we still hold it, else take a free one.
  auto voice = AudioMixer::Start(*clip_, OwnsVoice() ? channel_ : -1, loop_, volume_);
  channel_ = voice.channel;
  ticket_ = voice.ticket;
}

void AudioPlayer::Stop() {
  // Without the check this could cut off another sound that took the channel later.
  if (OwnsVoice()) Mix_HaltChannel(channel_);
  channel_ = -1;
}

void AudioPlayer::Pause() {
  if (OwnsVoice()) Mix_Pause(channel_);
}

void AudioPlayer::Resume() {
  if (OwnsVoice()) Mix_Resume(channel_);
}

bool AudioPlayer::IsPlaying() const { return OwnsVoice() && !Mix_Paused(channel_); }
bool AudioPlayer::IsPaused() const { return OwnsVoice() && Mix_Paused(channel_); }

}  // namespace engine
