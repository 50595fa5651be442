/*
 * Defines the structured GachaLastUser record and its GAC1 pair, and lists them as the family GAC;
 * the Gacha namespace has types of the same names, kept apart by their namespace.
 */
#include "protocol/gac/gac_messages.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::GAC {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.GAC";
}  // namespace

QC_DEFINE_RECORD(GachaLastUser)
QC_DEFINE_MESSAGE(GAC1_Request)
QC_DEFINE_MESSAGE(GAC1_Response)
}  // namespace GameProtocol::GAC

namespace GameProtocol::GAC {

const protocol::Family& CatalogueFamily() {
  static const protocol::Family family{
      "GAC", {&GAC1_Request::Describe(), &GAC1_Response::Describe()}, {&GachaLastUser::Describe()}};
  return family;
}

}  // namespace GameProtocol::GAC
