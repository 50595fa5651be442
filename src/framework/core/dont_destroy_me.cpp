/*
 * Waking marks the component's node to survive scene loads.
 */
#include "framework/core/dont_destroy_me.h"

#include "engine/scene/node.h"

namespace framework {

void DontDestroyMe::Awake() { GetNode().KeepAcrossScenes(); }

}  // namespace framework
