#pragma once
// The clan records. "Dedication" (CongHien) is the clan currency a member
// earns and spends. Roles: 1 leader, 2 deputy, 3 member.
#include "network/wire/record.h"

namespace GameProtocol::GUI::Entities {

struct Guild {
  QC_RECORD(Guild, 68)
  std::int32_t Id = 0;  // 0 or less in GUI0: the player has no clan
  wire::Text Name;
  wire::Text Desc;
  wire::Text Notice;
  wire::Text Photo;  // the emblem number as decimal text; empty stands for 1
  std::int32_t CongHien = 0;
  wire::Text AdminNickname;
  std::int32_t Level = 0;
  std::int32_t CurExp = 0;
  std::int32_t NextExp = 0;
  std::int32_t CurMember = 0;
  std::int32_t MaxMember = 0;
  std::uint8_t Status = 0;  // the player's standing: 0 or 3 may ask to join, 1 request pending
  std::uint8_t Role = 0;    // the player's role in this clan
  QC_RECORD_FIELDS(QC_R(Id), QC_R(Name), QC_R(Desc), QC_R(Notice), QC_R(Photo), QC_R(CongHien),
                   QC_R(AdminNickname), QC_R(Level), QC_R(CurExp), QC_R(NextExp), QC_R(CurMember),
                   QC_R(MaxMember), QC_R(Status), QC_R(Role))
};

struct GuildMember {
  QC_RECORD(GuildMember, 69)
  std::int64_t UserId = 0;
  wire::Text Avatar;
  wire::Text Nickname;
  std::int32_t RankId = 0;
  std::int32_t Level = 0;
  std::int32_t TongCongHien = 0;    // dedication in total
  std::int32_t CongHienHomNay = 0;  // dedication today
  std::int32_t CongHien = 0;
  std::uint8_t Role = 0;
  std::uint8_t Status = 0;  // 1 online
  wire::Text RequestJoinDate;
  std::int32_t OffSecond = 0;
  std::uint8_t Action = 0;  // which actions the viewer may take on this row
  QC_RECORD_FIELDS(QC_R(UserId), QC_R(Avatar), QC_R(Nickname), QC_R(RankId), QC_R(Level), QC_R(TongCongHien),
                   QC_R(CongHienHomNay), QC_R(CongHien), QC_R(Role), QC_R(Status), QC_R(RequestJoinDate),
                   QC_R(OffSecond), QC_R(Action))
};

struct GuildItem {
  QC_RECORD(GuildItem, 74)
  std::int32_t ItemId = 0;
  std::int32_t Amount = 0;
  std::int32_t ItemType = 0;
  std::int32_t CharacterId = 0;
  std::int32_t DayExpire = 0;
  std::int32_t Level = 0;
  wire::Text Name;
  QC_RECORD_FIELDS(QC_R(ItemId), QC_R(Amount), QC_R(ItemType), QC_R(CharacterId), QC_R(DayExpire),
                   QC_R(Level), QC_R(Name))
};

struct GuildShop {
  QC_RECORD(GuildShop, 70)
  std::int32_t Id = 0;           // sent in GUI8
  std::int32_t CongHien = 0;     // the price
  std::int32_t NumBuyLeave = 0;  // 0: locked
  std::int32_t GuildLevel = 0;
  Entities::GuildItem GuildItem;
  QC_RECORD_FIELDS(QC_R(Id), QC_R(CongHien), QC_R(NumBuyLeave), QC_R(GuildLevel), QC_R(GuildItem))
};

struct GuildGod {
  QC_RECORD(GuildGod, 71)
  std::int32_t Id = 0;  // sent in GUI6
  wire::Text Name;
  std::int32_t Coin = 0;
  std::int32_t Ruby = 0;  // the price shown when above 0, else Coin
  std::int32_t GuildExp = 0;
  std::int32_t CongHien = 0;
  std::uint8_t State = 0;
  QC_RECORD_FIELDS(QC_R(Id), QC_R(Name), QC_R(Coin), QC_R(Ruby), QC_R(GuildExp), QC_R(CongHien), QC_R(State))
};

struct GuildBenefit {
  QC_RECORD(GuildBenefit, 72)
  std::int32_t Id = 0;
  std::int32_t GuildLevel = 0;
  std::int32_t Coin = 0;
  std::int32_t Ruby = 0;
  std::int32_t CongHien = 0;
  std::vector<Entities::GuildItem> GuildItems;
  QC_RECORD_FIELDS(QC_R(Id), QC_R(GuildLevel), QC_R(Coin), QC_R(Ruby), QC_R(CongHien), QC_R(GuildItems))
};

struct GuildHistory {
  QC_RECORD(GuildHistory, 75)
  wire::Text DateTime;
  wire::Text Content;
  QC_RECORD_FIELDS(QC_R(DateTime), QC_R(Content))
};

}  // namespace GameProtocol::GUI::Entities
