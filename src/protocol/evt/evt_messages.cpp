/*
 * Supplies the definitions behind the ranking-event and banner types and lists their descriptors
 * as the family EVT. Records and messages sit in one namespace here, so one kNamespace constant
 * covers them all.
 */
#include "protocol/evt/evt_messages.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::EVT {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.EVT";
}  // namespace

QC_DEFINE_RECORD(EventTop)
QC_DEFINE_RECORD(EventTopPlayer)
QC_DEFINE_RECORD(BannerAdmob)
QC_DEFINE_MESSAGE(EVT0_ListEvent_Request)
QC_DEFINE_MESSAGE(EVT0_ListEvent_Response)
QC_DEFINE_MESSAGE(EVT1_EventDetail_Request)
QC_DEFINE_MESSAGE(EVT1_EventDetail_Response)
QC_DEFINE_MESSAGE(EVT2_RegEvent_Request)
QC_DEFINE_MESSAGE(EVT2_RegEvent_Response)
QC_DEFINE_MESSAGE(EVT3_BannerAdmobRequest)
QC_DEFINE_MESSAGE(EVT3_BannerAdmobResponse)
}  // namespace GameProtocol::EVT

namespace GameProtocol::EVT {

const protocol::Family& CatalogueFamily() {
  // A local static, so the descriptor addresses are gathered on the first call and the returned
  // reference stays valid between calls.
  static const protocol::Family family{
      "EVT",
      {&EVT0_ListEvent_Request::Describe(), &EVT0_ListEvent_Response::Describe(),
       &EVT1_EventDetail_Request::Describe(), &EVT1_EventDetail_Response::Describe(),
       &EVT2_RegEvent_Request::Describe(), &EVT2_RegEvent_Response::Describe(),
       &EVT3_BannerAdmobRequest::Describe(), &EVT3_BannerAdmobResponse::Describe()},
      {&EventTop::Describe(), &EventTopPlayer::Describe(), &BannerAdmob::Describe()}};
  return family;
}

}  // namespace GameProtocol::EVT
