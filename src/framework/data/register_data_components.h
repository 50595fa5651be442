#pragma once
// Makes the data floor's components known to layouts and clones: the
// game-data tables, the pools and their keys, and the markers.
namespace engine {
class ComponentRegistry;
}

namespace Ravok::Controller {

void RegisterDataComponents(engine::ComponentRegistry& registry);

}  // namespace Ravok::Controller
