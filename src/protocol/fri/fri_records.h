#pragma once
// One player line of the friend lists and of the private-chat list. State
// travels before Avatar, unlike the declaration order.
#include "network/wire/record.h"

namespace GameProtocol::FRI::Entities {

struct Friend {
  QC_RECORD(Friend, 8)
  std::int64_t UserId = 0;
  wire::Text Username;
  wire::Text Nickname;
  std::uint8_t IsFriend = 0;  // 0: already a friend
  wire::Text Avatar;
  std::uint8_t State = 0;  // 0 offline, 1 online, 2 playing, 3 waiting
  std::int32_t Level = 0;
  std::int32_t Rank = 0;
  wire::Text LastChat;
  std::uint8_t IsRead = 0;  // 0: an unread private message from this player
  QC_RECORD_FIELDS(QC_R(UserId), QC_R(Username), QC_R(Nickname), QC_R(IsFriend), QC_R(State), QC_R(Avatar),
                   QC_R(Level), QC_R(Rank), QC_R(LastChat), QC_R(IsRead))
};

}  // namespace GameProtocol::FRI::Entities
