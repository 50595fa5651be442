#pragma once
// A request and its answer, typed, written once for every screen:
//
//   SendRequest<SHP2_BuyItem_Response>(*this, request, {
//       .on_success = [](ShopController& self, const SHP2_BuyItem_Response& answer,
//                        const SHP2_BuyItem_Request& asked) { self.ShowBought(asked.ItemId); },
//       .latest_only = "buy"});
//
// The request goes out through the network link; its answer is rebuilt as
// `Response` and goes to on_success when its error code is 0, to on_error
// otherwise, each with the request it answers. The owner is held weakly: once
// it is gone the answer is dropped, and so is an answer superseded by a newer
// send of the same owner under the same `latest_only` key. The server's text
// is shown in the one-button dialog on an error (OnError), on any answer that
// has one (Always) or never, before the handler runs. Nothing times out. An answer whose table does not
// fit `Response` fails as an ordinary error in the dispatcher's routine, and
// no handler runs. Main thread only.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/handle.h"
#include "engine/services/log.h"
#include "framework/core/data_listener.h"
#include "framework/core/framework_hooks.h"
#include "framework/core/latest_requests.h"
#include "framework/core/network_link.h"

namespace framework {

enum class ServerText { OnError, Always, Never };

template <typename Owner, typename Request, typename Response>
struct AnswerHandlers {
  using Handler = std::function<void(Owner& owner, const Response& answer, const Request& request)>;
  Handler on_success;
  Handler on_error;
  ServerText server_text = ServerText::OnError;
  // A newer send under the same key by the same owner drops this answer.
  std::string latest_only;
};

// False when there was no network to send through (the request is dropped).
template <typename Response, typename Owner, typename Request>
requires std::derived_from<Owner, engine::Object>
bool SendRequest(Owner& owner, Request request,
                 std::type_identity_t<AnswerHandlers<Owner, Request, Response>> handlers) {
  NetworkLink* link = NetworkLink::Current();
  if (!link) {
    engine::Log::Warning("SendRequest", "no network: {} dropped", Request::kCodeRun);
    return false;
  }
  std::uint64_t number =
      handlers.latest_only.empty() ? 0 : LatestRequests::Begin(owner, handlers.latest_only);
  // The callback keeps its own request; the network writes the sender id into it.
  auto asked = std::make_shared<Request>(std::move(request));
  auto listener =
      DataListener::FromCallback([weak = engine::Handle<Owner>(&owner), asked, handlers = std::move(handlers),
                                  number](std::uint8_t, const wire::Table& table) {
        if (!weak) return;
        Owner& live = *weak;
        if (number && !LatestRequests::IsLatest(live, handlers.latest_only, number)) return;
        const Response answer(table);
        const bool failed = answer.ErrorCode != 0;
        const bool show = handlers.server_text == ServerText::Always ||
                          (failed && handlers.server_text == ServerText::OnError);
        if (show && answer.ErrorMsg && !answer.ErrorMsg->empty()) {
          // A copy: the dialog may replace the hook while it opens.
          if (auto dialog = FrameworkHooks::Current().show_dialog) dialog(*answer.ErrorMsg, {});
        }
        if (!weak) return;  // the dialog may have closed the screen
        const auto& handler = failed ? handlers.on_error : handlers.on_success;
        if (handler) handler(live, answer, *asked);
      });
  link->SendOperation(*asked, std::move(listener));
  return true;
}

}  // namespace framework
