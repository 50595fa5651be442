/*
 * Answers small questions about the engine's scenes, with an empty text, -1 or false as the reply
 * when there is no runtime, active scene or node.
 */
#include "network/room/scene_manager_helper.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace Network {

std::string SceneManagerHelper::ActiveSceneName() {
  if (!engine::Runtime::Exists()) return {};
  engine::Scene* scene = engine::Runtime::Current().ActiveScene();
  return scene ? scene->Name() : std::string();
}

std::int32_t SceneManagerHelper::ActiveSceneBuildIndex() {
  if (!engine::Runtime::Exists()) return -1;
  engine::Runtime& runtime = engine::Runtime::Current();
  engine::Scene* active = runtime.ActiveScene();
  const auto& scenes = runtime.Scenes();
  // Matches by address, not by name, so two scenes with the same name keep separate indices.
  for (std::size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i].get() == active) return static_cast<std::int32_t>(i);
  return -1;
}

bool GetActive(const engine::Node* obj) { return obj && obj->ActiveInHierarchy(); }

}  // namespace Network
