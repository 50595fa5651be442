// Teams and readiness: the players one may invite (MAH7), an invitation
// (MAH3, pushed as 151) and its answer (MAH8: agree, refuse, or refuse and
// block; pushed as 101), leaving a team (MAH4, pushed as 152 to both), and
// ready in the pre-match room (MAH1, pushed as 154 to the whole room). An
// answer is taken only for an invitation that is open.
#include <fmt/format.h>

#include "protocol/mah/mah_messages.h"
#include "server/database.h"
#include "server/families/families.h"
#include "server/matchmaking.h"
#include "server/router.h"
#include "server/server.h"
#include "server/teams.h"

namespace server {
namespace {

using GameProtocol::MAH::InvitePlayer;
using GameProtocol::MAH::MAH1_Ready_Request;
using GameProtocol::MAH::MAH1_Ready_Response;
using GameProtocol::MAH::MAH3_Invite_Push;
using GameProtocol::MAH::MAH3_Invite_Request;
using GameProtocol::MAH::MAH3_Invite_Response;
using GameProtocol::MAH::MAH4_CancelTeam_Push;
using GameProtocol::MAH::MAH4_CancelTeam_Request;
using GameProtocol::MAH::MAH4_CancelTeam_Response;
using GameProtocol::MAH::MAH7_ListPlayer_Request;
using GameProtocol::MAH::MAH7_ListPlayer_Response;
using GameProtocol::MAH::MAH8_AcceptInvite_Push;
using GameProtocol::MAH::MAH8_AcceptInvite_Request;
using GameProtocol::MAH::MAH8_AcceptInvite_Response;
using GameProtocol::MAH::TeamPlayer;

constexpr std::int16_t kRefused = -1;
// The answer's AcceptState as sent in MAH8 and echoed in its push. kBlock shares the value -1 with
// kRefused, but kRefused is a reply code for Fail, so the two are not interchangeable.
constexpr std::int16_t kAgree = 1, kRefuse = 0, kBlock = -1;

// An account can have several sessions; it counts as online only through one in the Master role,
// the same sessions PushTo writes to.
bool Online(Server& server, std::int64_t account) {
  for (Session* session : server.SessionsOf(account)) {
    if (session->role == Role::Master) return true;
  }
  return false;
}

// Free to be invited or to invite: online, in no team and no room.
bool Free(Server& server, std::int64_t account) {
  return Online(server, account) && !server.Parties().Of(account) && !server.Matching().RoomOf(account);
}

// Goes to each Master session of the account. With none, nothing is sent and the caller is not
// told, so a push to a player who has just left is simply dropped.
void PushTo(Server& server, std::int64_t account, const GameProtocol::Protocol::PushBase& push) {
  for (Session* session : server.SessionsOf(account)) {
    if (session->role == Role::Master) server.Push(*session, push);
  }
}

// Lists the free players only. Locks and blocks are not looked at here, so a listed player may
// still be turned away by Invite.
void ListPlayers(RequestContext& context) {
  const std::int64_t me = *context.session.account_id;
  std::vector<InvitePlayer> players;
  for (Session* session : context.server.SignedInSessions(Role::Master)) {
    std::int64_t account = *session->account_id;
    if (account == me || !Free(context.server, account)) continue;
    InvitePlayer player;
    player.UserId = account;
    player.Username = std::string();  // a sign-in name is nobody else's business
    player.Nickname = Matchmaking::NicknameOf(context.database, account);
    player.Avatar = std::string("0");
    player.Level = 1;
    player.RankName = std::string();
    player.Invited = context.server.Parties().IsInvited(me, account);
    players.push_back(std::move(player));
  }
  MAH7_ListPlayer_Response response;
  response.InvitePlayers = std::move(players);
  context.Reply(response);
}

// Runs every check before anything is recorded, so a refused invitation leaves no trace in Teams
// and pushes nothing.
void Invite(RequestContext& context) {
  MAH3_Invite_Request request(context.table);
  const std::int64_t me = *context.session.account_id;
  Teams& teams = context.server.Parties();
  if (request.UserId == me) return context.Fail(kRefused, "You cannot invite yourself.");
  if (context.server.Matching().RoomOf(me)) return context.Fail(kRefused, "Leave the queue first.");
  if (teams.Of(me)) return context.Fail(kRefused, "Your team is full.");
  // Free tests this too; asking first gives an offline player its own text, and leaves "busy" to
  // mean in a team or in a room.
  if (!Online(context.server, request.UserId)) return context.Fail(kRefused, "That player is not online.");
  if (!Free(context.server, request.UserId)) return context.Fail(kRefused, "That player is busy.");
  if (RefusesInvitations(context.database, request.UserId))
    return context.Fail(kRefused, "That player takes no invitations.");
  // The blocker comes first and the blocked player second, in the same order as Block in Answer.
  // Both take the time from Matching().Now(), since an end time set by one clock cannot be
  // compared with another.
  if (teams.Blocks(request.UserId, me, context.server.Matching().Now()))
    return context.Fail(kRefused, "That player does not take your invitations now.");
  teams.Invite(me, request.UserId);
  MAH3_Invite_Push push;
  push.UserId = me;
  push.Nickname = Matchmaking::NicknameOf(context.database, me);
  // Reads the nickname back out of the push, so it has to be set before this line.
  push.Message = fmt::format("{} invites you to play ranked as a team.", *push.Nickname);
  push.Avatar = std::string("0");
  push.Rankname = std::string();
  push.Level = 1;
  push.IsFriend = false;
  push.HideInviteDialogTime = Teams::kDialogSeconds;
  push.RefuseInviteTime = Teams::kBlockMinutes;
  PushTo(context.server, request.UserId, push);
  context.Reply(MAH3_Invite_Response());
}

// Here request.UserId is the inviter, where in Invite it is the player invited. Close comes first
// and uses the invitation up whatever the answer, so a second answer fails, and so does a retry
// after "can no longer be formed".
void Answer(RequestContext& context) {
  MAH8_AcceptInvite_Request request(context.table);
  const std::int64_t me = *context.session.account_id;
  const std::int64_t inviter = request.UserId;
  Teams& teams = context.server.Parties();
  if (!teams.Close(inviter, me)) return context.Fail(kRefused, "That invitation is no longer open.");
  const std::string my_name = Matchmaking::NicknameOf(context.database, me);
  MAH8_AcceptInvite_Push push;
  push.AcceptState = request.AcceptState;
  // Anything but 1 declines. A state of 5 goes out to the inviter as 0 and blocks nobody; -1 stays
  // -1 and also records the block.
  if (request.AcceptState != kAgree) {
    if (request.AcceptState == kBlock) {
      teams.Block(me, inviter, context.server.Matching().Now() + std::chrono::minutes(Teams::kBlockMinutes));
    }
    push.AcceptState = request.AcceptState == kBlock ? kBlock : kRefuse;
    push.Message = fmt::format("{} declined your invitation.", my_name);
    PushTo(context.server, inviter, push);
    context.Reply(MAH8_AcceptInvite_Response());
    return;
  }
  // Checked again because either player may have joined a team or a room, or the inviter gone
  // offline, since the invitation was sent.
  if (!Free(context.server, inviter) || teams.Of(me) || context.server.Matching().RoomOf(me))
    return context.Fail(kRefused, "The team can no longer be formed.");
  const Teams::Team& team = teams.Form(inviter, me);
  // Both are in a team now. Left open, another invitation would still get past Close above, and
  // only the check before Form would stop it.
  teams.CloseAllOf(inviter);
  teams.CloseAllOf(me);
  std::vector<TeamPlayer> members;
  for (std::int64_t account : team.members) {
    TeamPlayer member;
    member.UserId = account;
    member.Nickname = Matchmaking::NicknameOf(context.database, account);
    member.Avatar = std::string("0");
    member.Level = 1;
    // The play panel shows the mate with the hero it plays.
    const Matchmaking::Member seat = Matchmaking::Human(context.database, account);
    member.CharacterId = seat.hero;
    member.SkinId = seat.skin;
    members.push_back(std::move(member));
  }
  push.MasterId = team.master;
  push.TeamId = team.id;
  push.Teams = std::move(members);
  push.Message = std::string();
  // An agreement goes to both members, the one answering included, while a refusal goes to the
  // inviter alone.
  for (std::int64_t account : team.members) PushTo(context.server, account, push);
  context.Reply(MAH8_AcceptInvite_Response());
}

// With no team the reply is still a success and nothing is pushed, so leaving twice does no harm.
// A team in a room must leave the room first.
void CancelTeam(RequestContext& context) {
  const std::int64_t me = *context.session.account_id;
  const Teams::Team* team = context.server.Parties().Of(me);
  if (team && context.server.Matching().RoomOf(me)) return context.Fail(kRefused, "Leave the queue first.");
  context.Reply(MAH4_CancelTeam_Response());
  if (!team) return;
  // Dissolve hands back the team it removed; the members are read from that, not through the
  // earlier pointer. The dereference below relies on the null check above.
  std::optional<Teams::Team> gone = context.server.Parties().Dissolve(me);
  MAH4_CancelTeam_Push push;
  push.UserId = me;
  push.Nickname = Matchmaking::NicknameOf(context.database, me);
  for (std::int64_t account : gone->members) PushTo(context.server, account, push);
}

// Matching decides: a returned text is the refusal, an empty result means the state was taken and
// is echoed back.
void Ready(RequestContext& context) {
  MAH1_Ready_Request request(context.table);
  if (auto refusal = context.server.Matching().Ready(*context.session.account_id, request.Ready))
    return context.Fail(kRefused, *refusal);
  MAH1_Ready_Response response;
  response.Ready = request.Ready;
  context.Reply(response);
}

}  // namespace

// Each handler dereferences the session's account_id without a check, so these routes depend on
// SignedIn access.
void RegisterMahFamily(Router& router) {
  router.Add(MAH1_Ready_Request::kCodeRun, Router::Access::SignedIn, Ready);
  router.Add(MAH3_Invite_Request::kCodeRun, Router::Access::SignedIn, Invite);
  router.Add(MAH4_CancelTeam_Request::kCodeRun, Router::Access::SignedIn, CancelTeam);
  router.Add(MAH7_ListPlayer_Request::kCodeRun, Router::Access::SignedIn, ListPlayers);
  router.Add(MAH8_AcceptInvite_Request::kCodeRun, Router::Access::SignedIn, Answer);
}

}  // namespace server
