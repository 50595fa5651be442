#pragma once
// Keeps its node (with the top of its tree) alive across scene loads, from
// the moment it wakes.
#include "engine/scene/component.h"

namespace framework {

class DontDestroyScene : public engine::Component {
 public:
  QC_COMPONENT(DontDestroyScene)

 protected:
  void Awake() override;
};

}  // namespace framework
