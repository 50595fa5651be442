#pragma once
// The offline content's components (the tutorial scene's script and chat,
// the offline stage's controller and HUD, the enemies' pool) and the
// enemies the entity world builds.
namespace engine {
class ComponentRegistry;
}

namespace stages {

void RegisterStages(engine::ComponentRegistry& registry);

}  // namespace stages
