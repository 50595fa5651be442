#pragma once
// Daily activity: today's activity missions, claiming one, the weekly gifts
// with the week's active points, and taking one. ACT2's pair lives in the
// lobby namespace.
#include "network/wire/message_base.h"
#include "protocol/lob/lob_records.h"

namespace GameProtocol::ACT {

using Protocol::RequestBase;
using Protocol::ResponseBase;

// Key names of the family for the table dump; the properties' keys are the ones that travel.
enum class ACT_ParameterCode : std::uint8_t {
  MissionReward = 10,
  ActivePoint = 11,
  Time = 12,
  Coin = 13,
  Ruby = 14,
  Id = 15,
  Total = 16,
  Reward = 17,
};

// One weekly gift: its price (ItemReq) and what it gives (ItemRev).
struct ActiveGift {
  QC_RECORD(ActiveGift, 54)
  std::int32_t Id = 0;  // sent back in ACT4
  LOB::Entiies::ItemReward ItemReq;
  LOB::Entiies::ItemReward ItemRev;
  std::uint8_t CanReceive = 0;  // 0 not yet, 1 can be taken, 2 taken
  wire::Text Des;
  QC_RECORD_FIELDS(QC_R(Id), QC_R(ItemReq), QC_R(ItemRev), QC_R(CanReceive), QC_R(Des))
};

struct ACT1_Request : RequestBase {
  QC_MESSAGE(ACT1_Request, RequestBase, 75, "ACT1")
};

struct ACT1_Response : ResponseBase {
  QC_MESSAGE(ACT1_Response, ResponseBase, 75, "ACT1")
  wire::Array<LOB::Entiies::MissionReward> MissionRewards;
  std::int32_t DailyActivePoint = 0;
  std::int32_t TotalActivePoint = 0;
  std::int32_t TimeRenewActivePoint = 0;  // seconds until the daily missions renew
  QC_FIELDS(QC_F(10, MissionRewards), QC_F(11, DailyActivePoint), QC_F(16, TotalActivePoint),
            QC_F(12, TimeRenewActivePoint))
};

struct ACT3_Request : RequestBase {
  QC_MESSAGE(ACT3_Request, RequestBase, 72, "ACT3")
};

struct ACT3_Response : ResponseBase {
  QC_MESSAGE(ACT3_Response, ResponseBase, 72, "ACT3")
  std::int32_t WeekActivePoint = 0;
  std::int32_t TimeRenewActivePoint = 0;  // seconds until the week resets
  wire::Array<ActiveGift> ActiveGifts;
  QC_FIELDS(QC_F(11, WeekActivePoint), QC_F(12, TimeRenewActivePoint), QC_F(17, ActiveGifts))
};

struct ACT4_Request : RequestBase {
  QC_MESSAGE(ACT4_Request, RequestBase, 73, "ACT4")
  std::int32_t ActiveGiftId = 0;
  QC_FIELDS(QC_F(15, ActiveGiftId))
};

struct ACT4_Response : ResponseBase {
  QC_MESSAGE(ACT4_Response, ResponseBase, 73, "ACT4")
  std::int64_t CurrentCoin = 0;
  std::int64_t CurrentRuby = 0;
  std::int32_t ActiveGiftId = 0;
  QC_FIELDS(QC_F(13, CurrentCoin), QC_F(14, CurrentRuby), QC_F(15, ActiveGiftId))
};

}  // namespace GameProtocol::ACT

namespace GameProtocol::LOB {

struct ACT2_Request : Protocol::RequestBase {
  QC_MESSAGE(ACT2_Request, Protocol::RequestBase, 74, "ACT2")
  std::int32_t MissionDailyId = 0;
  QC_FIELDS(QC_F(15, MissionDailyId))
};

struct ACT2_Response : Protocol::ResponseBase {
  QC_MESSAGE(ACT2_Response, Protocol::ResponseBase, 74, "ACT2")
  std::int32_t CurrentActivePoint = 0;
  std::int32_t TotalActivePoint = 0;
  std::int64_t CurrentCoin = 0;
  std::int64_t CurrentRuby = 0;
  std::int32_t MissDailyId = 0;
  QC_FIELDS(QC_F(11, CurrentActivePoint), QC_F(16, TotalActivePoint), QC_F(13, CurrentCoin),
            QC_F(14, CurrentRuby), QC_F(15, MissDailyId))
};

}  // namespace GameProtocol::LOB
