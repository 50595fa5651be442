#pragma once
// Channel chat: a line sent reaches every listener of its channel as the
// push; MSG1 fetches a channel's history. Channels (Type): 0 world,
// 1 support, 2 room, 3 shown with the world lines.
#include "network/wire/message_base.h"
#include "network/wire/record.h"

namespace GameProtocol::MSG {

using Protocol::PushBase;
using Protocol::RequestBase;
using Protocol::ResponseBase;

struct ChatDetail {
  QC_RECORD(ChatDetail, 24)
  std::int64_t UserId = 0;  // the sender
  wire::Text Avatar;
  wire::Text Nickname;
  wire::Text Message;
  wire::Text TimeChat;  // display text
  std::int32_t RoomId = 0;
  bool IsMemberVip = false;
  QC_RECORD_FIELDS(QC_R(UserId), QC_R(Avatar), QC_R(Nickname), QC_R(Message), QC_R(TimeChat), QC_R(RoomId),
                   QC_R(IsMemberVip))
};

struct MSG0_Request : RequestBase {
  QC_MESSAGE(MSG0_Request, RequestBase, 120, "MSG0")
  wire::Text Message;
  std::uint8_t Type = 0;
  QC_FIELDS(QC_F(15, Message), QC_F(16, Type))
};

struct MSG0_Response : ResponseBase {
  QC_MESSAGE(MSG0_Response, ResponseBase, 120, "MSG0")
};

struct MSG0_Push : PushBase {
  QC_MESSAGE(MSG0_Push, PushBase, 120, "MSG0")
  wire::Text Message;
  std::uint8_t Type = 0;
  wire::Text Nickname;
  std::int64_t UserId = 0;  // optional from here on
  wire::Text Avatar;
  std::int32_t RoomId = 0;  // a room the sender invites to, when above 0
  bool IsMemberVip = false;
  QC_FIELDS(QC_F(15, Message), QC_F(16, Type), QC_F(18, Nickname), QC_F(19, UserId), QC_F(20, Avatar),
            QC_F(21, RoomId), QC_F(22, IsMemberVip))
};

struct MSG1_Request : RequestBase {
  QC_MESSAGE(MSG1_Request, RequestBase, 121, "MSG1")
  std::uint8_t Type = 0;
  QC_FIELDS(QC_F(16, Type))
};

struct MSG1_Response : ResponseBase {
  QC_MESSAGE(MSG1_Response, ResponseBase, 121, "MSG1")
  std::uint8_t Type = 0;
  wire::Array<ChatDetail> Chats;
  QC_FIELDS(QC_F(16, Type), QC_F(17, Chats))
};

}  // namespace GameProtocol::MSG
