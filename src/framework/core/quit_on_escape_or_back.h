#pragma once
// Ends the application when Escape goes down (a phone's Back button arrives
// as Escape), in any frame in which it is enabled.
#include "engine/scene/component.h"

namespace framework {

class QuitOnEscapeOrBack : public engine::Component {
 public:
  QC_COMPONENT(QuitOnEscapeOrBack)

 protected:
  void Update() override;
};

}  // namespace framework
