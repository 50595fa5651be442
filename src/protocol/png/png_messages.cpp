/*
 * Defines the keep-alive request and response and lists them as the PNG family, whose record list
 * is empty because the ping carries just a plain integer.
 */
#include "protocol/png/png_messages.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::PNG {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.PNG";
}  // namespace

QC_DEFINE_MESSAGE(PNG0_Request)
QC_DEFINE_MESSAGE(PNG0_Response)
}  // namespace GameProtocol::PNG

namespace GameProtocol::PNG {

const protocol::Family& CatalogueFamily() {
  static const protocol::Family family{"PNG", {&PNG0_Request::Describe(), &PNG0_Response::Describe()}, {}};
  return family;
}

}  // namespace GameProtocol::PNG
