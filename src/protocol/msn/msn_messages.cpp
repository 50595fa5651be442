/*
 * Defines the first-purchase messages and lists them as the MSN family, reaching into the lobby
 * namespace for MSN1's request.
 */
#include "protocol/msn/msn_messages.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::MSN {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.MSN";
}  // namespace

QC_DEFINE_MESSAGE(MSN0_Request)
QC_DEFINE_MESSAGE(MSN0_Response)
QC_DEFINE_MESSAGE(MSN0_Push)
QC_DEFINE_MESSAGE(MSN1_Response)
}  // namespace GameProtocol::MSN

namespace GameProtocol::LOB {
namespace {
// A separate constant from the MSN one above, so that MSN1_Request is defined beside its own
// namespace's name.
constexpr std::string_view kNamespace = "GameProtocol.LOB";
}  // namespace

QC_DEFINE_MESSAGE(MSN1_Request)
}  // namespace GameProtocol::LOB

namespace GameProtocol::MSN {

// The record list is empty because MissionReward, which these messages carry, belongs to LOB.
const protocol::Family& CatalogueFamily() {
  static const protocol::Family family{
      "MSN",
      {&MSN0_Request::Describe(), &MSN0_Response::Describe(), &MSN0_Push::Describe(),
       &MSN1_Response::Describe(), &::GameProtocol::LOB::MSN1_Request::Describe()},
      {}};
  return family;
}

}  // namespace GameProtocol::MSN
