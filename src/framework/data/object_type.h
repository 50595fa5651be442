#pragma once
// A marker that tags a scene object with the number of its
// GameConfig::ObjectType; nothing reads it yet. Layout field `kind`.
#include <cstdint>

#include "engine/scene/component.h"

namespace Ravok::Controller {

class ObjectType : public engine::Component {
 public:
  QC_COMPONENT(ObjectType)
  void Bind(engine::Binder& binder) override;
  int32_t ObjType = 0;
};

}  // namespace Ravok::Controller
