/*
 * Opens the SDL_mixer device on demand and shares out its channels between one-shots and players.
 * Both go through Start, which finds a channel, sets its volume, plays and stamps the channel with
 * a fresh ticket. A player keeps that channel and ticket and asks Holds before touching the
 * channel again. Close leads back to the closed state, from which the next Open starts over.
 */
#include "engine/audio/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/services/log.h"

namespace engine {
namespace {

// Voices at start: the music, up to 13 other players and the one-shots of a
// busy moment. More are added when all are taken.
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;
constexpr int kFrequency = 48000;
constexpr int kChunkFrames = 1024;

// Silent remembers a failed opening, so later calls do not try the device again until Close resets
// the state.
enum class State { Closed, Open, Silent };
State state = State::Closed;
// The ticket of the playback last started on each channel; a player's ticket
// that no longer matches means another sound took the channel after its own ended.
std::vector<uint64_t> tickets;
uint64_t last_ticket = 0;

int ToMixerVolume(float volume) {
  // Half volume, 0.5, becomes 64 of SDL_mixer's 128.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void GoSilent(const char* reason) {
  Log::Info("Audio", "no sound device ({}); the game runs in silence", reason);
  state = State::Silent;
}

}  // namespace

bool AudioMixer::Open() {
  if (state != State::Closed) return state == State::Open;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    GoSilent(SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
    GoSilent(Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  tickets.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
  state = State::Open;
  return true;
}

void AudioMixer::Close() {
  if (state == State::Open) {
    Mix_HaltChannel(-1);
    // Samples are freed after the channels halt and before the mixer that loaded them closes.
    AudioClip::ReleaseAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else if (state == State::Silent) {
    // Clips cached in silence have no samples; dropping them lets Load decode them if a device
    // opens later.
    AudioClip::ReleaseAll();
  }
  // last_ticket keeps counting, so a voice from before Close cannot match one started after a
  // reopening.
  tickets.clear();
  state = State::Closed;
}

bool AudioMixer::IsSilent() { return !Open(); }

void AudioMixer::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (clip) Start(*clip, -1, false, volume);
}

void AudioMixer::StopAll() {
  if (state == State::Open) Mix_HaltChannel(-1);
}

int AudioMixer::Sounding() { return state == State::Open ? Mix_Playing(-1) : 0; }

AudioMixer::Voice AudioMixer::Start(const AudioClip& clip, int channel, bool loop, float volume) {
  if (!Open() || !clip.samples_) return {};
  if (channel >= 0) Mix_HaltChannel(channel);
  // Set before playing, so that the first samples already have it.
  auto play = [&](int on) {
    // Looks for the free channel itself instead of passing -1 to Mix_PlayChannel, because the
    // volume has to be set on a known channel first.
    if (on < 0) {
      for (int free = 0; free < static_cast<int>(tickets.size()); ++free) {
        if (!Mix_Playing(free)) {
          on = free;
          break;
        }
      }
      if (on < 0) return -1;
    }
    Mix_Volume(on, ToMixerVolume(volume));
    return Mix_PlayChannel(on, clip.samples_, loop ? -1 : 0);
  };
  int used = play(channel);
  // Doubles the channels from 32 to 64, 128 and at most 256, then tries once more. The ticket list
  // grows with them, as it is indexed by channel.
  if (used < 0 && channel < 0 && static_cast<int>(tickets.size()) < kMostChannels) {
    tickets.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(tickets.size()) * 2)), 0);
    used = play(-1);
  }
  if (used < 0) {
    Log::Warning("Audio", "{} not played: {}", clip.Path(), Mix_GetError());
    return {};
  }
  tickets[static_cast<size_t>(used)] = ++last_ticket;
  return {used, last_ticket};
}

bool AudioMixer::Holds(int channel, uint64_t ticket) {
  // SDL_mixer counts a paused channel as playing, so a paused player still holds its voice.
  return state == State::Open && channel >= 0 && channel < static_cast<int>(tickets.size()) &&
         tickets[static_cast<size_t>(channel)] == ticket && Mix_Playing(channel);
}

void AudioMixer::SetChannelVolume(int channel, float volume) { Mix_Volume(channel, ToMixerVolume(volume)); }

}  // namespace engine
