/*
 * Reparents a node only when it is not already under the given parent, then stretches it; the
 * one-argument form does nothing for a node without a parent.
 */
#include "framework/ui/transform_utils.h"

#include "engine/scene/node.h"

namespace framework {

void TransformUtils::FitToParent(engine::Node& child, engine::Node& parent) {
  if (!child.HasRect()) return;
  if (child.Parent() != &parent) child.SetParent(&parent, true);
  child.StretchToParent();
}

void TransformUtils::FitToParent(engine::Node& child) {
  if (child.Parent()) FitToParent(child, *child.Parent());
}

}  // namespace framework
