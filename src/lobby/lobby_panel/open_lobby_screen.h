#pragma once
// The lobby's way to its full-screen panels: a panel that is registered
// opens; an id that no panel carries yet (a feature still to come) says
// "Coming Soon !", as a feature that is switched off does.
#include <string>

#include "framework/core/base_screen.h"
#include "framework/core/e_screen_name.h"

namespace engine {
class Node;
}

namespace lobby {

void OpenLobbyScreen(framework::EScreenName screen, const framework::ScreenArguments& data = std::nullopt);
// The scene behind the loading screen; a scene the game does not carry yet
// says "Coming Soon !" and the player stays where they are.
void OpenLobbyScene(const std::string& bundle, const std::string& scene);

// The first component of kind T (an interface, often) in `node`'s scene, or nullptr.
template <typename T>
T* FindInScene(const engine::Node& node);

}  // namespace lobby

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

template <typename T>
T* lobby::FindInScene(const engine::Node& node) {
  engine::Scene* scene = node.GetScene();
  return scene ? scene->Root().GetComponentInChildren<T>(true) : nullptr;
}
