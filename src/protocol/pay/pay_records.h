#pragma once
// Payment records: package categories, ruby gifts made, phone-card top-ups,
// top-up packages and phone-card providers.
#include "network/wire/record.h"
#include "protocol/ivt/ivt_records.h"

namespace GameProtocol::PAY::Entities {

struct CateIAP {
  QC_RECORD(CateIAP, 26)
  std::uint8_t CateId = 0;
  wire::Text CateName;
  QC_RECORD_FIELDS(QC_R(CateId), QC_R(CateName))
  std::string ToString() const;
};

struct GiveCashHistory {
  QC_RECORD(GiveCashHistory, 27)
  std::int64_t TransId = 0;
  std::int32_t Amount = 0;
  std::int32_t SubAmount = 0;
  wire::Text Receiver;
  wire::Text CreateTime;
  QC_RECORD_FIELDS(QC_R(TransId), QC_R(Amount), QC_R(SubAmount), QC_R(Receiver), QC_R(CreateTime))
};

struct HistoryCharging {
  QC_RECORD(HistoryCharging, 28)
  wire::Text CreateTime;
  std::int64_t Price = 0;
  std::int64_t Amount = 0;
  wire::Text Seri;
  wire::Text NumberCard;
  wire::Text Telco;
  wire::Text State;
  std::int64_t TransId = 0;
  QC_RECORD_FIELDS(QC_R(CreateTime), QC_R(Price), QC_R(Amount), QC_R(Seri), QC_R(NumberCard), QC_R(Telco),
                   QC_R(State), QC_R(TransId))
  std::string ToString() const;
};

struct Package {
  QC_RECORD(Package, 29)
  wire::Text PackageId;
  float Price = 0;
  std::int32_t Amount = 0;
  wire::Text KeyIcon;
  float Rate = 0;  // bonus percent, shown when above 0
  std::vector<IVT::ReceiveItem> ItemRewards;
  QC_RECORD_FIELDS(QC_R(PackageId), QC_R(Price), QC_R(Amount), QC_R(KeyIcon), QC_R(Rate), QC_R(ItemRewards))
};

// Its text form puts Rate before Amounts, the reverse of the wire.
struct Telco {
  QC_RECORD(Telco, 30)
  wire::Text TelcoId;
  wire::Text TelcoName;
  std::vector<std::int32_t> Amounts;  // the face values it accepts
  float Rate = 0;
  QC_RECORD_FIELDS(QC_R(TelcoId), QC_R(TelcoName), QC_R(Amounts), QC_R(Rate))
  QC_TEXT_FIELDS(QC_R(TelcoId), QC_R(TelcoName), QC_R(Rate), QC_R(Amounts))
  std::string ToString() const;
};

}  // namespace GameProtocol::PAY::Entities
