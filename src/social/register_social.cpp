/*
 * Adds MiniPrivateChatScript to the registry that the caller passes in.
 */
#include "social/register_social.h"

#include "engine/scene/component_registry.h"
#include "social/mini_private_chat_script.h"

namespace social {

void RegisterSocial(engine::ComponentRegistry& registry) { registry.Add<MiniPrivateChatScript>(); }

}  // namespace social
