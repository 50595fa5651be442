/*
 * Defines the in-match records and messages and collects their descriptors into the family GAM.
 * JoinResponse is the odd one: it lives in GameServerOperations, so it gets a namespace block and
 * a kNamespace constant of its own, yet it is listed with the GAM messages. Some run codes, such
 * as GAM20 and GAM24, exist only as a push.
 */
#include "protocol/gam/gam_messages.h"
#include "protocol/gam/gam_records.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::GAM {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.GAM";
}  // namespace

QC_DEFINE_RECORD(PlayerGameInfo)
QC_DEFINE_RECORD(PlayerUpdate)
QC_DEFINE_RECORD(ItemData)
QC_DEFINE_RECORD(Reward)
QC_DEFINE_MESSAGE(GAM1_Request)
QC_DEFINE_MESSAGE(GAM1_Response)
QC_DEFINE_MESSAGE(GAM3_Request)
QC_DEFINE_MESSAGE(GAM3_Response)
QC_DEFINE_MESSAGE(GAM3_Push)
QC_DEFINE_MESSAGE(GAM8_Push)
QC_DEFINE_MESSAGE(GAM9_Request)
QC_DEFINE_MESSAGE(GAM9_Response)
QC_DEFINE_MESSAGE(GAM11_Request)
QC_DEFINE_MESSAGE(GAM11_Response)
QC_DEFINE_MESSAGE(GAM13_Push)
QC_DEFINE_MESSAGE(GAM20_Push)
QC_DEFINE_MESSAGE(GAM22_Push)
QC_DEFINE_MESSAGE(GAM24_Push)
QC_DEFINE_MESSAGE(GAM25_Push)
QC_DEFINE_MESSAGE(GAM26_Push)
QC_DEFINE_MESSAGE(GAM27_Push)
QC_DEFINE_MESSAGE(RaiseEvent)
}  // namespace GameProtocol::GAM

namespace GameProtocol::GameServerOperations {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.GameServerOperations";
}  // namespace

QC_DEFINE_MESSAGE(JoinResponse)
}  // namespace GameProtocol::GameServerOperations

namespace GameProtocol::GAM {

const protocol::Family& CatalogueFamily() {
  // Filled on the first call and reused afterwards. JoinResponse needs a qualified name because it
  // is declared outside GAM; it has run code GAM23 but stands last, not between GAM22 and GAM24.
  // The TarvicHive and Ravok types carried by GAM25 and RaiseEvent are not in the record list.
  static const protocol::Family family{
      "GAM",
      {&GAM1_Request::Describe(), &GAM1_Response::Describe(), &GAM3_Request::Describe(),
       &GAM3_Response::Describe(), &GAM3_Push::Describe(), &GAM8_Push::Describe(), &GAM9_Request::Describe(),
       &GAM9_Response::Describe(), &GAM11_Request::Describe(), &GAM11_Response::Describe(),
       &GAM13_Push::Describe(), &GAM20_Push::Describe(), &GAM22_Push::Describe(), &GAM24_Push::Describe(),
       &GAM25_Push::Describe(), &GAM26_Push::Describe(), &GAM27_Push::Describe(), &RaiseEvent::Describe(),
       &::GameProtocol::GameServerOperations::JoinResponse::Describe()},
      {&PlayerGameInfo::Describe(), &PlayerUpdate::Describe(), &ItemData::Describe(), &Reward::Describe()}};
  return family;
}

}  // namespace GameProtocol::GAM
