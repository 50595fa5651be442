/*
 * Defines the season request, its response and the reward band record, and lists them as the SEA
 * family.
 */
#include "protocol/sea/sea_messages.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::SEA {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.SEA";
}  // namespace

QC_DEFINE_RECORD(SeasonInfo)
QC_DEFINE_MESSAGE(SEA1_Request)
QC_DEFINE_MESSAGE(SEA1_Response)
}  // namespace GameProtocol::SEA

namespace GameProtocol::SEA {

const protocol::Family& CatalogueFamily() {
  // SeasonInfo goes in the second list because it travels inside SEA1_Response, not as a message.
  static const protocol::Family family{
      "SEA", {&SEA1_Request::Describe(), &SEA1_Response::Describe()}, {&SeasonInfo::Describe()}};
  return family;
}

}  // namespace GameProtocol::SEA
