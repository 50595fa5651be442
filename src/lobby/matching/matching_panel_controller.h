#pragma once
// The play panel's controller: its chat and online-reward requests go out
// under it, so that the panel's answers end with the panel.
#include "framework/core/base_controller.h"

namespace lobby {

class MatchingPanelController : public framework::BaseController {
 public:
  using BaseController::BaseController;
};

}  // namespace lobby
