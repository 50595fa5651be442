#pragma once
// Registers the components of the screens shell (scene loader, dialog
// service, screen manager, popup animation and the shared UI pieces) so
// that layouts can attach them.
namespace engine {
class ComponentRegistry;
}

namespace framework {

void RegisterShell(engine::ComponentRegistry& registry);

}  // namespace framework
