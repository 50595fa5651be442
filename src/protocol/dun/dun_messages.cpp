#include "protocol/dun/dun_messages.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::DUN::Entities {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.DUN.Entities";
}  // namespace

QC_DEFINE_RECORD(DunCate)
QC_DEFINE_RECORD(DunLevel)
}  // namespace GameProtocol::DUN::Entities

namespace GameProtocol::DUN {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.DUN";
}  // namespace

QC_DEFINE_MESSAGE(DUN0_GetDunCateRequest)
QC_DEFINE_MESSAGE(DUN0_GetDunCateResponse)
QC_DEFINE_MESSAGE(DUN1_GetDunLevelRequest)
QC_DEFINE_MESSAGE(DUN1_GetDunLevelResponse)
QC_DEFINE_MESSAGE(DUN2_BuyTimesRequest)
QC_DEFINE_MESSAGE(DUN2_BuyTimesResponse)
}  // namespace GameProtocol::DUN

namespace GameProtocol::DUN {

const protocol::Family& CatalogueFamily() {
  static const protocol::Family family{
      "DUN",
      {&DUN0_GetDunCateRequest::Describe(), &DUN0_GetDunCateResponse::Describe(),
       &DUN1_GetDunLevelRequest::Describe(), &DUN1_GetDunLevelResponse::Describe(),
       &DUN2_BuyTimesRequest::Describe(), &DUN2_BuyTimesResponse::Describe()},
      {&Entities::DunCate::Describe(), &Entities::DunLevel::Describe()}};
  return family;
}

}  // namespace GameProtocol::DUN
