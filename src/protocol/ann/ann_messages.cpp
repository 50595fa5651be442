#include "protocol/ann/ann_messages.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::ANN {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.ANN";
}  // namespace

QC_DEFINE_RECORD(Announce)
std::string Announce::ToString() const { return wire::RecordCodec<Announce>::TextForm(*this, ", "); }
QC_DEFINE_MESSAGE(ANN1_Request)
QC_DEFINE_MESSAGE(ANN1_Response)
QC_DEFINE_MESSAGE(ANN2_Request)
QC_DEFINE_MESSAGE(ANN2_Response)
QC_DEFINE_MESSAGE(ANN10_Push)
}  // namespace GameProtocol::ANN

namespace GameProtocol::ANN {

const protocol::Family& CatalogueFamily() {
  static const protocol::Family family{
      "ANN",
      {&ANN1_Request::Describe(), &ANN1_Response::Describe(), &ANN2_Request::Describe(),
       &ANN2_Response::Describe(), &ANN10_Push::Describe()},
      {&Announce::Describe()}};
  return family;
}

}  // namespace GameProtocol::ANN
