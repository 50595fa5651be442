/*
 * Defines the team records and messages and offers them to the rest of the program as one
 * protocol::Family. Unlike the lobby's, the records share the messages' namespace, so a single
 * macro section covers both. The catalogue below repeats the same types by hand and has to be
 * extended along with that section.
 */
#include "protocol/mah/mah_messages.h"
#include "protocol/mah/mah_records.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::MAH {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.MAH";
}  // namespace

// The two records come first, followed by the nineteen messages in the order the catalogue uses.
QC_DEFINE_RECORD(InvitePlayer)
QC_DEFINE_RECORD(TeamPlayer)
QC_DEFINE_MESSAGE(MAH0_StartMatch_Push)
QC_DEFINE_MESSAGE(MAH1_Ready_Request)
QC_DEFINE_MESSAGE(MAH1_Ready_Response)
QC_DEFINE_MESSAGE(MAH1_Ready_Push)
QC_DEFINE_MESSAGE(MAH2_Prepare_Push)
QC_DEFINE_MESSAGE(MAH3_Invite_Request)
QC_DEFINE_MESSAGE(MAH3_Invite_Response)
QC_DEFINE_MESSAGE(MAH3_Invite_Push)
QC_DEFINE_MESSAGE(MAH4_CancelTeam_Request)
QC_DEFINE_MESSAGE(MAH4_CancelTeam_Response)
QC_DEFINE_MESSAGE(MAH4_CancelTeam_Push)
QC_DEFINE_MESSAGE(MAH5_ChangeInfoRoom_Request)
QC_DEFINE_MESSAGE(MAH5_ChangeInfoRoom_Response)
QC_DEFINE_MESSAGE(MAH5_ChangeInfoRoom_Push)
QC_DEFINE_MESSAGE(MAH7_ListPlayer_Request)
QC_DEFINE_MESSAGE(MAH7_ListPlayer_Response)
QC_DEFINE_MESSAGE(MAH8_AcceptInvite_Request)
QC_DEFINE_MESSAGE(MAH8_AcceptInvite_Response)
QC_DEFINE_MESSAGE(MAH8_AcceptInvite_Push)
}  // namespace GameProtocol::MAH

namespace GameProtocol::MAH {

const protocol::Family& CatalogueFamily() {
  // Built once, on the first call, from the addresses of the descriptions. Messages and records go
  // into separate lists, so a record added to the first list would be filed as a message.
  static const protocol::Family family{
      "MAH",
      {&MAH0_StartMatch_Push::Describe(), &MAH1_Ready_Request::Describe(), &MAH1_Ready_Response::Describe(),
       &MAH1_Ready_Push::Describe(), &MAH2_Prepare_Push::Describe(), &MAH3_Invite_Request::Describe(),
       &MAH3_Invite_Response::Describe(), &MAH3_Invite_Push::Describe(), &MAH4_CancelTeam_Request::Describe(),
       &MAH4_CancelTeam_Response::Describe(), &MAH4_CancelTeam_Push::Describe(),
       &MAH5_ChangeInfoRoom_Request::Describe(), &MAH5_ChangeInfoRoom_Response::Describe(),
       &MAH5_ChangeInfoRoom_Push::Describe(), &MAH7_ListPlayer_Request::Describe(),
       &MAH7_ListPlayer_Response::Describe(), &MAH8_AcceptInvite_Request::Describe(),
       &MAH8_AcceptInvite_Response::Describe(), &MAH8_AcceptInvite_Push::Describe()},
      {&InvitePlayer::Describe(), &TeamPlayer::Describe()}};
  return family;
}

}  // namespace GameProtocol::MAH
