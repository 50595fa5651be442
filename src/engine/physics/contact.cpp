/*
 * Finds the other side's nodes through its collider, which must be set.
 */
#include "engine/physics/contact.h"

#include "engine/physics/collider.h"

namespace engine {

Node& Contact::OtherNode() const { return other->GetNode(); }
Node& Contact::OtherBodyNode() const { return other->BodyNode(); }

}  // namespace engine
