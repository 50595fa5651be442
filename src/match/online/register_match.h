#pragma once
// Registers the match's components with the layout loader.
namespace engine {
class ComponentRegistry;
}

namespace Ravok::Controller {

void RegisterMatchComponents(engine::ComponentRegistry& registry);

}  // namespace Ravok::Controller
