/*
 * Supplies the definitions for the daily activity messages and their gift record, and gathers them
 * into one catalogue. The types are split over two namespaces, so the definitions come in two
 * blocks, and the catalogue joins them again.
 */
#include "protocol/act/act_messages.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::ACT {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.ACT";
}  // namespace

QC_DEFINE_RECORD(ActiveGift)
QC_DEFINE_MESSAGE(ACT1_Request)
QC_DEFINE_MESSAGE(ACT1_Response)
QC_DEFINE_MESSAGE(ACT3_Request)
QC_DEFINE_MESSAGE(ACT3_Response)
QC_DEFINE_MESSAGE(ACT4_Request)
QC_DEFINE_MESSAGE(ACT4_Response)
}  // namespace GameProtocol::ACT

namespace GameProtocol::LOB {
namespace {
// Does not clash with the constant above, since each belongs to its own namespace and the
// definitions below find the nearest one.
constexpr std::string_view kNamespace = "GameProtocol.LOB";
}  // namespace

QC_DEFINE_MESSAGE(ACT2_Request)
QC_DEFINE_MESSAGE(ACT2_Response)
}  // namespace GameProtocol::LOB

namespace GameProtocol::ACT {

// Built once on the first call. The ACT2 pair is named from the global scope because it lives in
// the lobby namespace but belongs to this family.
const protocol::Family& CatalogueFamily() {
  static const protocol::Family family{
      "ACT",
      {&ACT1_Request::Describe(), &ACT1_Response::Describe(), &ACT3_Request::Describe(),
       &ACT3_Response::Describe(), &ACT4_Request::Describe(), &ACT4_Response::Describe(),
       &::GameProtocol::LOB::ACT2_Request::Describe(), &::GameProtocol::LOB::ACT2_Response::Describe()},
      {&ActiveGift::Describe()}};
  return family;
}

}  // namespace GameProtocol::ACT
