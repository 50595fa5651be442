#include "framework/sound/register_sound_components.h"

#include "engine/scene/component_registry.h"
#include "framework/sound/character_lobby_sound.h"
#include "framework/sound/lobby_sound_controller.h"
#include "framework/sound/sound_asset_bundle_helper.h"

namespace Ravok::Controller {

void RegisterSoundComponents(engine::ComponentRegistry& registry) {
  registry.Add<LobbySoundController>();
  registry.Add<CharacterLobbySound>();
  registry.Add<Mirevo::Modules::Sound::SoundAssetBundleHelper>();
}

}  // namespace Ravok::Controller
