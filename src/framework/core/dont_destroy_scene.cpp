/*
 * On waking, it asks its node to outlive scene changes.
 */
#include "framework/core/dont_destroy_scene.h"

#include "engine/scene/node.h"

namespace framework {

void DontDestroyScene::Awake() { GetNode().KeepAcrossScenes(); }

}  // namespace framework
