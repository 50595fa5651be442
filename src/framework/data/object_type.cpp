/*
 * Reads the marker's number when the layout is bound.
 */
#include "framework/data/object_type.h"

#include "engine/scene/binder.h"

namespace Ravok::Controller {

void ObjectType::Bind(engine::Binder& binder) { binder.Field("kind", ObjType); }

}  // namespace Ravok::Controller
