/*
 * Defines the GAC1 pair whose winners arrive as finished text lines, and lists it with its record
 * under the family name Gacha, distinct from GAC, the family that shares opcode 113.
 */
#include "protocol/gac/gacha_messages.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::Gacha {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.Gacha";
}  // namespace

QC_DEFINE_RECORD(GachaLastUser)
QC_DEFINE_MESSAGE(GAC1_Request)
QC_DEFINE_MESSAGE(GAC1_Response)
}  // namespace GameProtocol::Gacha

namespace GameProtocol::Gacha {

const protocol::Family& CatalogueFamily() {
  static const protocol::Family family{
      "Gacha", {&GAC1_Request::Describe(), &GAC1_Response::Describe()}, {&GachaLastUser::Describe()}};
  return family;
}

}  // namespace GameProtocol::Gacha
