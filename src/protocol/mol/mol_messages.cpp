/*
 * Supplies the definitions behind the offline stage messages and records, then gathers their
 * descriptors into one family named MOL. The definitions are split over two namespaces, since the
 * enemy stats and spawn entries belong to Entities while the rest sits in MOL itself. A new type
 * needs both its define line and an entry in the family's lists; with the first alone it would be
 * absent from the catalogue.
 */
#include "protocol/mol/mol_messages.h"
#include "protocol/mol/mol_records.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::MOL {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.MOL";
}  // namespace

QC_DEFINE_RECORD(OffMapInfo)
QC_DEFINE_RECORD(OffRewardItem)
QC_DEFINE_RECORD(OffChapterReward)
QC_DEFINE_MESSAGE(MOL0_StartGame_Request)
QC_DEFINE_MESSAGE(MOL0_StartGame_Response)
QC_DEFINE_MESSAGE(MOL1_EndGame_Request)
QC_DEFINE_MESSAGE(MOL1_EndGame_Response)
QC_DEFINE_MESSAGE(MOL2_Chapter_Request)
QC_DEFINE_MESSAGE(MOL2_Chapter_Response)
QC_DEFINE_MESSAGE(MOL3_MapDetail_Request)
QC_DEFINE_MESSAGE(MOL3_MapDetail_Response)
QC_DEFINE_MESSAGE(MOL4_RevChapterReaward_Request)
QC_DEFINE_MESSAGE(MOL4_RevChapterReward_Response)
QC_DEFINE_MESSAGE(MOL5_Power_Push)
QC_DEFINE_MESSAGE(MOL6_Buy_Request)
QC_DEFINE_MESSAGE(MOL6_Buy_Response)
QC_DEFINE_MESSAGE(MOL7_Price_Request)
QC_DEFINE_MESSAGE(MOL7_Price_Response)
}  // namespace GameProtocol::MOL

namespace GameProtocol::MOL::Entities {
namespace {
// Hides the outer kNamespace for code inside Entities. Without it, an unqualified use here would
// find "GameProtocol.MOL" from above and still compile.
constexpr std::string_view kNamespace = "GameProtocol.MOL.Entities";
}  // namespace

QC_DEFINE_RECORD(OffMapEnemy)
QC_DEFINE_RECORD(OffMapConfig)
}  // namespace GameProtocol::MOL::Entities

namespace GameProtocol::MOL {

const protocol::Family& CatalogueFamily() {
  // Built on the first call, so the Describe() calls wait until then; later calls return the same
  // object. Messages and records go in separate lists.
  static const protocol::Family family{
      "MOL",
      {&MOL0_StartGame_Request::Describe(), &MOL0_StartGame_Response::Describe(),
       &MOL1_EndGame_Request::Describe(), &MOL1_EndGame_Response::Describe(),
       &MOL2_Chapter_Request::Describe(), &MOL2_Chapter_Response::Describe(),
       &MOL3_MapDetail_Request::Describe(), &MOL3_MapDetail_Response::Describe(),
       &MOL4_RevChapterReaward_Request::Describe(), &MOL4_RevChapterReward_Response::Describe(),
       &MOL5_Power_Push::Describe(), &MOL6_Buy_Request::Describe(), &MOL6_Buy_Response::Describe(),
       &MOL7_Price_Request::Describe(), &MOL7_Price_Response::Describe()},
      {&OffMapInfo::Describe(), &OffRewardItem::Describe(), &OffChapterReward::Describe(),
       &Entities::OffMapEnemy::Describe(), &Entities::OffMapConfig::Describe()}};
  return family;
}

}  // namespace GameProtocol::MOL
