#include "lobby/register_lobby.h"

#include "engine/scene/component_registry.h"
#include "lobby/popups/popup_feature_manager.h"

namespace lobby {

void RegisterLobby(engine::LayoutLoader& /*loader*/, engine::ComponentRegistry& registry) {
  registry.Add<PopupFeatureManager>();
}

}  // namespace lobby
