/*
 * Binds the pool key as an integer field, passing it through a local int and casting it back to
 * the enum.
 */
#include "framework/data/base_object.h"

#include "engine/scene/binder.h"

namespace Ravok::Controller {

void BaseObject::Bind(engine::Binder& binder) {
  int key = static_cast<int>(ObjectName);
  binder.Field("key", key);
  ObjectName = static_cast<EnumDefine::ObjectName>(key);
}

}  // namespace Ravok::Controller
