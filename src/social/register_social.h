#pragma once
// The chat and friends features' components, registered once at start.
namespace engine {
class ComponentRegistry;
}

namespace social {

void RegisterSocial(engine::ComponentRegistry& registry);

}  // namespace social
