#pragma once
// The play panel's controller: the mode list, leaving a team and the
// invitation locks go out under it, so that their answers end with the panel.
// It registers no pushes: the team's pushes reach the panel through the
// lobby's controller.
#include "framework/core/base_controller.h"
#include "framework/core/interface_handle.h"
#include "lobby/matching/i_matching_controller.h"
#include "lobby/matching/i_matching_view.h"

namespace lobby {

class MatchingPanelController : public framework::BaseController, public IMatchingController {
 public:
  explicit MatchingPanelController(IMatchingView* view);

  void Request_GameMode() override;
  void Request_CancelTeam() override;
  void Request_LockInvite(bool lockAll, bool lockFriend) override;

 private:
  framework::InterfaceHandle<IMatchingView> _view;
};

}  // namespace lobby
