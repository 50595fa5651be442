#pragma once
// The profile and progression features' components, registered once at start.
namespace engine {
class ComponentRegistry;
}

namespace progression {

void RegisterProgression(engine::ComponentRegistry& registry);

}  // namespace progression
