/*
 * Sends the three event requests and turns their answers into calls on the view. The list and
 * detail requests each carry a latest_only key, so a newer request of the same kind replaces the
 * older one. A claim ends in one of two ways, new results or the row put back, because the row
 * already looks done while the answer is on its way.
 */
#include "lobby/popups/popup_event_controller.h"

#include <string>
#include <vector>

#include "framework/core/typed_request.h"
#include "protocol/lob/lob_messages.h"

namespace lobby {
namespace {

using GameProtocol::LOB::LOB50_Request;
using GameProtocol::LOB::LOB50_Response;
using GameProtocol::LOB::LOB51_Request;
using GameProtocol::LOB::LOB51_Response;
using GameProtocol::LOB::LOB52_Request;
using GameProtocol::LOB::LOB52_Response;
using GameProtocol::LOB::Entiies::Event;

std::string TextOf(const wire::Text& text) { return text.value_or(""); }

}  // namespace

PopupEventController::PopupEventController(IPopupEventView* view) : BaseController(view), _view(view) {}

void PopupEventController::Request_GetListEventsLOB50() {
  framework::SendRequest<LOB50_Response>(
      *this, LOB50_Request(),
      {.on_success =
           [](PopupEventController& self, const LOB50_Response& answer, const LOB50_Request&) {
             // An answer without a list counts as an empty one, which makes the view hide its
             // tabs.
             self._view->ShowListCategory(answer.Events.value_or(std::vector<Event>{}));
           },
       .on_error = [](PopupEventController& self, const LOB50_Response& answer,
                      const LOB50_Request&) { self._view->ShowErrorDialog(TextOf(answer.ErrorMsg)); },
       .server_text = framework::ServerText::Never,
       .latest_only = "list"});
}

void PopupEventController::Request_GetDetailEvent(std::int32_t evtID) {
  LOB52_Request request;
  request.EventId = evtID;
  framework::SendRequest<LOB52_Response>(
      *this, request,
      {.on_success =
           [](PopupEventController& self, const LOB52_Response& answer, const LOB52_Request&) {
             // An answer without an event leaves the detail on screen as it is.
             if (answer.Events) self._view->ShowDetailEvent(*answer.Events);
           },
       .on_error = [](PopupEventController& self, const LOB52_Response& answer,
                      const LOB52_Request&) { self._view->ShowErrorDialog(TextOf(answer.ErrorMsg)); },
       .server_text = framework::ServerText::Never,
       // A quicker tab change asked for another event since.
       .latest_only = "detail"});
}

void PopupEventController::Request_ClaimRewardLOB51(std::int32_t eventId, std::int32_t taskId) {
  LOB51_Request request;
  request.EventId = eventId;
  request.TaskId = taskId;
  // One handler serves both outcomes, and ErrorCode decides between them. The ids for a refusal
  // come from the request that was sent. There is no latest_only here, since two quick claims can
  // be for different tasks and both answers matter.
  auto answered = [](PopupEventController& self, const LOB51_Response& answer, const LOB51_Request& asked) {
    // Called on success too; the popup ignores an empty text.
    self._view->ShowErrorDialog(TextOf(answer.ErrorMsg));
    if (answer.ErrorCode == 0)
      self._view->ShowClaimResult(answer);
    else
      self._view->RestoreTask(asked.EventId, asked.TaskId);
  };
  // If the request could not be sent, the row is put back at once instead of waiting for an
  // answer.
  if (!framework::SendRequest<LOB51_Response>(
          *this, request,
          {.on_success = answered, .on_error = answered, .server_text = framework::ServerText::Never}))
    _view->RestoreTask(eventId, taskId);
}

}  // namespace lobby
