#pragma once
// The sound device and its voices. It opens on first use (or when the engine
// calls Open at start). Without a sound device, or when the device does not
// open, the game runs in silence: every audio call works and does nothing,
// and one info line says so. Main thread only.
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

class AudioMixer {
 public:
  // True when sound can be heard. Opening again is free.
  static bool Open();
  // Stops every sound and releases the clips' samples (at quit). A later
  // audio call opens the device again; clips loaded before stay silent.
  static void Close();
  static bool IsSilent();

  // Plays `clip` once to its end at `volume` (0 to 1) on a voice of its own:
  // one-shots overlap, and keep the volume they started with.
  static void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume);
  static void StopAll();
  // Voices sounding now, one-shots and players (paused ones included).
  static int Sounding();

 private:
  friend class AudioPlayer;
  // A playback: its channel (-1 when nothing plays) and the ticket that tells
  // it apart from later playbacks on the same channel.
  struct Voice {
    int channel = -1;
    uint64_t ticket = 0;
  };
  // Starts `clip` on `channel`, or on any free one when it is -1.
  static Voice Start(const AudioClip& clip, int channel, bool loop, float volume);
  static bool Holds(int channel, uint64_t ticket);
  static void SetChannelVolume(int channel, float volume);
};

}  // namespace engine
