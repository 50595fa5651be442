/*
 * Declares three records and four request and response pairs. Records list their fields with QC_R
 * and no codes, so the position in that list decides how they travel, while message fields carry
 * explicit codes through QC_F. Three responses carry arrays of the records: EVT0 of EventTop, EVT1
 * of EventTopPlayer and EVT3 of BannerAdmob; EVT2 returns plain values.
 */
#pragma once
// Ranking events (EVT0 to EVT2, which no screen sends) and the lobby's
// banners (EVT3). EventTop travels in an order of its own, without Hours and
// DuringTimes.
#include <utility>

#include "network/wire/message_base.h"
#include "network/wire/record.h"

namespace GameProtocol::EVT {

using Protocol::RequestBase;
using Protocol::ResponseBase;

struct EventTop {
  QC_RECORD(EventTop, 6)
  wire::Text Name;
  wire::Text Content;
  std::vector<std::int16_t> Rewards;
  std::uint8_t State = 0;
  std::uint8_t Type = 0;
  // Not filled when a record is read; the EVT1 response delivers an Hours of its own under code
  // 16.
  wire::Text Hours;                                                               // does not travel
  // The optional tells no value at all apart from an empty list of pairs.
  std::optional<std::vector<std::pair<std::int64_t, std::int64_t>>> DuringTimes;  // does not travel
  std::vector<std::int32_t> Days;
  // Days goes before Type, the reverse of the declarations. Changing this order changes the wire
  // format, so both ends must agree on it.
  QC_RECORD_FIELDS(QC_R(Name), QC_R(Content), QC_R(Rewards), QC_R(State), QC_R(Days), QC_R(Type))
};

struct EventTopPlayer {
  QC_RECORD(EventTopPlayer, 7)
  std::int32_t Top = 0;  // place
  std::int64_t UserId = 0;
  wire::Text Nickname;
  wire::Text Avatar;
  std::int32_t Level = 0;
  std::int32_t Rank = 0;
  wire::Text RankName;
  std::int32_t Value = 0;  // the score
  std::int32_t Reward = 0;
  QC_RECORD_FIELDS(QC_R(Top), QC_R(UserId), QC_R(Nickname), QC_R(Avatar), QC_R(Level), QC_R(Rank),
                   QC_R(RankName), QC_R(Value), QC_R(Reward))
};

// One lobby banner: Type 0 opens the shop, any other value opens UrlStore.
struct BannerAdmob {
  QC_RECORD(BannerAdmob, 57)
  std::int32_t AdmobId = 0;
  wire::Text UrlImage;
  // A Type left at its default 0 makes the banner open the shop, and UrlStore then plays no part;
  // 1 and 2 both open UrlStore.
  std::uint8_t Type = 0;
  wire::Text UrlStore;
  QC_RECORD_FIELDS(QC_R(AdmobId), QC_R(UrlImage), QC_R(Type), QC_R(UrlStore))
};

struct EVT0_ListEvent_Request : RequestBase {
  QC_MESSAGE(EVT0_ListEvent_Request, RequestBase, 98, "EVT0")
};

struct EVT0_ListEvent_Response : ResponseBase {
  QC_MESSAGE(EVT0_ListEvent_Response, ResponseBase, 98, "EVT0")
  wire::Array<EventTop> EventTops;
  QC_FIELDS(QC_F(10, EventTops))
};

struct EVT1_EventDetail_Request : RequestBase {
  QC_MESSAGE(EVT1_EventDetail_Request, RequestBase, 97, "EVT1")
  std::uint8_t EventType = 0;
  QC_FIELDS(QC_F(11, EventType))
};

struct EVT1_EventDetail_Response : ResponseBase {
  QC_MESSAGE(EVT1_EventDetail_Response, ResponseBase, 97, "EVT1")
  wire::Array<EventTopPlayer> EventPlayers;
  // One byte, so it can hold places up to 255, whereas Top in EventTopPlayer has 32 bits.
  std::uint8_t YourTop = 0;
  std::int32_t FeeJoin = 0;
  wire::Text Hours;
  wire::Text PrevRound;
  std::int64_t NextRoundTime = 0;
  std::uint8_t Status = 0;
  QC_FIELDS(QC_F(13, EventPlayers), QC_F(14, YourTop), QC_F(15, FeeJoin), QC_F(16, Hours),
            QC_F(19, PrevRound), QC_F(20, NextRoundTime), QC_F(22, Status))
};

struct EVT2_RegEvent_Request : RequestBase {
  QC_MESSAGE(EVT2_RegEvent_Request, RequestBase, 96, "EVT2")
  std::uint8_t EventType = 0;
  // Same code and type as in the EVT1 request, so both requests name the event in the same way.
  QC_FIELDS(QC_F(11, EventType))
};

struct EVT2_RegEvent_Response : ResponseBase {
  QC_MESSAGE(EVT2_RegEvent_Response, ResponseBase, 96, "EVT2")
  std::int64_t NextTimeSec = 0;
  std::uint8_t Status = 0;
  std::int64_t CurrentRuby = 0;
  QC_FIELDS(QC_F(21, NextTimeSec), QC_F(22, Status), QC_F(23, CurrentRuby))
};

struct EVT3_BannerAdmobRequest : RequestBase {
  QC_MESSAGE(EVT3_BannerAdmobRequest, RequestBase, 64, "EVT3")
};

struct EVT3_BannerAdmobResponse : ResponseBase {
  QC_MESSAGE(EVT3_BannerAdmobResponse, ResponseBase, 64, "EVT3")
  wire::Array<BannerAdmob> BannerAdmobs;  // in display order
  QC_FIELDS(QC_F(24, BannerAdmobs))
};

}  // namespace GameProtocol::EVT
