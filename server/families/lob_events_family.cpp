// The events of the lobby's events popup: the running events, one event
// with the account's tasks, and the claim of one task, answered with the
// new balances and the event's tasks, and followed by the unread counters.
// A task is claimed once (an exchange as often as it allows), and only when
// complete.
#include "protocol/ath/ath_messages.h"
#include "protocol/lob/lob_messages.h"
#include "server/event_book.h"
#include "server/families/families.h"
#include "server/router.h"
#include "server/server.h"
#include "server/unread_counters.h"

namespace server {
namespace {

using GameProtocol::LOB::LOB50_Request;
using GameProtocol::LOB::LOB50_Response;
using GameProtocol::LOB::LOB51_Request;
using GameProtocol::LOB::LOB51_Response;
using GameProtocol::LOB::LOB52_Request;
using GameProtocol::LOB::LOB52_Response;

constexpr std::int16_t kRefused = -1;

void ListEvents(RequestContext& context) {
  EventBook book(context.database, *context.session.account_id);
  LOB50_Response response;
  response.Events = book.List();
  context.Reply(response);
}

void ShowEvent(RequestContext& context) {
  LOB52_Request request(context.table);
  EventBook book(context.database, *context.session.account_id);
  auto event = book.Detail(request.EventId);
  if (!event) return context.Fail(kRefused, "That event is over.");
  LOB52_Response response;
  response.Events = *event;
  context.Reply(response);
}

void ClaimTask(RequestContext& context) {
  LOB51_Request request(context.table);
  EventBook book(context.database, *context.session.account_id);
  std::string refusal;
  auto claimed = book.Claim(request.EventId, request.TaskId, refusal);
  if (!claimed) return context.Fail(kRefused, refusal);
  LOB51_Response response;
  response.EventId = request.EventId;
  response.TaskId = request.TaskId;
  response.CurrentCoin = claimed->coin;
  response.CurrentRuby = claimed->ruby;
  response.UpdateEventTasks = book.Detail(request.EventId)->EventTasks;
  context.Reply(response);
  // One task fewer to claim: the lobby's events badge follows.
  GameProtocol::ATH::ATH9_NotifyNumber_Push counters;
  FillUnreadCounters(context.database, *context.session.account_id, counters);
  context.server.Push(context.session, counters);
}

}  // namespace

void RegisterLobEventsFamily(Router& router) {
  router.Add(LOB50_Request::kCodeRun, Router::Access::SignedIn, ListEvents);
  router.Add(LOB51_Request::kCodeRun, Router::Access::SignedIn, ClaimTask);
  router.Add(LOB52_Request::kCodeRun, Router::Access::SignedIn, ShowEvent);
}

}  // namespace server
