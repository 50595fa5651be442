#pragma once
// Registers the components of the screens shell (scene loader, dialog
// service, screen manager, popup animation and the shared UI pieces) so
// that layouts can attach them, and the attributes they bring.
namespace engine {
class ComponentRegistry;
class LayoutLoader;
}  // namespace engine

namespace framework {

void RegisterShell(engine::LayoutLoader& loader, engine::ComponentRegistry& registry);

}  // namespace framework
