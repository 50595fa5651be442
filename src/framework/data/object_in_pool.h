#pragma once
// One template of a queue pool and how many copies a batch makes. In a
// layout a pool lists its templates as `templates="Templates/Bullet*20 ..."`:
// paths below the pool's node, each with its batch size (1 when left out).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace engine {
class Binder;
}

namespace Vantor::Utilities::ObjectPool {

struct ObjectInPool {
  std::string Name;  // descriptive only
  int32_t Number = 0;
  engine::Handle<engine::Node> Object;  // the template

  // Reads the attribute `field` of the layout; a path that names no node,
  // or a count that is not a whole number from 0, fails the load.
  static std::vector<ObjectInPool> Bind(engine::Binder& binder, std::string_view field);
};

}  // namespace Vantor::Utilities::ObjectPool
