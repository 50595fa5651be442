#pragma once
// The lobby's components and layout elements, registered once at start.
namespace engine {
class LayoutLoader;
class ComponentRegistry;
}  // namespace engine

namespace lobby {

void RegisterLobby(engine::LayoutLoader& loader, engine::ComponentRegistry& registry);

}  // namespace lobby
