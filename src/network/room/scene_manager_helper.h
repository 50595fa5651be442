#pragma once
// The active scene by name and by index, and whether a scene object is
// active in its hierarchy.
#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace Network {

struct SceneManagerHelper {
  // The empty text when no scene is active.
  static std::string ActiveSceneName();
  // The active scene's place among the loaded scenes; -1 when none is active.
  static std::int32_t ActiveSceneBuildIndex();
};

// False for no object.
bool GetActive(const engine::Node* obj);

}  // namespace Network
