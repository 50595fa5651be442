#pragma once
// A claim shown before its answer: the screen marks the reward taken (or the
// item bought) at once, sends the request, and puts the mark back when the
// answer is an error, before on_error runs. With no network to send through
// the mark is put back at once. The answer otherwise goes as SendRequest's.
//
//   SendClaim<QST1_Claim_Response>(*this, request,
//       [id](QuestView& view) { view.MarkClaimed(id, true); },
//       [id](QuestView& view) { view.MarkClaimed(id, false); }, {});
#include <functional>
#include <type_traits>
#include <utility>

#include "framework/core/typed_request.h"

namespace framework {

template <typename Response, typename Owner, typename Request>
requires std::derived_from<Owner, engine::Object>
bool SendClaim(Owner& owner, Request request, std::type_identity_t<std::function<void(Owner&)>> apply,
               std::type_identity_t<std::function<void(Owner&)>> undo,
               std::type_identity_t<AnswerHandlers<Owner, Request, Response>> handlers) {
  if (apply) apply(owner);
  handlers.on_error = [undo, on_error = std::move(handlers.on_error)](Owner& live, const Response& answer,
                                                                      const Request& asked) {
    if (undo) undo(live);
    if (on_error) on_error(live, answer, asked);
  };
  if (SendRequest<Response>(owner, std::move(request), std::move(handlers))) return true;
  if (undo) undo(owner);
  return false;
}

}  // namespace framework
