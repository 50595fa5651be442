#pragma once
// The events popup's side of the server: the running events (LOB50), one
// event with its tasks (LOB52; only the latest asked is shown) and the claim
// of one task (LOB51), whose answer carries the new balances.
#include <cstdint>

#include "framework/core/base_controller.h"
#include "framework/core/interface_handle.h"
#include "lobby/popups/i_popup_event_controller.h"
#include "lobby/popups/i_popup_event_view.h"

namespace lobby {

class PopupEventController : public framework::BaseController, public IPopupEventController {
 public:
  explicit PopupEventController(IPopupEventView* view);

  void Request_GetListEventsLOB50() override;
  void Request_GetDetailEvent(std::int32_t evtID) override;
  void Request_ClaimRewardLOB51(std::int32_t eventId, std::int32_t taskId) override;

 private:
  framework::InterfaceHandle<IPopupEventView> _view;
};

}  // namespace lobby
