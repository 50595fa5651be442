/*
 * Declares the friend messages, in which the base class gives the direction: request, response or
 * push. Some field codes keep their meaning across messages, such as 10 for PlayerId, but others
 * depend on the message: 16 is Page in the FRI1 request and TotalPage in its response. FRI1 and
 * FRI4 both answer with an array of Friend records under code 12, so their rows have the same
 * layout.
 */
#pragma once
// Friends: the friend list and requests, finding players, asking, answering
// and removing, and one player's status.
#include "network/wire/message_base.h"
#include "protocol/fri/fri_records.h"

namespace GameProtocol::FRI {

using Protocol::PushBase;
using Protocol::RequestBase;
using Protocol::ResponseBase;

struct FRI0_AddFriend_Request : RequestBase {
  QC_MESSAGE(FRI0_AddFriend_Request, RequestBase, 182, "FRI0")
  std::int64_t PlayerId = 0;
  wire::Text PlayerUsername;
  wire::Text PlayerNickname;
  QC_FIELDS(QC_F(10, PlayerId), QC_F(17, PlayerUsername), QC_F(18, PlayerNickname))
};

struct FRI0_AddFriend_Response : ResponseBase {
  QC_MESSAGE(FRI0_AddFriend_Response, ResponseBase, 182, "FRI0")
};

// Another player sent a friend request.
struct FRI0_AddFriend_Push : PushBase {
  // Same opcode and run code as the request and response above, so PushBase is what sets it apart.
  // Unlike the request, it carries no username.
  QC_MESSAGE(FRI0_AddFriend_Push, PushBase, 182, "FRI0")
  std::int64_t PlayerId = 0;
  wire::Text PlayerNickname;
  QC_FIELDS(QC_F(10, PlayerId), QC_F(18, PlayerNickname))
};

struct FRI1_GetFriend_Request : RequestBase {
  QC_MESSAGE(FRI1_GetFriend_Request, RequestBase, 181, "FRI1")
  std::uint8_t Type = 0;   // 0 friends, 2 friend requests received
  // A single byte, so a page can ask for at most 255 rows.
  std::uint8_t Limit = 0;  // rows a page
  std::uint8_t Page = 0;
  QC_FIELDS(QC_F(11, Type), QC_F(15, Limit), QC_F(16, Page))
};

struct FRI1_GetFriend_Response : ResponseBase {
  QC_MESSAGE(FRI1_GetFriend_Response, ResponseBase, 181, "FRI1")
  std::uint8_t Type = 0;
  wire::Array<Entities::Friend> Friends;
  std::uint8_t TotalPage = 0;
  // The four counts mirror the State values of a Friend: 1 online, 2 playing, 3 waiting, 0
  // offline.
  std::int32_t NumberOnline = 0;
  std::int32_t NumberPlaying = 0;
  std::int32_t NumberWaiting = 0;
  std::int32_t NumberOffline = 0;
  QC_FIELDS(QC_F(11, Type), QC_F(12, Friends), QC_F(16, TotalPage), QC_F(19, NumberOnline),
            QC_F(20, NumberPlaying), QC_F(21, NumberWaiting), QC_F(22, NumberOffline))
};

struct FRI2_AcceptFriend_Request : RequestBase {
  QC_MESSAGE(FRI2_AcceptFriend_Request, RequestBase, 180, "FRI2")
  std::int64_t PlayerId = 0;
  // Defaults to false, so a request sent without setting it does not accept the friend.
  bool Accept = false;
  QC_FIELDS(QC_F(10, PlayerId), QC_F(13, Accept))
};

struct FRI2_AcceptFriend_Response : ResponseBase {
  QC_MESSAGE(FRI2_AcceptFriend_Response, ResponseBase, 180, "FRI2")
};

struct FRI3_DeleteFriend_Request : RequestBase {
  QC_MESSAGE(FRI3_DeleteFriend_Request, RequestBase, 179, "FRI3")
  std::int64_t PlayerId = 0;
  std::uint8_t Type = 0;
  QC_FIELDS(QC_F(10, PlayerId), QC_F(11, Type))
};

struct FRI3_DeleteFriend_Response : ResponseBase {
  QC_MESSAGE(FRI3_DeleteFriend_Response, ResponseBase, 179, "FRI3")
  std::int64_t PlayerId = 0;
  QC_FIELDS(QC_F(10, PlayerId))
};

struct FRI4_FindFriend_Request : RequestBase {
  QC_MESSAGE(FRI4_FindFriend_Request, RequestBase, 178, "FRI4")
  wire::Text Name;
  // The search goes by name alone; unlike FRI1, this request has no page or limit field.
  QC_FIELDS(QC_F(14, Name))
};

struct FRI4_FindFriend_Response : ResponseBase {
  QC_MESSAGE(FRI4_FindFriend_Response, ResponseBase, 178, "FRI4")
  wire::Array<Entities::Friend> Friends;
  std::uint8_t TotalPage = 0;
  QC_FIELDS(QC_F(12, Friends), QC_F(16, TotalPage))
};

struct FRI5_FriendStatus_Request : RequestBase {
  QC_MESSAGE(FRI5_FriendStatus_Request, RequestBase, 110, "FRI5")
  std::int64_t PlayerId = 0;
  QC_FIELDS(QC_F(10, PlayerId))
};

struct FRI5_FriendStatus_Response : ResponseBase {
  QC_MESSAGE(FRI5_FriendStatus_Response, ResponseBase, 110, "FRI5")
  std::uint8_t Status = 0;
  wire::Text Username;
  std::int64_t UserId = 0;
  wire::Text Nickname;
  // One byte here but 32 bits in the Friend record, so a level above 255 fits only there.
  std::uint8_t Level = 0;
  wire::Text Avatar;
  wire::Text RankName;
  // Nickname uses code 24 here, not 18 as in FRI0, and code 11 is Status rather than Type, so
  // codes cannot be carried over from one message to another.
  QC_FIELDS(QC_F(11, Status), QC_F(17, Username), QC_F(23, UserId), QC_F(24, Nickname), QC_F(25, Level),
            QC_F(26, Avatar), QC_F(27, RankName))
};

}  // namespace GameProtocol::FRI
