#pragma once
// The current season: its number, the time left, the reward bands by final
// rank and the player's rank points.
#include "network/wire/message_base.h"
#include "network/wire/record.h"

namespace GameProtocol::SEA {

using Protocol::RequestBase;
using Protocol::ResponseBase;

// Key names of the family for the table dump.
enum class SEA_ParameterCode : std::uint8_t {
  Seasons = 10,
  Num = 11,
  TimeRemain = 12,
  Coin = 13,
  Ruby = 14,
  RankPoint = 15
};

// One reward band, shown as "From-To".
struct SeasonInfo {
  QC_RECORD(SeasonInfo, 56)
  std::int32_t From = 0;
  std::int32_t To = 0;
  std::int32_t RankPointReward = 0;
  QC_RECORD_FIELDS(QC_R(From), QC_R(To), QC_R(RankPointReward))
};

struct SEA1_Request : RequestBase {
  QC_MESSAGE(SEA1_Request, RequestBase, 71, "SEA1")
};

struct SEA1_Response : ResponseBase {
  QC_MESSAGE(SEA1_Response, ResponseBase, 71, "SEA1")
  std::int32_t SeasonTh = 0;
  wire::Array<SeasonInfo> SeasonInfos;
  std::int32_t TimeRemain = 0;  // seconds until the season ends
  std::int64_t CurrentCoin = 0;
  std::int64_t CurrentRuby = 0;
  std::int64_t CurrentRankPoint = 0;
  QC_FIELDS(QC_F(11, SeasonTh), QC_F(10, SeasonInfos), QC_F(12, TimeRemain), QC_F(13, CurrentCoin),
            QC_F(14, CurrentRuby), QC_F(15, CurrentRankPoint))
};

}  // namespace GameProtocol::SEA
