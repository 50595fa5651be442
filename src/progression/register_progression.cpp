/*
 * Adds this module's three scene components to the engine's registry; a new component needs its
 * own line here.
 */
#include "progression/register_progression.h"

#include "engine/scene/component_registry.h"
#include "progression/notice_lobby.h"
#include "progression/popup/popup_change_avatar_script.h"
#include "progression/popup/popup_change_name_script.h"

namespace progression {

void RegisterProgression(engine::ComponentRegistry& registry) {
  registry.Add<NoticeLobby>();
  registry.Add<PopupChangeNameScript>();
  registry.Add<PopupChangeAvatarScript>();
}

}  // namespace progression
