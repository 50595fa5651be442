/*
 * Defines the two UDT request and response pairs and lists their descriptors as one family, built
 * on the first CatalogueFamily call.
 */
#include "protocol/udt/udt_messages.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::UDT {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.UDT";
}  // namespace

QC_DEFINE_MESSAGE(UDT0_Request)
QC_DEFINE_MESSAGE(UDT0_Response)
QC_DEFINE_MESSAGE(UDT1_Language_Request)
QC_DEFINE_MESSAGE(UDT1_Language_Response)
}  // namespace GameProtocol::UDT

namespace GameProtocol::UDT {

const protocol::Family& CatalogueFamily() {
  // The record list is empty because the fields are only texts, numbers and an array of strings.
  static const protocol::Family family{
      "UDT",
      {&UDT0_Request::Describe(), &UDT0_Response::Describe(), &UDT1_Language_Request::Describe(),
       &UDT1_Language_Response::Describe()},
      {}};
  return family;
}

}  // namespace GameProtocol::UDT
