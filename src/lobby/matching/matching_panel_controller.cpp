/*
 * Sends the panel's three requests through one helper, which turns a failed answer into a notice
 * on the view and passes a successful one to an optional callback. Only the mode list has such a
 * callback; the other two requests change nothing here on success.
 */
#include "lobby/matching/matching_panel_controller.h"

#include <string>

#include "framework/core/typed_request.h"
#include "protocol/acc/acc_messages.h"
#include "protocol/mah/mah_messages.h"
#include "protocol/sbi/sbi_messages.h"

namespace lobby {
namespace {

using namespace GameProtocol;

// The PvP requests' errors are notices, never the top-up offer.
constexpr std::int32_t kNoticeCode = -1;

// Every answer of this controller: an error is the server's text as a notice.
template <typename Response, typename Request>
void Send(MatchingPanelController& self, Request request,
          std::function<void(MatchingPanelController&, const Response&)> on_success,
          const framework::InterfaceHandle<IMatchingView>& view) {
  framework::SendRequest<Response>(
      self, std::move(request),
      {.on_success =
           [on_success](MatchingPanelController& live, const Response& answer, const Request&) {
             // An empty callback is allowed: callers that need only the error notice pass {}.
             if (on_success) on_success(live, answer);
           },
       .on_error =
           [view](MatchingPanelController&, const Response& answer, const Request&) {
             // The handle is tested when the answer arrives, as the view may be gone by then. A
             // missing text becomes an empty one, for which the view shows nothing.
             if (view) view->ShowErrorDialog(answer.ErrorMsg.value_or(""), kNoticeCode);
           },
       .server_text = framework::ServerText::Never});
}

}  // namespace

MatchingPanelController::MatchingPanelController(IMatchingView* view) : BaseController(view), _view(view) {}

void MatchingPanelController::Request_GameMode() {
  Send<SBI::SBI9_GameMode_Response>(
      *this, SBI::SBI9_GameMode_Request(),
      [](MatchingPanelController& self, const SBI::SBI9_GameMode_Response& answer) {
        // An answer without modes still reaches the view, as an empty list.
        if (self._view) self._view->ShowGameMode(answer.GameModes.value_or(std::vector<SBI::GameMode>{}));
      },
      _view);
}

void MatchingPanelController::Request_CancelTeam() {
  Send<MAH::MAH4_CancelTeam_Response>(*this, MAH::MAH4_CancelTeam_Request(), {}, _view);
}

void MatchingPanelController::Request_LockInvite(bool lockAll, bool lockFriend) {
  ACC::SettingRequest_ACC6 request;
  // lockFriend goes into the general refusal and lockAll into the guests' one, the pairing the
  // interface states; go by the fields, not by the parameter names.
  request.RefuseInvite = lockFriend;
  request.RefuseInviteFromGuest = lockAll;
  Send<ACC::SettingResponse_ACC6>(*this, request, {}, _view);
}

}  // namespace lobby
