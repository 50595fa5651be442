#pragma once
// The offline content's components: the tutorial scene's script and chat.
namespace engine {
class ComponentRegistry;
}

namespace stages {

void RegisterStages(engine::ComponentRegistry& registry);

}  // namespace stages
