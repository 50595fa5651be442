#pragma once
// The main lobby's place in the screen stack: shown when it is the top.
#include "framework/core/base_screen.h"

namespace lobby {

class MainLobbyScreen : public framework::BaseScreen {
 public:
  QC_COMPONENT(MainLobbyScreen)
  void OnActivated(const framework::ScreenArguments& data) override;
  void OnDeactivated() override;
};

}  // namespace lobby
