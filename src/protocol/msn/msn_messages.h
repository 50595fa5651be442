#pragma once
// The first-purchase offer and claiming it once bought. MSN1's request lives
// in the lobby namespace.
#include "network/wire/message_base.h"
#include "protocol/lob/lob_records.h"

namespace GameProtocol::MSN {

using Protocol::PushBase;
using Protocol::RequestBase;
using Protocol::ResponseBase;

// Key names of the family for the table dump.
enum class MSN_ParameterCode : std::uint8_t { Ruby = 10, Coin = 11, Mission = 12 };

struct MSN0_Request : RequestBase {
  QC_MESSAGE(MSN0_Request, RequestBase, 70, "MSN0")
};

struct MSN0_Response : ResponseBase {
  QC_MESSAGE(MSN0_Response, ResponseBase, 70, "MSN0")
  std::int64_t TotalValue = 0;
  wire::Maybe<LOB::Entiies::MissionReward> Mission;  // the offer; its Id is sent back in MSN1
  QC_FIELDS(QC_F(10, TotalValue), QC_F(12, Mission))
};

struct MSN0_Push : PushBase {
  QC_MESSAGE(MSN0_Push, PushBase, 70, "MSN0")
  wire::Array<LOB::Entiies::MissionReward> Missions;
  QC_FIELDS(QC_F(12, Missions))
};

// Key 10 carries the ruby, key 11 the coin.
struct MSN1_Response : ResponseBase {
  QC_MESSAGE(MSN1_Response, ResponseBase, 69, "MSN1")
  std::int64_t CurrentRuby = 0;
  std::int64_t CurrentCoin = 0;
  QC_FIELDS(QC_F(10, CurrentRuby), QC_F(11, CurrentCoin))
};

}  // namespace GameProtocol::MSN

namespace GameProtocol::LOB {

struct MSN1_Request : Protocol::RequestBase {
  QC_MESSAGE(MSN1_Request, Protocol::RequestBase, 69, "MSN1")
  std::int32_t MissionId = 0;
  QC_FIELDS(QC_F(12, MissionId))
};

}  // namespace GameProtocol::LOB
