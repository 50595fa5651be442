#pragma once
// How many nodes exist in the process right now: every node made and not yet
// destroyed, in a scene or not. A figure to watch for leaks over a long run.
#include <cstddef>

namespace engine {

std::size_t LiveNodes();

}  // namespace engine
