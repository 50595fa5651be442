/*
 * Passes each shared match sound to one optional listener, then to the sound controller if there
 * is one.
 */
#include "match/heroes/common/match_sound.h"

#include <utility>

#include "framework/sound/lobby_sound_controller.h"

namespace Ravok::Controller {
namespace {

// Built on the first call, so it can be used during static initialisation too.
std::function<void(EnumDefine::LobbySound)>& Listener() {
  static std::function<void(EnumDefine::LobbySound)> listener;
  return listener;
}

}  // namespace

void PlayMatchSound(EnumDefine::LobbySound sound) {
  if (Listener()) Listener()(sound);
  if (auto* player = LobbySoundController::Instance()) player->PlaySound(sound);
}

void SetMatchSoundListener(std::function<void(EnumDefine::LobbySound)> listener) {
  Listener() = std::move(listener);
}

}  // namespace Ravok::Controller
