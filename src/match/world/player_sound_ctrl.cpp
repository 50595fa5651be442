/*
 * Switches a hero's single player to another clip. The lookup comes before Stop, so a missing or
 * null clip cannot silence what is playing.
 */
#include "match/world/player_sound_ctrl.h"

#include "engine/audio/audio_clip.h"

namespace Ravok::Controller {

void PlayerSoundCtrl::PlayOneShot(EnumDefine::CHARACTER_SOUND kind, bool loop) {
  auto found = _sound.find(kind);
  if (found == _sound.end() || !found->second) return;
  _audio.Stop();
  _audio.SetClip(found->second);
  _audio.SetLoop(loop);
  _audio.Play();
}

}  // namespace Ravok::Controller
