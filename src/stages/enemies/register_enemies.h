#pragma once
// The offline enemies as the entity world builds them: every enemy kind of
// the stages with its class, the enemies' bullet entity, and the enemies'
// pool component.
namespace engine {
class ComponentRegistry;
}

namespace Ravok::Controller {

void RegisterEnemies(engine::ComponentRegistry& registry);

}  // namespace Ravok::Controller
