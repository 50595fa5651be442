#pragma once
// The orbit motion: every child of a field object is an orb that circles
// the field's origin by the orbit rule of the rules floor
// (match::OrbitOffset, which the server judges by too). A field without
// children has no orbs and still runs.
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace Ravok::Controller {

class OrbitMotion {
 public:
  // Takes the field's children as orbs, each put at its start.
  void Start(engine::Node& field);
  // One frame of `seconds`: each orb turns on at its speed.
  void Step(float seconds);

  size_t Count() const { return orbs_.size(); }
  float Seconds() const { return seconds_; }

 private:
  void Place();

  std::vector<engine::Handle<engine::Node>> orbs_;
  float seconds_ = 0;
};

}  // namespace Ravok::Controller
