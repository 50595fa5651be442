/*
 * Defines the payment records and messages and lists both as the PAY family. Records come first,
 * in Entities, and three of them also get a ToString that hands the record to its codec's TextForm
 * with a comma and space as separator. The messages follow in PAY, and CatalogueFamily collects
 * the descriptors from both namespaces.
 */
#include "protocol/pay/pay_messages.h"
#include "protocol/pay/pay_records.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::PAY::Entities {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.PAY.Entities";
}  // namespace

QC_DEFINE_RECORD(CateIAP)
std::string CateIAP::ToString() const { return wire::RecordCodec<CateIAP>::TextForm(*this, ", "); }
// GiveCashHistory and Package declare no ToString, so the define line is all they need here.
QC_DEFINE_RECORD(GiveCashHistory)
QC_DEFINE_RECORD(HistoryCharging)
std::string HistoryCharging::ToString() const {
  // TextForm is handed the whole record, so no member is named here and the field list in the
  // record's header stays the one place to edit.
  return wire::RecordCodec<HistoryCharging>::TextForm(*this, ", ");
}
QC_DEFINE_RECORD(Package)
QC_DEFINE_RECORD(Telco)
std::string Telco::ToString() const { return wire::RecordCodec<Telco>::TextForm(*this, ", "); }
}  // namespace GameProtocol::PAY::Entities

namespace GameProtocol::PAY {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.PAY";
}  // namespace

QC_DEFINE_MESSAGE(PAY6_Telco_Request)
QC_DEFINE_MESSAGE(PAY6_Telco_Response)
QC_DEFINE_MESSAGE(PAY7_Charging_Request)
QC_DEFINE_MESSAGE(PAY7_Charging_Response)
QC_DEFINE_MESSAGE(PAY8_GiftCode_Request)
QC_DEFINE_MESSAGE(PAY8_GiftCode_Response)
QC_DEFINE_MESSAGE(PAY9_Package_Request)
QC_DEFINE_MESSAGE(PAY9_Package_Response)
QC_DEFINE_MESSAGE(PAY10_HistoriesCharging_Request)
QC_DEFINE_MESSAGE(PAY10_HistoriesCharging_Response)
QC_DEFINE_MESSAGE(PAY11_CateIAP_Request)
QC_DEFINE_MESSAGE(PAY11_CateIAP_Response)
QC_DEFINE_MESSAGE(PAY13_GiveCashHistories_Request)
QC_DEFINE_MESSAGE(PAY13_GiveCashHistories_Response)
QC_DEFINE_MESSAGE(PAY16_BonusAdmod_Request)
QC_DEFINE_MESSAGE(PAY16_BonusAdmod_Response)
}  // namespace GameProtocol::PAY

namespace GameProtocol::PAY {

// The list goes from PAY11 to PAY13 and then PAY16. PAY12 is not in it, as that message lives in
// the lobby namespace. Entries are pointers to descriptors, collected once on the first call.
const protocol::Family& CatalogueFamily() {
  static const protocol::Family family{
      "PAY",
      {&PAY6_Telco_Request::Describe(), &PAY6_Telco_Response::Describe(), &PAY7_Charging_Request::Describe(),
       &PAY7_Charging_Response::Describe(), &PAY8_GiftCode_Request::Describe(),
       &PAY8_GiftCode_Response::Describe(), &PAY9_Package_Request::Describe(),
       &PAY9_Package_Response::Describe(), &PAY10_HistoriesCharging_Request::Describe(),
       &PAY10_HistoriesCharging_Response::Describe(), &PAY11_CateIAP_Request::Describe(),
       &PAY11_CateIAP_Response::Describe(), &PAY13_GiveCashHistories_Request::Describe(),
       &PAY13_GiveCashHistories_Response::Describe(), &PAY16_BonusAdmod_Request::Describe(),
       &PAY16_BonusAdmod_Response::Describe()},
      {&Entities::CateIAP::Describe(), &Entities::GiveCashHistory::Describe(),
       &Entities::HistoryCharging::Describe(), &Entities::Package::Describe(), &Entities::Telco::Describe()}};
  return family;
}

}  // namespace GameProtocol::PAY
