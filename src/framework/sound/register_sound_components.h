#pragma once
// Makes the sound components known to layouts and clones.
namespace engine {
class ComponentRegistry;
}

namespace Ravok::Controller {

void RegisterSoundComponents(engine::ComponentRegistry& registry);

}  // namespace Ravok::Controller
