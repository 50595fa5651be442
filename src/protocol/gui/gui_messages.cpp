/*
 * Defines the clan records and messages in the namespaces their structs are declared in, then
 * gathers their descriptors into one protocol::Family. The records come first, in Entities,
 * followed by the request and response pairs in GUI and the one push at global scope.
 * CatalogueFamily is where they meet: it holds pointers to what each type's Describe() returns, so
 * a caller reaches the whole clan protocol through a single reference.
 */
#include "protocol/gui/gui_messages.h"
#include "protocol/gui/gui_records.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::GUI::Entities {
namespace {
// There are three kNamespace constants here, each in its own unnamed namespace. Unqualified lookup
// takes the one in the nearest enclosing scope, so code moved to another namespace block would
// pick up a different value without a compile error.
constexpr std::string_view kNamespace = "GameProtocol.GUI.Entities";
}  // namespace

QC_DEFINE_RECORD(Guild)
QC_DEFINE_RECORD(GuildMember)
QC_DEFINE_RECORD(GuildItem)
QC_DEFINE_RECORD(GuildShop)
QC_DEFINE_RECORD(GuildGod)
QC_DEFINE_RECORD(GuildBenefit)
QC_DEFINE_RECORD(GuildHistory)
}  // namespace GameProtocol::GUI::Entities

namespace GameProtocol::GUI {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.GUI";
}  // namespace

// A new message needs its struct in the header, a line here and an entry in CatalogueFamily. The
// GUI10 names differ by one letter: the request says Benefits, the response Benefit.
QC_DEFINE_MESSAGE(GUI0_GuildInfo_Request)
QC_DEFINE_MESSAGE(GUI0_GuildInfo_Response)
QC_DEFINE_MESSAGE(GUI1_Guilds_Request)
QC_DEFINE_MESSAGE(GUI1_Guilds_Response)
QC_DEFINE_MESSAGE(GUI2_GuildMember_Request)
QC_DEFINE_MESSAGE(GUI2_GuildMember_Response)
QC_DEFINE_MESSAGE(GUI3_GuildAction_Request)
QC_DEFINE_MESSAGE(GUI3_GuildAction_Response)
QC_DEFINE_MESSAGE(GUI4_GuildCreate_Request)
QC_DEFINE_MESSAGE(GUI4_GuildCreate_Response)
QC_DEFINE_MESSAGE(GUI5_GuildGods_Request)
QC_DEFINE_MESSAGE(GUI5_GuildGods_Response)
QC_DEFINE_MESSAGE(GUI6_GuildThankGod_Request)
QC_DEFINE_MESSAGE(GUI6_GuildThankGod_Response)
QC_DEFINE_MESSAGE(GUI7_GuildShop_Request)
QC_DEFINE_MESSAGE(GUI7_GuildShop_Response)
QC_DEFINE_MESSAGE(GUI8_GuildShopBuy_Request)
QC_DEFINE_MESSAGE(GUI8_GuildShopBuy_Response)
QC_DEFINE_MESSAGE(GUI9_GuildHistory_Request)
QC_DEFINE_MESSAGE(GUI9_GuildHistory_Response)
QC_DEFINE_MESSAGE(GUI10_GuildBenefits_Request)
QC_DEFINE_MESSAGE(GUI10_GuildBenefit_Response)
QC_DEFINE_MESSAGE(GUI11_GuildBenefit_Request)
QC_DEFINE_MESSAGE(GUI11_GuildBenefit_Response)
}  // namespace GameProtocol::GUI

namespace {
constexpr std::string_view kNamespace = "";
}  // namespace

// Kept outside GameProtocol because the struct is declared at global scope, and a class member can
// only be defined in a namespace that encloses its class.
QC_DEFINE_MESSAGE(GUI3_Action_Push)

namespace GameProtocol::GUI {

const protocol::Family& CatalogueFamily() {
  // Built on the first call and shared by every later one; C++ makes that first initialisation
  // thread-safe. The first list holds 25 messages, twelve pairs and the push, and the second the 7
  // records. Nothing ties these lists to the definitions above, so a type left out still compiles.
  static const protocol::Family family{
      "GUI",
      {&GUI0_GuildInfo_Request::Describe(),      &GUI0_GuildInfo_Response::Describe(),
       &GUI1_Guilds_Request::Describe(),         &GUI1_Guilds_Response::Describe(),
       &GUI2_GuildMember_Request::Describe(),    &GUI2_GuildMember_Response::Describe(),
       &GUI3_GuildAction_Request::Describe(),    &GUI3_GuildAction_Response::Describe(),
       &GUI4_GuildCreate_Request::Describe(),    &GUI4_GuildCreate_Response::Describe(),
       &GUI5_GuildGods_Request::Describe(),      &GUI5_GuildGods_Response::Describe(),
       &GUI6_GuildThankGod_Request::Describe(),  &GUI6_GuildThankGod_Response::Describe(),
       &GUI7_GuildShop_Request::Describe(),      &GUI7_GuildShop_Response::Describe(),
       &GUI8_GuildShopBuy_Request::Describe(),   &GUI8_GuildShopBuy_Response::Describe(),
       &GUI9_GuildHistory_Request::Describe(),   &GUI9_GuildHistory_Response::Describe(),
       &GUI10_GuildBenefits_Request::Describe(), &GUI10_GuildBenefit_Response::Describe(),
       &GUI11_GuildBenefit_Request::Describe(),  &GUI11_GuildBenefit_Response::Describe(),
       &::GUI3_Action_Push::Describe()},
      {&Entities::Guild::Describe(), &Entities::GuildMember::Describe(), &Entities::GuildItem::Describe(),
       &Entities::GuildShop::Describe(), &Entities::GuildGod::Describe(), &Entities::GuildBenefit::Describe(),
       &Entities::GuildHistory::Describe()}};
  return family;
}

}  // namespace GameProtocol::GUI
