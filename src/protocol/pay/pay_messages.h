/*
 * Declares request and response pairs, each pair sharing one number and PAY name; there is no push
 * in this family. The lists (providers, packages, histories, categories) are asked for with
 * requests that add no fields of their own, while the phone-card top-up and the gift code send
 * what the player entered. The phone-card path starts at PAY6, whose Telco records supply the
 * TelcoId and the accepted face values that PAY7 sends back.
 */
#pragma once
// Money services: gift codes, the top-up packages, the advert bonus, the
// phone-card top-up and its history, package categories and ruby gifts made.
// The ruby gift itself (PAY12) lives in the lobby namespace.
#include "network/wire/message_base.h"
#include "protocol/pay/pay_records.h"

namespace GameProtocol::PAY {

using Protocol::RequestBase;
using Protocol::ResponseBase;

struct PAY6_Telco_Request : RequestBase {
  QC_MESSAGE(PAY6_Telco_Request, RequestBase, 130, "PAY6")
};

struct PAY6_Telco_Response : ResponseBase {
  QC_MESSAGE(PAY6_Telco_Response, ResponseBase, 130, "PAY6")
  wire::Array<Entities::Telco> Telcos;
  QC_FIELDS(QC_F(15, Telcos))
};

struct PAY7_Charging_Request : RequestBase {
  QC_MESSAGE(PAY7_Charging_Request, RequestBase, 129, "PAY7")
  wire::Text TelcoId;
  // Has the same 32-bit type as the entries of Telco.Amounts, which list the values a provider
  // accepts.
  std::int32_t Amount = 0;  // the card's face value
  wire::Text Seri;
  wire::Text NumberCard;
  QC_FIELDS(QC_F(16, TelcoId), QC_F(21, Amount), QC_F(22, Seri), QC_F(23, NumberCard))
};

// Adds no fields to ResponseBase, so the reply carries no ruby balance of its own, unlike the gift
// code's.
struct PAY7_Charging_Response : ResponseBase {
  QC_MESSAGE(PAY7_Charging_Response, ResponseBase, 129, "PAY7")
};

struct PAY8_GiftCode_Request : RequestBase {
  QC_MESSAGE(PAY8_GiftCode_Request, RequestBase, 128, "PAY8")
  wire::Text GiftCode;
  wire::Text Captcha;
  QC_FIELDS(QC_F(17, GiftCode), QC_F(18, Captcha))
};

struct PAY8_GiftCode_Response : ResponseBase {
  QC_MESSAGE(PAY8_GiftCode_Response, ResponseBase, 128, "PAY8")
  std::int64_t Ruby = 0;  // after redeeming
  QC_FIELDS(QC_F(14, Ruby))
};

struct PAY9_Package_Request : RequestBase {
  QC_MESSAGE(PAY9_Package_Request, RequestBase, 127, "PAY9")
};

struct PAY9_Package_Response : ResponseBase {
  QC_MESSAGE(PAY9_Package_Response, ResponseBase, 127, "PAY9")
  wire::Array<Entities::Package> Packages;
  QC_FIELDS(QC_F(19, Packages))
};

struct PAY10_HistoriesCharging_Request : RequestBase {
  QC_MESSAGE(PAY10_HistoriesCharging_Request, RequestBase, 126, "PAY10")
};

// Key 20 also carries Histories in PAY13, but with GiveCashHistory elements instead of
// HistoryCharging, so the key alone does not tell which record to decode.
struct PAY10_HistoriesCharging_Response : ResponseBase {
  QC_MESSAGE(PAY10_HistoriesCharging_Response, ResponseBase, 126, "PAY10")
  wire::Array<Entities::HistoryCharging> Histories;
  QC_FIELDS(QC_F(20, Histories))
};

struct PAY11_CateIAP_Request : RequestBase {
  QC_MESSAGE(PAY11_CateIAP_Request, RequestBase, 114, "PAY11")
};

struct PAY11_CateIAP_Response : ResponseBase {
  QC_MESSAGE(PAY11_CateIAP_Response, ResponseBase, 114, "PAY11")
  wire::Array<Entities::CateIAP> CateIAPs;
  QC_FIELDS(QC_F(26, CateIAPs))
};

struct PAY13_GiveCashHistories_Request : RequestBase {
  QC_MESSAGE(PAY13_GiveCashHistories_Request, RequestBase, 104, "PAY13")
};

struct PAY13_GiveCashHistories_Response : ResponseBase {
  QC_MESSAGE(PAY13_GiveCashHistories_Response, ResponseBase, 104, "PAY13")
  wire::Array<Entities::GiveCashHistory> Histories;
  QC_FIELDS(QC_F(20, Histories))
};

struct PAY16_BonusAdmod_Request : RequestBase {
  QC_MESSAGE(PAY16_BonusAdmod_Request, RequestBase, 66, "PAY16")
};

// Ruby keeps the key 14 and 64-bit type it has in the PAY8 response.
struct PAY16_BonusAdmod_Response : ResponseBase {
  QC_MESSAGE(PAY16_BonusAdmod_Response, ResponseBase, 66, "PAY16")
  std::int64_t Ruby = 0;
  QC_FIELDS(QC_F(14, Ruby))
};

}  // namespace GameProtocol::PAY
