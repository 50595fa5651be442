/*
 * Defines the chat messages and their one record, and lists them as the MSG family. MSG0
 * contributes three entries, because a sent line has a request, a response and a push.
 */
#include "protocol/msg/msg_messages.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::MSG {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.MSG";
}  // namespace

QC_DEFINE_RECORD(ChatDetail)
QC_DEFINE_MESSAGE(MSG0_Request)
QC_DEFINE_MESSAGE(MSG0_Response)
QC_DEFINE_MESSAGE(MSG0_Push)
QC_DEFINE_MESSAGE(MSG1_Request)
QC_DEFINE_MESSAGE(MSG1_Response)
}  // namespace GameProtocol::MSG

namespace GameProtocol::MSG {

// The family is a function-local static, so the returned reference stays valid between calls.
const protocol::Family& CatalogueFamily() {
  static const protocol::Family family{
      "MSG",
      {&MSG0_Request::Describe(), &MSG0_Response::Describe(), &MSG0_Push::Describe(),
       &MSG1_Request::Describe(), &MSG1_Response::Describe()},
      {&ChatDetail::Describe()}};
  return family;
}

}  // namespace GameProtocol::MSG
