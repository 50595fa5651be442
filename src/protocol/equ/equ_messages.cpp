/*
 * Defines the treasure records and their request and response pairs, then gathers the descriptors
 * into one family named EQU. Records live in the nested Entities namespace and messages one level
 * up, so the definitions are split over two namespace blocks. CatalogueFamily is the way in to the
 * finished lists, and repeated calls hand back the same object.
 */
#include "protocol/equ/equ_messages.h"
#include "protocol/equ/equ_records.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::EQU::Entities {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.EQU.Entities";
}  // namespace

QC_DEFINE_RECORD(PreciousCate)
QC_DEFINE_RECORD(Precious)
QC_DEFINE_RECORD(Material)
}  // namespace GameProtocol::EQU::Entities

namespace GameProtocol::EQU {
namespace {
// A separate constant from the one in Entities, which is out of scope here; a macro expanded below
// that names kNamespace finds this one.
constexpr std::string_view kNamespace = "GameProtocol.EQU";
}  // namespace

QC_DEFINE_MESSAGE(EQU0_GetPreciousCateRequest)
QC_DEFINE_MESSAGE(EQU0_GetPreciousCateResponse)
QC_DEFINE_MESSAGE(EQU1_GetPreciousRequest)
QC_DEFINE_MESSAGE(EQU1_GetPreciousResponse)
QC_DEFINE_MESSAGE(EQU2_BoostRequest)
QC_DEFINE_MESSAGE(EQU2_BoostResponse)
QC_DEFINE_MESSAGE(EQU3_GetMaterialRequest)
QC_DEFINE_MESSAGE(EQU3_GetMaterialResponse)
QC_DEFINE_MESSAGE(EQU4_ForgeRequest)
QC_DEFINE_MESSAGE(EQU4_ForgeResponse)
QC_DEFINE_MESSAGE(EQU5_SeparateRequest)
QC_DEFINE_MESSAGE(EQU5_SeparateResponse)
QC_DEFINE_MESSAGE(EQU6_FusionRequest)
QC_DEFINE_MESSAGE(EQU6_FusionResponse)
QC_DEFINE_MESSAGE(EQU7_UpgradeStarRequest)
QC_DEFINE_MESSAGE(EQU7_UpgradeStarResponse)
}  // namespace GameProtocol::EQU

namespace GameProtocol::EQU {

const protocol::Family& CatalogueFamily() {
  // Built once, on the first call. The lists are written by hand, so a new type needs an entry
  // here as well as its definition above: messages in the first list, records in the second.
  static const protocol::Family family{
      "EQU",
      {&EQU0_GetPreciousCateRequest::Describe(), &EQU0_GetPreciousCateResponse::Describe(),
       &EQU1_GetPreciousRequest::Describe(), &EQU1_GetPreciousResponse::Describe(),
       &EQU2_BoostRequest::Describe(), &EQU2_BoostResponse::Describe(), &EQU3_GetMaterialRequest::Describe(),
       &EQU3_GetMaterialResponse::Describe(), &EQU4_ForgeRequest::Describe(), &EQU4_ForgeResponse::Describe(),
       &EQU5_SeparateRequest::Describe(), &EQU5_SeparateResponse::Describe(), &EQU6_FusionRequest::Describe(),
       &EQU6_FusionResponse::Describe(), &EQU7_UpgradeStarRequest::Describe(),
       &EQU7_UpgradeStarResponse::Describe()},
      {&Entities::PreciousCate::Describe(), &Entities::Precious::Describe(),
       &Entities::Material::Describe()}};
  return family;
}

}  // namespace GameProtocol::EQU
