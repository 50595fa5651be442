/*
 * Defines the lobby's wire records and messages and gathers their descriptions into one
 * protocol::Family. Records are defined inside Entiies and messages in the enclosing LOB
 * namespace, so the macro lists come in two sections. CatalogueFamily then ties both together: it
 * calls the static Describe() of the types defined above it and hands over the addresses. Nothing
 * in this code links a macro list to the catalogue, so a new type needs a line in both.
 */
#include "protocol/lob/lob_messages.h"
#include "protocol/lob/lob_records.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::LOB::Entiies {
namespace {
// The text repeats the enclosing C++ namespace letter for letter, Entiies included. The language
// doesn't keep the two in step, so a rename has to be carried over by hand.
constexpr std::string_view kNamespace = "GameProtocol.LOB.Entiies";
}  // namespace

// The macro takes the bare type name, so it has to stand inside the namespace that declares the
// record. The eleven records defined in this section are the same eleven that the catalogue lists
// as its second group.
QC_DEFINE_RECORD(ItemReward)
QC_DEFINE_RECORD(BuySellHistoryItem)
std::string BuySellHistoryItem::ToString() const {
  // ToString is written out because BuySellHistoryItem and Chat are the two lobby records that
  // declare it. The body names no member and leaves the text to the record's codec, passing ", "
  // along.
  return wire::RecordCodec<BuySellHistoryItem>::TextForm(*this, ", ");
}
QC_DEFINE_RECORD(Chat)
std::string Chat::ToString() const { return wire::RecordCodec<Chat>::TextForm(*this, ", "); }
QC_DEFINE_RECORD(DailyReward)
QC_DEFINE_RECORD(EventItem)
QC_DEFINE_RECORD(EventTask)
QC_DEFINE_RECORD(Event)
QC_DEFINE_RECORD(GachaItem)
QC_DEFINE_RECORD(MissionReward)
QC_DEFINE_RECORD(TopCate)
QC_DEFINE_RECORD(TopPlayer)
}  // namespace GameProtocol::LOB::Entiies

namespace GameProtocol::LOB {
namespace {
// Does not clash with the constant of the same name above: that one sits in an unnamed namespace
// inside Entiies, and unqualified lookup from LOB does not reach into a nested namespace.
constexpr std::string_view kNamespace = "GameProtocol.LOB";
}  // namespace

// The names must match the structs exactly, including LOB20_ReceiveDailyeward_Response, which is
// spelled the same way in the header, in this list and in the catalogue.
QC_DEFINE_MESSAGE(LOB2_Request)
QC_DEFINE_MESSAGE(LOB2_Response)
QC_DEFINE_MESSAGE(LOB3_Request)
QC_DEFINE_MESSAGE(LOB3_Response)
QC_DEFINE_MESSAGE(LOB8_TopCate_Request)
QC_DEFINE_MESSAGE(LOB8_TopCate_Response)
QC_DEFINE_MESSAGE(LOB9_TopPlayer_Request)
QC_DEFINE_MESSAGE(LOB9_TopPlayer_Response)
QC_DEFINE_MESSAGE(LOB10_SendChat_Request)
QC_DEFINE_MESSAGE(LOB10_SendChat_Response)
QC_DEFINE_MESSAGE(LOB10_SendChat_Push)
QC_DEFINE_MESSAGE(LOB11_Chats_Request)
QC_DEFINE_MESSAGE(LOB11_Chats_Response)
QC_DEFINE_MESSAGE(LOB15_UseGachaTicket_Request)
QC_DEFINE_MESSAGE(LOB15_UseGachaTicket_Response)
QC_DEFINE_MESSAGE(LOB16_GachaItem_Request)
QC_DEFINE_MESSAGE(LOB16_GachaItem_Response)
QC_DEFINE_MESSAGE(LOB17_MissionReward_Request)
QC_DEFINE_MESSAGE(LOB17_MissionReward_Response)
QC_DEFINE_MESSAGE(LOB18_ReceiveMissionReward_Request)
QC_DEFINE_MESSAGE(LOB18_ReceiveMissionReward_Response)
QC_DEFINE_MESSAGE(LOB19_DailyReward_Request)
QC_DEFINE_MESSAGE(LOB19_DailyReward_Response)
QC_DEFINE_MESSAGE(LOB20_ReceiveDailyReward_Request)
QC_DEFINE_MESSAGE(LOB20_ReceiveDailyeward_Response)
QC_DEFINE_MESSAGE(LOB21_ReadChat_Request)
QC_DEFINE_MESSAGE(LOB21_ReadChat_Response)
QC_DEFINE_MESSAGE(LOB22_ChatPlayers_Request)
QC_DEFINE_MESSAGE(LOB22_ChatPlayers_Response)
QC_DEFINE_MESSAGE(LOB30_Request)
QC_DEFINE_MESSAGE(LOB30_Response)
QC_DEFINE_MESSAGE(LOB31_Request)
QC_DEFINE_MESSAGE(LOB31_Response)
QC_DEFINE_MESSAGE(LOB50_Request)
QC_DEFINE_MESSAGE(LOB50_Response)
QC_DEFINE_MESSAGE(LOB51_Request)
QC_DEFINE_MESSAGE(LOB51_Response)
QC_DEFINE_MESSAGE(LOB52_Request)
QC_DEFINE_MESSAGE(LOB52_Response)
QC_DEFINE_MESSAGE(LOB100_OnlineTime_Request)
QC_DEFINE_MESSAGE(LOB100_OnlineTime_Response)
QC_DEFINE_MESSAGE(LOB101_RevRwOnlineTime_Request)
QC_DEFINE_MESSAGE(LOB101_RevRwOnlineTime_Response)
QC_DEFINE_MESSAGE(PAY12_GiveCash_Request)
QC_DEFINE_MESSAGE(PAY12_GiveCash_Response)
}  // namespace GameProtocol::LOB

namespace GameProtocol::LOB {

const protocol::Family& CatalogueFamily() {
  // A function-local static is built on the first call, once even if several threads arrive
  // together, which avoids depending on the initialization order of other source files. The
  // arguments are the family name, the message descriptions and the record descriptions. Addresses
  // are passed rather than copies, so the objects behind Describe() must live as long as the
  // family does.
  static const protocol::Family family{
      "LOB",
      {&LOB2_Request::Describe(),
       &LOB2_Response::Describe(),
       &LOB3_Request::Describe(),
       &LOB3_Response::Describe(),
       &LOB8_TopCate_Request::Describe(),
       &LOB8_TopCate_Response::Describe(),
       &LOB9_TopPlayer_Request::Describe(),
       &LOB9_TopPlayer_Response::Describe(),
       &LOB10_SendChat_Request::Describe(),
       &LOB10_SendChat_Response::Describe(),
       &LOB10_SendChat_Push::Describe(),
       &LOB11_Chats_Request::Describe(),
       &LOB11_Chats_Response::Describe(),
       &LOB15_UseGachaTicket_Request::Describe(),
       &LOB15_UseGachaTicket_Response::Describe(),
       &LOB16_GachaItem_Request::Describe(),
       &LOB16_GachaItem_Response::Describe(),
       &LOB17_MissionReward_Request::Describe(),
       &LOB17_MissionReward_Response::Describe(),
       &LOB18_ReceiveMissionReward_Request::Describe(),
       &LOB18_ReceiveMissionReward_Response::Describe(),
       &LOB19_DailyReward_Request::Describe(),
       &LOB19_DailyReward_Response::Describe(),
       &LOB20_ReceiveDailyReward_Request::Describe(),
       &LOB20_ReceiveDailyeward_Response::Describe(),
       &LOB21_ReadChat_Request::Describe(),
       &LOB21_ReadChat_Response::Describe(),
       &LOB22_ChatPlayers_Request::Describe(),
       &LOB22_ChatPlayers_Response::Describe(),
       &LOB30_Request::Describe(),
       &LOB30_Response::Describe(),
       &LOB31_Request::Describe(),
       &LOB31_Response::Describe(),
       &LOB50_Request::Describe(),
       &LOB50_Response::Describe(),
       &LOB51_Request::Describe(),
       &LOB51_Response::Describe(),
       &LOB52_Request::Describe(),
       &LOB52_Response::Describe(),
       &LOB100_OnlineTime_Request::Describe(),
       &LOB100_OnlineTime_Response::Describe(),
       &LOB101_RevRwOnlineTime_Request::Describe(),
       &LOB101_RevRwOnlineTime_Response::Describe(),
       &PAY12_GiveCash_Request::Describe(),
       &PAY12_GiveCash_Response::Describe()},
      {&Entiies::ItemReward::Describe(), &Entiies::BuySellHistoryItem::Describe(), &Entiies::Chat::Describe(),
       &Entiies::DailyReward::Describe(), &Entiies::EventItem::Describe(), &Entiies::EventTask::Describe(),
       &Entiies::Event::Describe(), &Entiies::GachaItem::Describe(), &Entiies::MissionReward::Describe(),
       &Entiies::TopCate::Describe(), &Entiies::TopPlayer::Describe()}};
  // Repeated calls hand out the same object, so callers may keep the reference but can't change
  // the family through it.
  return family;
}

}  // namespace GameProtocol::LOB
