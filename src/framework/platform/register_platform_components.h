#pragma once
// Makes the platform services' components known to layouts and clones.
namespace engine {
class ComponentRegistry;
}

namespace framework {

void RegisterPlatformComponents(engine::ComponentRegistry& registry);

}  // namespace framework
