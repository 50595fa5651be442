/*
 * Declares the messages that take a team from invitation to match start. An action such as
 * inviting or getting ready has a request, a response to the player who acted and a push under the
 * same number, and the base class tells the three apart. Several responses add no fields of their
 * own, so the details travel in the push. MAH0 and MAH2 exist only as pushes, while listing
 * players has no push at all.
 */
#pragma once
// Teams before matchmaking: invitations and their answers, leaving a team,
// readiness in the pre-match room and the start of the match.
#include "network/wire/message_base.h"
#include "protocol/mah/mah_records.h"

namespace GameProtocol::MAH {

using Protocol::PushBase;
using Protocol::RequestBase;
using Protocol::ResponseBase;

// The match starts on the game server at Address.
struct MAH0_StartMatch_Push : PushBase {
  QC_MESSAGE(MAH0_StartMatch_Push, PushBase, 144, "MAH0")
  wire::Text GameId;
  std::int32_t MaxPlayer = 0;
  wire::Text Password;
  std::uint8_t Mission = 0;
  wire::Text Address;
  // The numbers do not follow the order of the members: Mission is 15 but comes after Password,
  // 17. Keep the pairs as they are when reordering.
  QC_FIELDS(QC_F(14, GameId), QC_F(16, MaxPlayer), QC_F(17, Password), QC_F(15, Mission), QC_F(19, Address))
};

struct MAH1_Ready_Request : RequestBase {
  QC_MESSAGE(MAH1_Ready_Request, RequestBase, 154, "MAH1")
  bool Ready = false;
  QC_FIELDS(QC_F(10, Ready))
};

struct MAH1_Ready_Response : ResponseBase {
  QC_MESSAGE(MAH1_Ready_Response, ResponseBase, 154, "MAH1")
  bool Ready = false;
  QC_FIELDS(QC_F(10, Ready))
};

// Adds to the response who changed and which character and skin they have, since the push concerns
// a player identified by UserId.
struct MAH1_Ready_Push : PushBase {
  QC_MESSAGE(MAH1_Ready_Push, PushBase, 154, "MAH1")
  std::int64_t UserId = 0;
  wire::Text Nickname;
  bool Ready = false;
  std::int16_t CharacterId = 0;
  std::int16_t SkinId = 0;
  QC_FIELDS(QC_F(13, UserId), QC_F(11, Nickname), QC_F(10, Ready), QC_F(30, CharacterId), QC_F(37, SkinId))
};

struct MAH2_Prepare_Push : PushBase {
  QC_MESSAGE(MAH2_Prepare_Push, PushBase, 153, "MAH2")
  std::int32_t TimeToStart = 0;
  QC_FIELDS(QC_F(12, TimeToStart))
};

struct MAH3_Invite_Request : RequestBase {
  QC_MESSAGE(MAH3_Invite_Request, RequestBase, 151, "MAH3")
  std::int64_t UserId = 0;  // the player invited
  QC_FIELDS(QC_F(13, UserId))
};

struct MAH3_Invite_Response : ResponseBase {
  QC_MESSAGE(MAH3_Invite_Response, ResponseBase, 151, "MAH3")
};

// An invitation arrived.
struct MAH3_Invite_Push : PushBase {
  QC_MESSAGE(MAH3_Invite_Push, PushBase, 151, "MAH3")
  std::int64_t UserId = 0;                // who invites
  std::int32_t RefuseInviteTime = 0;      // minutes a blocking refusal keeps this player's invitations away
  std::int32_t HideInviteDialogTime = 0;  // the dialog's countdown before it refuses by itself
  wire::Text Message;
  wire::Text Avatar;
  std::uint8_t RankId = 0;
  wire::Text Rankname;
  wire::Text Nickname;
  std::uint8_t Level = 0;
  bool IsFriend = false;
  // The two times differ in use: RefuseInviteTime describes a block lasting minutes,
  // HideInviteDialogTime drives the dialog's own countdown. UserId is the value to send back in
  // MAH8_AcceptInvite_Request.
  QC_FIELDS(QC_F(13, UserId), QC_F(24, RefuseInviteTime), QC_F(25, HideInviteDialogTime), QC_F(26, Message),
            QC_F(32, Avatar), QC_F(33, RankId), QC_F(34, Rankname), QC_F(11, Nickname), QC_F(35, Level),
            QC_F(36, IsFriend))
};

struct MAH4_CancelTeam_Request : RequestBase {
  QC_MESSAGE(MAH4_CancelTeam_Request, RequestBase, 152, "MAH4")
};

struct MAH4_CancelTeam_Response : ResponseBase {
  QC_MESSAGE(MAH4_CancelTeam_Response, ResponseBase, 152, "MAH4")
};

struct MAH4_CancelTeam_Push : PushBase {
  QC_MESSAGE(MAH4_CancelTeam_Push, PushBase, 152, "MAH4")
  std::int64_t UserId = 0;
  wire::Text Nickname;
  QC_FIELDS(QC_F(13, UserId), QC_F(11, Nickname))
};

struct MAH5_ChangeInfoRoom_Request : RequestBase {
  QC_MESSAGE(MAH5_ChangeInfoRoom_Request, RequestBase, 150, "MAH5")
  wire::Text RoomName;
  wire::Text Password;
  QC_FIELDS(QC_F(20, RoomName), QC_F(17, Password))
};

// Has no name or password to read; the new values are in the push, under the same numbers as in
// the request.
struct MAH5_ChangeInfoRoom_Response : ResponseBase {
  QC_MESSAGE(MAH5_ChangeInfoRoom_Response, ResponseBase, 150, "MAH5")
};

struct MAH5_ChangeInfoRoom_Push : PushBase {
  QC_MESSAGE(MAH5_ChangeInfoRoom_Push, PushBase, 150, "MAH5")
  wire::Text RoomName;
  wire::Text Password;
  QC_FIELDS(QC_F(20, RoomName), QC_F(17, Password))
};

struct MAH7_ListPlayer_Request : RequestBase {
  QC_MESSAGE(MAH7_ListPlayer_Request, RequestBase, 102, "MAH7")
};

struct MAH7_ListPlayer_Response : ResponseBase {
  QC_MESSAGE(MAH7_ListPlayer_Response, ResponseBase, 102, "MAH7")
  wire::Array<InvitePlayer> InvitePlayers;
  QC_FIELDS(QC_F(22, InvitePlayers))
};

struct MAH8_AcceptInvite_Request : RequestBase {
  QC_MESSAGE(MAH8_AcceptInvite_Request, RequestBase, 101, "MAH8")
  std::int64_t UserId = 0;       // who invited
  // Needs a signed type because of -1, so a plain true or false test would confuse blocking with
  // accepting.
  std::int16_t AcceptState = 0;  // 1 accept, 0 refuse, -1 refuse and block
  QC_FIELDS(QC_F(13, UserId), QC_F(31, AcceptState))
};

struct MAH8_AcceptInvite_Response : ResponseBase {
  QC_MESSAGE(MAH8_AcceptInvite_Response, ResponseBase, 101, "MAH8")
};

// A team changed after an answer.
struct MAH8_AcceptInvite_Push : PushBase {
  QC_MESSAGE(MAH8_AcceptInvite_Push, PushBase, 101, "MAH8")
  std::int64_t MasterId = 0;  // team leader
  std::int32_t TeamId = 0;
  wire::Array<TeamPlayer> Teams;
  std::int16_t AcceptState = 0;  // 1 when accepted
  wire::Text Message;            // shown otherwise
  // Number 13 is the team leader here but the inviter in the request. Compare AcceptState with 1
  // exactly: 0 and -1 both lead to showing Message.
  QC_FIELDS(QC_F(13, MasterId), QC_F(28, TeamId), QC_F(27, Teams), QC_F(31, AcceptState), QC_F(26, Message))
};

}  // namespace GameProtocol::MAH
