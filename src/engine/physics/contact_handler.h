#pragma once
// Receives the contacts of a body. A component that also derives from this
// class hears about every collider of the body on its node (a body's
// colliders may sit on child nodes). Calls come after the physics step, when
// the world may be changed freely: handlers disable, retype, move and remove
// bodies and run queries. An enter is always followed by one exit of the same
// kind, unless the receiver left the world first.
#include "engine/physics/contact.h"

namespace engine {

class ContactHandler {
 public:
  virtual ~ContactHandler() = default;
  // Solid contacts: reported once the contact actually pushes (a one-way
  // platform passed through reports nothing).
  virtual void OnCollisionEnter(const Contact&) {}
  virtual void OnCollisionExit(const Contact&) {}
  // Contacts where either side is a trigger.
  virtual void OnTriggerEnter(const Contact&) {}
  virtual void OnTriggerExit(const Contact&) {}
};

}  // namespace engine
